// Crash recovery without a screen: when the copy of an unsaved level is
// written (on a clock the test steps), when it goes, what a killed editor
// leaves in recovery/, and a set that belongs to another game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/platform.h"
#include "level/level.h"
#include "package/package.h"
#include "sample.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "session/recovery.h"
#include "session/save.h"
#include "support/events.h"
#include "support/mounts.h"
#include "support/package_child.h"
#include "support/sample_work.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const std::vector<unsigned char>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The level files and the description in recovery/ (not below it).
std::vector<std::string> RecoveryFiles(const std::string& folder = "recovery") {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& item : fs::directory_iterator(folder)) {
    if (item.is_regular_file()) names.push_back(item.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The folders of recovery/ that hold the sets of earlier sessions, oldest first.
std::vector<std::string> WaitingSets() {
  std::vector<std::string> names;
  if (!fs::exists("recovery")) return names;
  for (const auto& item : fs::directory_iterator("recovery")) {
    const std::string name = item.path().filename().string();
    if (item.is_directory() && isdigit(static_cast<unsigned char>(name[0])) != 0)
      names.push_back("recovery/" + name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

ino_t Inode(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// One edit of the level in the tables: a cell of the back grid changes;
// then the pass of the loop that handled it.
void Edit(uint32_t tile) {
  BeginLevelEdit("paint a cell");
  ShownLevel().ulBack[1][1] = tile;
  EndLevelEdit();
  RecoveryPass();
}

void Undo() {
  UndoLevelEdit();
  RecoveryPass();
}

// The largest level: 255 by 255 cells, every list full; tile is every cell's.
void FillLargest(uint32_t tile) {
  FillLevelToCapacity();
  ShownLevel().ulWidth = ShownLevel().ulHeight = 255;
  for (uint32_t row = 1; row <= 255; row++) {
    for (uint32_t column = 1; column <= 255; column++) ShownLevel().ulBack[row][column] = tile;
  }
}

// Level 2 shown, as the work folder holds it, with no changes.
void ShowLevel2() {
  iCurLevel = 2;
  LevelLoad(2);
  ShownOpen().iChanged = 0;
}

class RecoverySetTest : public testing::Test {
 protected:
  void SetUp() override {
    iDebug = 0;
    iNoAudio = 1;
    UnpackSampleJar();
    ShowLevel2();
  }
  void TearDown() override {
    RecoveryQuit();
    ShownOpen().iChanged = 0;
    iCurLevel = 0;
    iDebug = 0;
  }
  // The clock moves on by ms, a pass runs, and the writer finishes what
  // the pass asked for (a second pass reports it).
  void After(Uint32 ms) {
    clock_.now += ms;
    RecoveryPass();
    RecoveryWait();
    RecoveryPass();
  }
  // In a child process: the session starts, level 2 is edited with tile and
  // copied, and the child is killed as by kill -9.
  static void KilledAfterCopy(uint32_t tile) {
    ChildRun run = RunInChild([tile] {
      TestClock clock;
      ShowLevel2();
      RecoveryStart();
      Edit(tile);
      clock.now += kCopyDelayMs;
      RecoveryPass();
      RecoveryWait();
      raise(SIGKILL);
    });
    ASSERT_EQ(run.status, 128 + SIGKILL) << run.output;
  }

  TempWorkDir work_;
  TestClock clock_;
};

TEST_F(RecoverySetTest, CopyFollowsTheEditsOnTheLoopClock) {
  ASSERT_EQ(RecoveryStart(), 0);
  Edit(0x30);
  After(kCopyDelayMs - 1);
  EXPECT_TRUE(RecoveryFiles().empty()) << "copied before its time";
  // More edits do not put the copy off: it is due a second after the first.
  Edit(0x31);
  After(1);
  EXPECT_EQ(RecoveryFiles(), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
  EXPECT_EQ(ReadFile("recovery/2.lvl"), Bytes(LevelFileImage(ShownLevel())));
  RecoveryDescription description;
  ASSERT_EQ(ReadRecoveryDescription("recovery", &description), 0);
  EXPECT_STREQ(description.jar, "game.jar");
  LevelEntryStamp stamps[kLevels];
  ASSERT_EQ(JarLevelStamps("jar/game.jar", stamps, kLevels), 0);
  for (int level = 0; level < kLevels; level++) {
    EXPECT_TRUE(SameLevelEntry(description, level, stamps[level])) << level;
    EXPECT_EQ(description.held[level], level == 2) << level;
  }
  EXPECT_EQ(description.copy[2].size, LevelFileImage(ShownLevel()).size());
  EXPECT_EQ(description.copy[2].crc, Crc32(LevelFileImage(ShownLevel()).data(), LevelFileImage(ShownLevel()).size()));
  EXPECT_NEAR(static_cast<double>(description.time[2]), static_cast<double>(time(nullptr)), 5);

  // An edit that changes nothing, or an undo and a redo back to the copy,
  // write nothing: the file is the same one.
  const ino_t copied = Inode("recovery/2.lvl");
  Edit(0x31);
  After(2 * kCopyDelayMs);
  ASSERT_NE(UndoLevelEdit(), nullptr);
  ASSERT_NE(RedoLevelEdit(), nullptr);
  RecoveryPass();
  After(2 * kCopyDelayMs);
  EXPECT_EQ(Inode("recovery/2.lvl"), copied);
  // A later edit replaces the copy.
  Edit(0x32);
  After(kCopyDelayMs);
  EXPECT_EQ(ReadFile("recovery/2.lvl"), Bytes(LevelFileImage(ShownLevel())));
}

TEST_F(RecoverySetTest, DebugSaysWhenACopyIsWrittenAndRemoved) {
  ChildRun run = RunInChild([this] {
    iDebug = 1;
    RecoveryStart();
    Edit(0x30);
    After(kCopyDelayMs);
    Undo();
    After(kCopyDelayMs);
    RecoveryQuit();
  });
  EXPECT_NE(run.output.find("[ INFO ] Wrote the recovery copy of level 2.\n"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("[ INFO ] Removed the recovery copy of level 2.\n"), std::string::npos)
      << run.output;
}

// Each way an unsaved level stops being unsaved takes its copy away; with
// none left the description goes too.
TEST_F(RecoverySetTest, CopyGoesOnceTheLevelIsNoLongerUnsaved) {
  struct Case {
    const char* name;
    void (*end)();
  } const cases[] = {
      {"undo back to the saved level",
       [] {
         Undo();
         Undo();
       }},
      {"save", [] { LevelSave(); }},
      {"edits dropped", [] { RecoveryLevelDropped(2); }},
      {"clean quit", [] { RecoveryQuit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelLoad(2);
    ShownOpen().iChanged = 0;
    RecoveryStart();
    Edit(0x30);
    Edit(0x31);
    After(kCopyDelayMs);
    ASSERT_EQ(RecoveryFiles(), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
    c.end();
    After(kCopyDelayMs);
    EXPECT_TRUE(RecoveryFiles().empty());
    RecoveryQuit();
  }
}

// Saving every unsaved level at once takes every copy.
TEST_F(RecoverySetTest, SavingAllLevelsTakesEveryCopy) {
  RecoveryStart();
  Edit(0x30);
  ShowLevel(5);
  Edit(0x31);
  After(kCopyDelayMs);
  ASSERT_EQ(RecoveryFiles(), (std::vector<std::string>{"2.lvl", "5.lvl", "recovery.txt"}));
  int saved[kLevels];
  ASSERT_EQ(LevelSaveAll(saved), 2);
  After(kCopyDelayMs);
  EXPECT_TRUE(RecoveryFiles().empty());
}

TEST_F(RecoverySetTest, AKilledSessionLeavesASetThatTheNextStartOffers) {
  KilledAfterCopy(0x30);
  EXPECT_EQ(RecoveryStart(), 1 << 2);
  ASSERT_EQ(RecoveryOfferCount(), 1);
  EXPECT_NEAR(static_cast<double>(RecoveryOffered(0).time), static_cast<double>(time(nullptr)), 5);
  // The set went into a folder of its own, and a clean quit leaves it for
  // the next start.
  RecoveryQuit();
  EXPECT_TRUE(RecoveryFiles().empty());
  const std::vector<std::string> sets = WaitingSets();
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(RecoveryFiles(sets[0]), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
  EXPECT_EQ(RecoveryStart(), 1 << 2);
  EXPECT_EQ(WaitingSets(), sets);
}

// Two sessions killed with Later between them: the second writes only its
// own set, and the next start offers both, oldest first; restoring both puts
// the second's edits on top of the first's.
TEST_F(RecoverySetTest, TwoKilledSessionsWithLaterBetweenKeepEveryCopy) {
  const uint32_t saved = ShownLevel().ulBack[1][1];
  KilledAfterCopy(0x30);
  // Later: the next session starts, edits level 2 again and is killed.
  KilledAfterCopy(0x31);
  ASSERT_EQ(RecoveryStart(), 1 << 2);
  ASSERT_EQ(RecoveryOfferCount(), 2);
  EXPECT_LE(RecoveryOffered(0).time, RecoveryOffered(1).time);
  for (int set = 0; set < 2; set++) {
    ASSERT_EQ(LevelReadFile(ShownLevel(), (std::string(RecoveryOffered(set).folder) + "/2.lvl").c_str()), 0);
    EXPECT_EQ(ShownLevel().ulBack[1][1], 0x30u + set) << set;
  }
  LevelLoad(2);
  EXPECT_EQ(RecoveryRestore(0), 1 << 2);
  EXPECT_EQ(RecoveryRestore(1), 1 << 2);
  EXPECT_EQ(ShownLevel().ulBack[1][1], 0x31u);
  Undo();
  EXPECT_EQ(ShownLevel().ulBack[1][1], 0x30u);
  Undo();
  EXPECT_EQ(ShownLevel().ulBack[1][1], saved);
  // Both are held by this session's copy now, and went aside once it was
  // on disk.
  EXPECT_TRUE(WaitingSets().empty());
  EXPECT_TRUE(fs::exists("recovery/restored/2.lvl"));
}

TEST_F(RecoverySetTest, DropMovesTheSetIntoDroppedReplacingTheEarlierOne) {
  ASSERT_EQ(mkdir("recovery", 0700), 0);
  ASSERT_EQ(mkdir("recovery/dropped", 0700), 0);
  ASSERT_TRUE(WriteFile("recovery/dropped/5.lvl", "an earlier dropped copy"));
  KilledAfterCopy(0x30);
  const std::string copy = ReadFile("recovery/2.lvl");
  const std::string description = ReadFile("recovery/recovery.txt");
  ASSERT_EQ(RecoveryStart(), 1 << 2);
  EXPECT_TRUE(RecoveryDrop(0));
  EXPECT_TRUE(RecoveryFiles().empty());
  EXPECT_TRUE(WaitingSets().empty());
  EXPECT_EQ(RecoveryFiles("recovery/dropped"), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
  EXPECT_EQ(ReadFile("recovery/dropped/2.lvl"), copy);
  EXPECT_EQ(ReadFile("recovery/dropped/recovery.txt"), description);
  // Nothing comes back at the next start, and this session's copies work.
  Edit(0x2C);
  After(kCopyDelayMs);
  EXPECT_EQ(RecoveryFiles(), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
  RecoveryQuit();
  EXPECT_EQ(RecoveryStart(), 0);
}

// A set of another game is never applied: it is kept in a folder of its
// own, one warning says where, and the next start says nothing of it.
TEST_F(RecoverySetTest, ASetOfAnotherGameIsKeptAndNotApplied) {
  struct Case {
    const char* name;
    void (*change)();
  } const cases[] = {
      {"the copy's level entry differs",
       [] {
         int error = 0;
         zip_t* archive = zip_open("jar/game.jar", 0, &error);
         ASSERT_NE(archive, nullptr);
         static const char kOther[] = "another level";
         zip_source_t* source = zip_source_buffer(archive, kOther, sizeof kOther, 0);
         ASSERT_GE(zip_file_add(archive, "2.lvl", source, ZIP_FL_OVERWRITE), 0);
         ASSERT_EQ(zip_close(archive), 0);
       }},
      {"another JAR",
       [] {
         ASSERT_EQ(rename("jar/game.jar", "jar/other.jar"), 0);
         ASSERT_EQ(SetPathFile(), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempWorkDir work;
    UnpackSampleJar();
    KilledAfterCopy(0x30);
    const std::string copy = ReadFile("recovery/2.lvl");
    c.change();
    ChildRun run = RunInChild([] {
      printf("held %i\n", RecoveryStart());
      RecoveryQuit();
    });
    EXPECT_NE(run.output.find("held 0\n"), std::string::npos) << run.output;
    size_t warnings = 0;
    for (size_t at = run.output.find("[ WARN ]"); at != std::string::npos;
         at = run.output.find("[ WARN ]", at + 1)) {
      warnings++;
    }
    EXPECT_EQ(warnings, 1u) << run.output;
    EXPECT_TRUE(RecoveryFiles().empty());
    std::string kept;
    for (const auto& item : fs::directory_iterator("recovery")) {
      if (item.is_directory()) kept = item.path().string();
    }
    ASSERT_NE(kept.find("recovery/other-"), std::string::npos);
    EXPECT_NE(run.output.find("kept in " + kept + "/"), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile(kept + "/2.lvl"), copy);
    EXPECT_TRUE(fs::exists(kept + "/recovery.txt"));
    // Level 2 as saved is what the editor holds.
    EXPECT_EQ(RecoveryStart(), 0);
    RecoveryQuit();
  }
}

// recovery/ refuses the copies: one warning, however many edits follow,
// and nothing else changes.
TEST_F(RecoverySetTest, AFolderThatRefusesTheCopiesWarnsOnce) {
  struct Case {
    const char* name;
    bool root;  // needs root
    std::string reason;
  } const cases[] = {
      {"read-only", false, ReadOnlyReason()},
      {"full", true, ErrorText(ENOSPC)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.root && !RunningAsRoot()) {
      printf("[ SKIPPED  ] %s: the full disk is a tmpfs, which needs root\n", c.name);
      continue;
    }
    TempWorkDir work;
    UnpackSampleJar();
    ASSERT_EQ(mkdir("recovery", 0700), 0);
    const std::string jar = ReadFile("jar/game.jar");
    std::unique_ptr<ReadOnlyFolder> readOnly;
    std::unique_ptr<ScopedMount> full;
    if (c.root) {
      full = std::make_unique<ScopedMount>("recovery", 16);
      ASSERT_TRUE(full->ok());
    } else {
      readOnly = std::make_unique<ReadOnlyFolder>("recovery");
      ASSERT_TRUE(readOnly->ok());
    }
    ChildRun run = RunInChild([this] {
      TestClock clock;
      ShowLevel2();
      RecoveryStart();
      for (uint32_t tile = 0x30; tile < 0x34; tile++) {
        FillLargest(tile);
        BeginLevelEdit("fill");
        ShownLevel().ulBack[1][1] = tile + 1;
        EndLevelEdit();
        clock.now += kCopyDelayMs;
        RecoveryPass();
        RecoveryWait();
        RecoveryPass();
      }
      printf("changed %i\n", ShownOpen().iChanged);
    });
    EXPECT_EQ(run.status, kChildReturned) << run.output;
    EXPECT_NE(run.output.find("changed 4\n"), std::string::npos) << run.output;
    const size_t warn = run.output.find("[ WARN ] Could not keep a recovery copy (recovery/");
    EXPECT_NE(warn, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.reason + "! Unsaved edits are safe only once saved."),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("[ WARN ]", warn + 1), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile("jar/game.jar"), jar);
    EXPECT_EQ(ReadFile("uncomp/2.lvl"), SampleLevelBytes(2));
  }
}

// A failure is said once while it lasts; once a copy went to disk again, the
// next failure is said again. recovery/ is a file while the copies fail.
TEST_F(RecoverySetTest, AFailureAfterASuccessIsSaidAgain) {
  TempWorkDir work;
  UnpackSampleJar();
  ChildRun run = RunInChild([] {
    TestClock clock;
    iCurLevel = 2;
    LevelLoad(2);
    ShownOpen().iChanged = 0;
    RecoveryStart();
    uint32_t tile = 0x30;
    const auto editAndCopy = [&] {
      BeginLevelEdit("paint");
      ShownLevel().ulBack[1][1] = tile++;
      EndLevelEdit();
      RecoveryPass();
      clock.now += kCopyDelayMs;
      RecoveryPass();
      RecoveryWait();
      RecoveryPass();
    };
    WriteFile("recovery", "");
    editAndCopy();
    editAndCopy();
    unlink("recovery");
    editAndCopy();
    printf("copied again\n");
    rename("recovery", "recovery-before");
    WriteFile("recovery", "");
    editAndCopy();
    editAndCopy();
  });
  EXPECT_EQ(run.status, kChildReturned) << run.output;
  const std::string warning = "[ WARN ] Could not keep a recovery copy";
  const size_t again = run.output.find("copied again\n");
  ASSERT_NE(again, std::string::npos) << run.output;
  const std::string before = run.output.substr(0, again), after = run.output.substr(again);
  for (const std::string& part : {before, after}) {
    const size_t first = part.find(warning);
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(part.find(warning, first + 1), std::string::npos) << run.output;
  }
  // The copy between the failures went to disk.
  EXPECT_EQ(access("recovery-before/2.lvl", F_OK), 0);
}

// kill -9 at random moments while copies of the largest level are written:
// the next start always finds a whole set, each file the latest or an
// earlier whole copy.
TEST_F(RecoverySetTest, AKillAtAnyMomentLeavesAWholeSet) {
  std::mt19937 random(26);
  std::uniform_int_distribution<int> pause(0, 40000);
  for (int round = 0; round < 24; round++) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      TestClock clock;
      iDebug = 0;
      RecoveryStart();
      for (uint32_t generation = 1;; generation++) {
        BeginLevelEdit("fill");
        // Every cell holds the generation: a torn copy would mix two.
        FillLargest(generation % 250 + 1);
        EndLevelEdit();
        clock.now += kCopyDelayMs;
        RecoveryPass();
        if (generation == 2) {
          RecoveryWait();
          const char byte = 1;
          if (write(ready[1], &byte, 1) != 1) _exit(1);
        }
      }
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>(pause(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    ASSERT_EQ(RecoveryStart(), 1 << 2);
    ASSERT_EQ(RecoveryOfferCount(), 1);
    const std::string folder = RecoveryOffered(0).folder;
    RecoveryQuit();
    ASSERT_EQ(LevelReadFile(ShownLevel(), (folder + "/2.lvl").c_str()), 0) << sError;
    ASSERT_EQ(ShownLevel().ulWidth, 255u);
    ASSERT_EQ(ShownLevel().ulHeight, 255u);
    const uint32_t first = ShownLevel().ulBack[1][1];
    EXPECT_GE(first, 2u);
    int mixed = 0;
    for (uint32_t row = 1; row <= 255; row++) {
      for (uint32_t column = 1; column <= 255; column++)
        mixed += ShownLevel().ulBack[row][column] != first ? 1 : 0;
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(ShownLevel().ulNrGuards, 1001u);
    fs::remove_all(folder);
  }
}

// Counts the Warning lines of a child's output.
size_t Warnings(const std::string& output) {
  size_t count = 0;
  for (size_t at = output.find("[ WARN ]"); at != std::string::npos;
       at = output.find("[ WARN ]", at + 1)) {
    count++;
  }
  return count;
}

// A session killed with copies of levels 2 and 5 in recovery/.
void KilledWithTwoCopies() {
  ChildRun run = RunInChild([] {
    TestClock clock;
    ShowLevel2();
    RecoveryStart();
    Edit(0x30);
    ShowLevel(5);
    Edit(0x31);
    clock.now += kCopyDelayMs;
    RecoveryPass();
    RecoveryWait();
    raise(SIGKILL);
  });
  ASSERT_EQ(run.status, 128 + SIGKILL) << run.output;
}

// A copy that is not the one its description names is never applied,
// however it came to be, and never stops the start or Restore: the other
// level comes back, the damaged one is named and stays where it was.
TEST_F(RecoverySetTest, ADamagedCopyIsNamedAndNeverApplied) {
  struct Case {
    const char* name;
    void (*damage)(const char* path);
  } const cases[] = {
      {"cut short", [](const char* path) { ASSERT_EQ(truncate(path, 40), 0); }},
      {"emptied", [](const char* path) { ASSERT_EQ(truncate(path, 0), 0); }},
      {"one byte changed",
       [](const char* path) {
         std::string bytes = ReadFile(path);
         bytes[bytes.size() / 2] ^= 1;
         ASSERT_TRUE(WriteFile(path, bytes));
       }},
      {"a link to /dev/zero",
       [](const char* path) {
         ASSERT_EQ(unlink(path), 0);
         ASSERT_EQ(symlink("/dev/zero", path), 0);
       }},
      {"a link to another file",
       [](const char* path) {
         ASSERT_EQ(unlink(path), 0);
         ASSERT_EQ(symlink("../uncomp/5.lvl", path), 0);
       }},
      {"a FIFO",
       [](const char* path) {
         ASSERT_EQ(unlink(path), 0);
         ASSERT_EQ(mkfifo(path, 0600), 0);
       }},
      {"a folder",
       [](const char* path) {
         ASSERT_EQ(unlink(path), 0);
         ASSERT_EQ(mkdir(path, 0700), 0);
       }},
      {"missing", [](const char* path) { ASSERT_EQ(unlink(path), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("recovery");
    ForgetLevelsInMemory();
    ShowLevel2();
    KilledWithTwoCopies();
    c.damage("recovery/5.lvl");
    ASSERT_EQ(RecoveryStart(), 1 << 2);
    ASSERT_EQ(RecoveryOfferCount(), 1);
    EXPECT_EQ(RecoveryOffered(0).unusable, 1 << 5);
    const std::string folder = RecoveryOffered(0).folder;
    const PathKind kind = KindOf((folder + "/5.lvl").c_str());
    EXPECT_EQ(RecoveryRestore(0), 1 << 2);
    EXPECT_NE(LevelChanges(2), 0);
    EXPECT_EQ(LevelChanges(5), 0);
    // Kept aside with the set, as it was.
    EXPECT_EQ(KindOf("recovery/restored/5.lvl"), kind);
    RecoveryQuit();
  }
}

// recovery/ holds what no editor wrote there: the start neither hangs nor
// ends, applies nothing of it, sets it aside with one warning, and goes on.
TEST_F(RecoverySetTest, ADescriptionThatIsNotOneIsSetAside) {
  struct Case {
    const char* name;
    void (*make)();
  } const cases[] = {
      {"a FIFO",
       [] {
         ASSERT_EQ(unlink("recovery/recovery.txt"), 0);
         ASSERT_EQ(mkfifo("recovery/recovery.txt", 0600), 0);
       }},
      {"a folder",
       [] {
         ASSERT_EQ(unlink("recovery/recovery.txt"), 0);
         ASSERT_EQ(mkdir("recovery/recovery.txt", 0700), 0);
       }},
      {"a link to a description",
       [] {
         ASSERT_EQ(rename("recovery/recovery.txt", "description"), 0);
         ASSERT_EQ(symlink("../description", "recovery/recovery.txt"), 0);
       }},
      {"a level number past the int range",
       [] {
         std::string text = ReadFile("recovery/recovery.txt");
         const size_t at = text.find("level 2 ");
         ASSERT_NE(at, std::string::npos);
         text.replace(at, 8, "level 4294967298 ");
         ASSERT_TRUE(WriteFile("recovery/recovery.txt", text));
       }},
      {"a level named twice",
       [] {
         std::string text = ReadFile("recovery/recovery.txt");
         const size_t at = text.find("level 2 ");
         ASSERT_NE(at, std::string::npos);
         ASSERT_TRUE(WriteFile("recovery/recovery.txt", text + text.substr(at)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("recovery");
    KilledAfterCopy(0x30);
    c.make();
    ChildRun run = RunInChild([] {
      printf("held %i\n", RecoveryStart());
      RecoveryQuit();
    });
    EXPECT_EQ(run.status, kChildReturned) << run.output;
    EXPECT_NE(run.output.find("held 0\n"), std::string::npos) << run.output;
    EXPECT_EQ(Warnings(run.output), 1u) << run.output;
    EXPECT_NE(run.output.find("cannot be read"), std::string::npos) << run.output;
    EXPECT_TRUE(WaitingSets().empty());
    EXPECT_TRUE(RecoveryFiles().empty());
  }
}

// recovery/dropped as a link: Drop refuses with one warning, writes nothing
// through it, and the set waits for the next start.
TEST_F(RecoverySetTest, DropNeverWritesThroughALink) {
  ASSERT_EQ(mkdir("elsewhere", 0700), 0);
  ASSERT_TRUE(WriteFile("elsewhere/2.lvl", "precious"));
  KilledAfterCopy(0x30);
  ASSERT_EQ(symlink("../elsewhere", "recovery/dropped"), 0);
  ChildRun run = RunInChild([] {
    RecoveryStart();
    printf("dropped %i\n", RecoveryDrop(0) ? 1 : 0);
    RecoveryQuit();
  });
  EXPECT_NE(run.output.find("dropped 0\n"), std::string::npos) << run.output;
  EXPECT_EQ(Warnings(run.output), 1u) << run.output;
  EXPECT_NE(run.output.find(ErrorText(ENOTDIR)), std::string::npos) << run.output;
  EXPECT_EQ(ReadFile("elsewhere/2.lvl"), "precious");
  EXPECT_EQ(fs::directory_iterator("elsewhere")->path().filename(), "2.lvl");
  EXPECT_EQ(RecoveryStart(), 1 << 2);
}

// The description accepts the JAR on disk at every moment of a save: a level
// saved before its first copy is renamed in it, and while the JAR is being
// replaced it accepts the old entry and the new one.
TEST_F(RecoverySetTest, TheDescriptionFitsTheJarThroughASave) {
  const auto accepts = [](int level, const LevelEntryStamp& stamp) {
    RecoveryWait();
    RecoveryDescription description;
    EXPECT_EQ(ReadRecoveryDescription("recovery", &description), 0);
    return SameLevelEntry(description, level, stamp);
  };
  LevelEntryStamp before[kLevels], after[kLevels];
  ASSERT_EQ(JarLevelStamps("jar/game.jar", before, kLevels), 0);
  RecoveryStart();
  Edit(0x30);
  After(kCopyDelayMs);
  ShowLevel(5);
  Edit(0x31);
  const int five = 5;
  const LevelEntryStamp next = StampOf(LevelFileImage(ShownLevel()));
  RecoverySaving(&five, &next, 1);
  EXPECT_TRUE(accepts(5, before[5]));
  EXPECT_TRUE(accepts(5, next));
  RecoverySaved();
  // The real save, before level 5 was ever copied.
  LevelSave();
  ASSERT_EQ(JarLevelStamps("jar/game.jar", after, kLevels), 0);
  ASSERT_FALSE(after[5].size == before[5].size && after[5].crc == before[5].crc);
  EXPECT_EQ(after[5].size, next.size);
  EXPECT_EQ(after[5].crc, next.crc);
  for (int level = 0; level < kLevels; level++) EXPECT_TRUE(accepts(level, after[level])) << level;
  EXPECT_FALSE(accepts(5, before[5]));
}

TEST(LevelListText, NamesTheLevelsAsASentenceDoes) {
  struct Case {
    int levels;
    const char* text;
  } const cases[] = {
      {1 << 2, "level 2"},
      {1 << 2 | 1 << 5, "levels 2 and 5"},
      {1 << 0 | 1 << 3 | 1 << 5, "levels 0, 3 and 5"},
      {0x7F, "levels 0, 1, 2, 3, 4, 5 and 6"},
  };
  for (const Case& c : cases) {
    char text[80];
    LevelListText(c.levels, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

}  // namespace
