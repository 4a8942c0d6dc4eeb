// Saving a level into the game package: backup, level file, rebuilt JAR,
// and what a failed save leaves behind (nothing lost, nothing pretended).
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "package/package.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "session/save.h"
#include "support/events.h"
#include "support/mounts.h"
#include "support/package_jar.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

// While placeholders stand beside the real functions in the linked archives,
// the real ones reached only through other parts must be asked for here, or
// the linker may settle for a placeholder first.
[[maybe_unused]] int (*const kRealCreateDir)(const char*) = &CreateDir;
[[maybe_unused]] int (*const kRealCompress)(const std::vector<std::string>&) = &Compress;

std::string JarEntry(const std::string& jar, const char* name) {
  int error = 0;
  zip_t* archive = zip_open(jar.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) return "";
  std::string bytes;
  zip_stat_t info;
  if (zip_stat(archive, name, 0, &info) == 0) {
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (file != nullptr) {
      bytes.resize(info.size);
      if (zip_fread(file, bytes.data(), info.size) != static_cast<zip_int64_t>(info.size)) bytes.clear();
      zip_fclose(file);
    }
  }
  zip_close(archive);
  return bytes;
}

class LevelSaveTest : public testing::Test {
 protected:
  void SetUp() override {
    iDebug = 0;
    iNoAudio = 1;
    ASSERT_EQ(mkdir("jar", 0700), 0);
    ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
    snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");
  }
  void TearDown() override {
    ShownOpen().iChanged = 0;
    iCurLevel = 0;
  }
  // Unpacks the JAR and loads level 2 as the one being edited.
  void StartEditing() {
    Decompress();
    iCurLevel = 2;
    LevelLoad(2);
    originalLevel_ = ReadFile("uncomp/2.lvl");
    originalJar_ = ReadFile("jar/game.jar");
    ASSERT_FALSE(originalLevel_.empty());
  }
  // One edit: the prince moves.
  void Edit(uint32_t x) {
    ShownLevel().ulPrinceX = x;
    ShownOpen().iChanged++;
  }
  std::string originalLevel_, originalJar_;
  TempWorkDir dir_;
};

TEST_F(LevelSaveTest, SaveWritesLevelRebuildsJarAndKeepsABackup) {
  StartEditing();
  Edit(100);
  LevelSave();
  EXPECT_EQ(ShownOpen().iChanged, 0);
  std::string saved = ReadFile("uncomp/2.lvl");
  EXPECT_NE(saved, originalLevel_);
  EXPECT_EQ(JarEntry("jar/game.jar", "2.lvl"), saved);
  EXPECT_TRUE(ReadFile("jar/backup.bak") == originalJar_);
  EXPECT_FALSE(std::filesystem::exists("uncomp/2.lvl.kelvora-part"));
  LevelLoad(2);
  EXPECT_EQ(ShownLevel().ulPrinceX, 100u);

  // The second save backs up the JAR as the first save left it.
  std::string afterFirst = ReadFile("jar/game.jar");
  Edit(120);
  LevelSave();
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_TRUE(ReadFile("jar/backup.bak") == afterFirst);
  EXPECT_FALSE(afterFirst == originalJar_);
}

// The first save keeps the game as it came beside the JAR; later saves and a
// present copy (even a different one) leave that copy alone: it stays the
// same file, and they report nothing about it.
TEST_F(LevelSaveTest, TheOriginalGameIsKeptOnceAndNeverReplaced) {
  StartEditing();
  iDebug = 1;
  Edit(100);
  LevelSave();
  EXPECT_TRUE(ReadFile("jar/game.jar.original.bak") == originalJar_);
  EXPECT_FALSE(std::filesystem::exists("jar/game.jar.original.bak.kelvora-part"));
  struct stat made;
  ASSERT_EQ(stat("jar/game.jar.original.bak", &made), 0);
  Edit(120);
  testing::internal::CaptureStdout();
  LevelSave();
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log.find("original"), std::string::npos) << log;
  struct stat later;
  ASSERT_EQ(stat("jar/game.jar.original.bak", &later), 0);
  EXPECT_EQ(later.st_ino, made.st_ino) << "the same file, not a new copy";
  EXPECT_TRUE(ReadFile("jar/game.jar.original.bak") == originalJar_);
  EXPECT_TRUE(ReadFile("jar/backup.bak") != originalJar_);
  iDebug = 0;

  ASSERT_TRUE(WriteFile("jar/game.jar.original.bak", "kept by the user"));
  Edit(140);
  LevelSave();
  EXPECT_EQ(ReadFile("jar/game.jar.original.bak"), "kept by the user");
}

// A JAR whose name is near the bound of the editor's paths: its original's
// name is longer than that bound and still kept whole.
TEST_F(LevelSaveTest, TheOriginalOfAJarWithALongNameIsKept) {
  StartEditing();
  const std::string jar = "jar/" + std::string(192, 'g') + ".jar";  // 200 characters
  ASSERT_EQ(rename("jar/game.jar", jar.c_str()), 0);
  snprintf(sPathFile, sizeof sPathFile, "%s", jar.c_str());
  Edit(100);
  LevelSave();
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_TRUE(ReadFile(jar + ".original.bak") == originalJar_);
  EXPECT_EQ(JarEntry(jar, "2.lvl"), ReadFile("uncomp/2.lvl"));
}

// The save sound is heard for a save that went through, and for nothing else.
TEST_F(LevelSaveTest, TheSaveSoundPlaysOnlyForASave) {
  WriteTestWav("wav/save.wav", 30);  // 120 bytes in a slot
  iNoAudio = 0;
  ResetSounds();
  StartEditing();
  LevelSave();  // nothing changed
  EXPECT_EQ(SoundsPlayed(), 0);
  Edit(100);
  LevelSave();
  EXPECT_EQ(SoundsPlayed(), 1);
  EXPECT_EQ(sounds[0].length, 120u);
  {
    ReadOnlyFolder readOnly("uncomp");
    ASSERT_TRUE(readOnly.ok());
    Edit(120);
    testing::internal::CaptureStdout();
    LevelSave();
    testing::internal::GetCapturedStdout();
  }
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_EQ(SoundsPlayed(), 1);
  ResetSounds();
  iNoAudio = 1;
}

TEST_F(LevelSaveTest, NothingChangedWritesNothing) {
  StartEditing();
  ASSERT_TRUE(WriteFile("uncomp/2.lvl", "sentinel"));
  ShownOpen().iChanged = 0;
  LevelSave();
  EXPECT_EQ(ReadFile("uncomp/2.lvl"), "sentinel");
  EXPECT_FALSE(std::filesystem::exists("jar/backup.bak"));
  EXPECT_TRUE(ReadFile("jar/game.jar") == originalJar_);
}

TEST_F(LevelSaveTest, BackupFailureDoesNotStopTheSave) {
  StartEditing();
  ASSERT_EQ(mkdir("jar/backup.bak", 0700), 0);
  Edit(64);
  testing::internal::CaptureStdout();
  LevelSave();
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("[FAILED] Could not write jar/backup.bak: " + ErrorText(EISDIR) + "!\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(JarEntry("jar/game.jar", "2.lvl"), ReadFile("uncomp/2.lvl"));
}

// Without a JAR to copy, the save asks whether to go on without the
// original; told yes, it does, and the backup of the save before stays as it was.
TEST_F(LevelSaveTest, AJarThatCannotBeReadLeavesTheOldBackup) {
  StartEditing();
  ASSERT_TRUE(WriteFile("jar/backup.bak", "the JAR before an earlier save"));
  ASSERT_EQ(unlink("jar/game.jar"), 0);
  Edit(64);
  AskChangeWithoutOriginal = [](const char*) { return true; };
  testing::internal::CaptureStdout();
  LevelSave();
  AskChangeWithoutOriginal = nullptr;
  iWithoutOriginal = 0;
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[FAILED] Could not keep the original of jar/game.jar: " + ErrorText(ENOENT) + "!\n"
            "[FAILED] Could not write jar/backup.bak: " + ErrorText(ENOENT) + "!\n");
  EXPECT_EQ(ReadFile("jar/backup.bak"), "the JAR before an earlier save");
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(JarEntry("jar/game.jar", "2.lvl"), ReadFile("uncomp/2.lvl"));
}

// Every failed save: the old level file as it was, no temporary file left,
// the JAR not rebuilt, the changes still counted.
void ExpectNothingLost(const std::string& level, const std::string& jar) {
  EXPECT_TRUE(ReadFile("uncomp/2.lvl") == level);
  EXPECT_FALSE(std::filesystem::exists("uncomp/2.lvl.kelvora-part"));
  EXPECT_TRUE(ReadFile("jar/game.jar") == jar);
  EXPECT_EQ(ShownOpen().iChanged, 1);
}

TEST_F(LevelSaveTest, FullDiskWarnsOnceAndKeepsTheOldLevel) {
  if (!RunningAsRoot()) GTEST_SKIP() << "the full disk is a tmpfs, which needs root";
  ScopedMount disk("uncomp", 256);
  ASSERT_TRUE(disk.ok());
  StartEditing();
  // Fill the disk to the last byte.
  int fd = open("uncomp/filler", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  std::string block(4096, 'f');
  while (write(fd, block.data(), block.size()) > 0) {
  }
  while (write(fd, "f", 1) > 0) {
  }
  close(fd);

  Edit(100);
  testing::internal::CaptureStdout();
  LevelSave();
  std::string log = testing::internal::GetCapturedStdout();
  ExpectNothingLost(originalLevel_, originalJar_);
  // The file goes out in one piece, so the full disk is reported once.
  EXPECT_EQ(log, "[ WARN ] Could not write: " + ErrorText(ENOSPC) + "!\n");
  unlink("uncomp/filler");
}

TEST_F(LevelSaveTest, ReadOnlyLevelFolderKeepsTheOldLevel) {
  StartEditing();
  ReadOnlyFolder readOnly("uncomp");
  ASSERT_TRUE(readOnly.ok());
  Edit(100);
  testing::internal::CaptureStdout();
  LevelSave();
  std::string log = testing::internal::GetCapturedStdout();
  ExpectNothingLost(originalLevel_, originalJar_);
  const std::string reason = ReadOnlyReason();
  EXPECT_NE(log.find("[ WARN ] Could not open \"uncomp/2.lvl\": " + reason + "!\n"), std::string::npos) << log;
}

// The level file goes into uncomp/ only with the JAR that holds it.
TEST_F(LevelSaveTest, FailedRebuildLeavesTheLevelFileAsItWas) {
  StartEditing();
  ASSERT_EQ(KeepOriginal(), 0);
  ReadOnlyFolder readOnly("jar");
  ASSERT_TRUE(readOnly.ok());
  Edit(100);
  testing::internal::CaptureStdout();
  LevelSave();
  testing::internal::GetCapturedStdout();
  ExpectNothingLost(originalLevel_, originalJar_);
}

// Levels 2, 4 and 5 edited (each shown in turn, 3 visited unedited), 4 shown
// at the end; the level files their tables make, by level.
std::map<int, std::string> EditThreeLevels() {
  std::map<int, std::string> made;
  for (int level : {2, 3, 4, 5}) {
    ShowLevel(level);
    if (level == 3) continue;
    BeginLevelEdit("move the prince");
    ShownLevel().ulPrinceX = 100 + static_cast<uint32_t>(level);
    EndLevelEdit();
    const std::vector<unsigned char> image = LevelFileImage(ShownLevel());
    made[level].assign(image.begin(), image.end());
  }
  ShowLevel(4);
  return made;
}

std::vector<int> Unsaved() {
  int levels[kLevels];
  return std::vector<int>(levels, levels + UnsavedLevels(levels));
}

TEST_F(LevelSaveTest, SaveAllWritesEveryUnsavedLevelWithOneBackupAndOneRebuild) {
  StartEditing();
  const std::map<int, std::string> made = EditThreeLevels();
  ASSERT_EQ(Unsaved(), (std::vector<int>{2, 4, 5}));
  SaveAllSaying();
  EXPECT_STREQ(StatusText(), "Saved levels 2, 4 and 5 into game.jar");
  EXPECT_EQ(Unsaved(), std::vector<int>{});
  // One backup, of the JAR before the save: a rebuild per level would have
  // backed up a JAR that one of them had already changed.
  EXPECT_TRUE(ReadFile("jar/backup.bak") == originalJar_);
  for (const auto& [level, bytes] : made) {
    SCOPED_TRACE(level);
    EXPECT_TRUE(JarEntry("jar/game.jar", (std::to_string(level) + ".lvl").c_str()) == bytes);
    EXPECT_TRUE(ReadFile("uncomp/" + std::to_string(level) + ".lvl") == bytes);
  }
  EXPECT_TRUE(JarEntry("jar/game.jar", "3.lvl") == JarEntry("jar/backup.bak", "3.lvl"));
  // The level shown is still the one shown, with its tables.
  EXPECT_EQ(iCurLevel, 4);
  EXPECT_EQ(ShownLevel().ulPrinceX, 104u);
}

TEST_F(LevelSaveTest, AFailedSaveAllKeepsTheOldJarAndEveryLevelUnsaved) {
  StartEditing();
  EditThreeLevels();
  ReadOnlyFolder readOnly("jar");
  ASSERT_TRUE(readOnly.ok());
  testing::internal::CaptureStdout();
  SaveAllSaying();
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(ReadFile("jar/game.jar") == originalJar_);
  EXPECT_EQ(Unsaved(), (std::vector<int>{2, 4, 5}));
  for (int level : {2, 4, 5}) EXPECT_EQ(LevelChanges(level), 1) << level;
}

// S and Ctrl+S save the level shown, Shift+S every unsaved level.
TEST_F(LevelSaveTest, TheSaveKeys) {
  const struct {
    const char* what;
    Uint16 mod;
    std::vector<int> left;
  } cases[] = {
      {"S", KMOD_NONE, {2, 5}},
      {"Ctrl+S", KMOD_LCTRL, {2, 5}},
      {"Shift+S", KMOD_LSHIFT, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(system("rm -rf uncomp jar/*.bak"), 0);
    ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
    ForgetLevelsInMemory();
    StartEditing();
    EditThreeLevels();
    MainKey(KeyEvent(SDLK_s, c.mod).key);
    EXPECT_EQ(Unsaved(), c.left);
  }
}

// The largest level: every list full and 255 by 255 back cells, whose
// pattern the variant sets, so that two variants make two different files.
void FillLargestLevel(int variant) {
  FillLevelToCapacity();
  ShownLevel().ulWidth = ShownLevel().ulHeight = 255;
  for (uint32_t row = 1; row <= 255; row++) {
    for (uint32_t column = 1; column <= 255; column++) {
      ShownLevel().ulBack[row][column] = (row * 7 + column * 3 + static_cast<uint32_t>(variant)) % 40;
    }
  }
}

// Every path below folder whose name holds the editor's temporary suffix.
std::vector<std::string> TemporaryFilesBelow(const char* folder) {
  std::vector<std::string> found;
  for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
    std::string name = item.path().filename().string();
    if (name.find(".kelvora-part") != std::string::npos) found.push_back(item.path().string());
  }
  return found;
}

// A save of a large JAR (16 MB) killed with SIGKILL at a moment drawn at
// random across the time a whole save takes, again and again: the JAR always
// opens and holds the old level or the new one, and the backup, when there
// is one, is whole: byte for byte one of the JARs that stood before. The
// next start removes what the killed save left, and the rebuild after it
// packs none of it.
TEST_F(LevelSaveTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewLevel) {
  StartEditing();
  ASSERT_TRUE(WriteFile("uncomp/big.bin", Noise(16 * 1024 * 1024)));
  ASSERT_EQ(Compress(), 0);
  auto saveInChild = [](std::chrono::microseconds killAfter) {
    pid_t child = fork();
    if (child == 0) {
      ShownOpen().iChanged = 1;
      LevelSave();
      _exit(ShownOpen().iChanged == 0 ? 0 : 1);
    }
    if (killAfter.count() >= 0) {
      std::this_thread::sleep_for(killAfter);
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  };
  std::vector<std::string> jars = {ReadFile("jar/game.jar")};
  // One whole save gives the span to draw the moments from.
  FillLargestLevel(0);
  std::string previous = LevelFileBytes();
  auto start = std::chrono::steady_clock::now();
  int status = saveInChild(std::chrono::microseconds(-1));
  auto span = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(JarEntry("jar/game.jar", "2.lvl"), previous);
  jars.push_back(ReadFile("jar/game.jar"));

  std::mt19937 random(15);
  std::uniform_int_distribution<long> moment(0, span.count() * 11 / 10);
  int backups = 0;
  for (int trial = 1; trial <= 40; trial++) {
    SCOPED_TRACE(trial);
    FillLargestLevel(trial);
    std::string next = LevelFileBytes();
    ASSERT_NE(next, previous);
    saveInChild(std::chrono::microseconds(moment(random)));

    int error = 0;
    zip_t* archive = zip_open("jar/game.jar", ZIP_RDONLY | ZIP_CHECKCONS, &error);
    ASSERT_NE(archive, nullptr) << "libzip error " << error;
    zip_discard(archive);
    std::string held = JarEntry("jar/game.jar", "2.lvl");
    ASSERT_TRUE(held == previous || held == next);
    if (std::filesystem::exists("jar/backup.bak")) {
      const std::string backup = ReadFile("jar/backup.bak");
      EXPECT_NE(std::find(jars.begin(), jars.end(), backup), jars.end())
          << "a backup of " << backup.size() << " bytes is no whole JAR";
      backups++;
    }

    // The next start, then a save of what it unpacked.
    testing::internal::CaptureStdout();
    Decompress();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(TemporaryFilesBelow("uncomp"), std::vector<std::string>{});
    EXPECT_EQ(TemporaryFilesBelow("jar"), std::vector<std::string>{});
    EXPECT_TRUE(ReadFile("uncomp/2.lvl") == held);
    ASSERT_EQ(Compress(), 0);
    for (const std::string& name : JarNames("jar/game.jar")) {
      EXPECT_EQ(name.find(".kelvora-part"), std::string::npos) << name;
    }
    jars.push_back(ReadFile("jar/game.jar"));
    previous = held;
  }
  EXPECT_GT(backups, 0);
}

}  // namespace
