// A save puts every file it makes current on the disk before the rename that
// makes it current, and the rename itself after it: the program's own fsync,
// rename and link stand in front of the system's (they still do the real
// call, or refuse the link as a file system without hard links does) and log
// what was flushed, renamed and linked, in order. The original copy falls
// back to a full copy when the link is refused, and when no copy can be made
// the save asks before it changes anything.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "package/package.h"
#include "sample.h"
#include "session/open_levels.h"
#include "session/save.h"
#include "support/mounts.h"
#include "support/testenv.h"

namespace {

std::vector<std::string> gCalls;
std::string gWorkDir;
bool gRefuseLinks = false;

// A path relative to the test's working folder, the archive library's random
// temporary names made alike.
std::string Relative(std::string path) {
  if (path.rfind(gWorkDir + "/", 0) == 0) path = path.substr(gWorkDir.size() + 1);
  if (path == gWorkDir) path = ".";
  return std::regex_replace(path, std::regex(R"(\.kelvora-part\.[A-Za-z0-9]{6}$)"),
                            ".kelvora-part.XXXXXX");
}

}  // namespace

extern "C" int fsync(int fd) {
  char link[64];
  char target[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t length = readlink(link, target, sizeof target - 1);
  target[length > 0 ? length : 0] = '\0';
  gCalls.push_back("fsync " + Relative(target));
  return static_cast<int>(syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) {
  gCalls.push_back("rename " + Relative(from) + " " + Relative(to));
  return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" int link(const char* from, const char* to) {
  gCalls.push_back("link " + Relative(from) + " " + Relative(to));
  if (gRefuseLinks) {
    errno = EPERM;
    return -1;
  }
  return static_cast<int>(syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

namespace {

// The sample game unpacked and level 2 loaded with one edit, the calls
// logged from here on.
class SaveDurability : public testing::Test {
 protected:
  void SetUp() override {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    gWorkDir = cwd;
    iDebug = 0;
    iNoAudio = 1;
    ASSERT_EQ(mkdir("jar", 0700), 0);
    ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
    snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");
    Decompress();
    iCurLevel = 2;
    LevelLoad(2);
    level_ = ReadFile("uncomp/2.lvl");
    jar_ = ReadFile("jar/game.jar");
    ShownLevel().ulPrinceX = 100;
    ShownOpen().iChanged = 1;
    gCalls.clear();
  }
  void TearDown() override {
    gRefuseLinks = false;
    AskChangeWithoutOriginal = nullptr;
    iWithoutOriginal = 0;
    ShownOpen().iChanged = 0;
    iCurLevel = 0;
  }
  TempWorkDir dir_;
  std::string level_, jar_;
};

// What a save does after the original copy is kept, in order.
const std::vector<std::string> kBackupLevelAndJar = {
    "fsync jar/backup.bak.kelvora-part",
    "rename jar/backup.bak.kelvora-part jar/backup.bak",
    "fsync jar",
    // The archive library's own rename of its temporary file.
    "rename jar/game.jar.kelvora-part.XXXXXX jar/game.jar.kelvora-part",
    // The record of which JAR uncomp/ holds names the new one first.
    "fsync uncomp.source.kelvora-part",
    "rename uncomp.source.kelvora-part uncomp.source",
    "fsync .",
    "fsync jar/game.jar.kelvora-part",
    "rename jar/game.jar.kelvora-part jar/game.jar",
    "fsync jar",
    // The level file only once the JAR holds it.
    "fsync uncomp/2.lvl.kelvora-part",
    "rename uncomp/2.lvl.kelvora-part uncomp/2.lvl",
    "fsync uncomp",
};

std::vector<std::string> Then(std::vector<std::string> first) {
  first.insert(first.end(), kBackupLevelAndJar.begin(), kBackupLevelAndJar.end());
  return first;
}

// The original is a hard link to the JAR, or, where the file system refuses
// links, a full copy written whole and renamed; either way it holds the game
// as it came, made at the first save only: the next save leaves it alone.
TEST_F(SaveDurability, EachFileIsOnTheDiskBeforeItsRenameAndEachRenameAfterIt) {
  const struct {
    bool refuse;
    std::vector<std::string> calls;
  } cases[] = {
      {false, Then({"link jar/game.jar jar/game.jar.original.bak", "fsync jar"})},
      {true, Then({"link jar/game.jar jar/game.jar.original.bak",
                   "fsync jar/game.jar.original.bak.kelvora-part",
                   "rename jar/game.jar.original.bak.kelvora-part jar/game.jar.original.bak",
                   "fsync jar"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refuse ? "links refused" : "links allowed");
    unlink("jar/game.jar.original.bak");
    ASSERT_TRUE(WriteFile("jar/game.jar", jar_));
    gRefuseLinks = c.refuse;
    ShownOpen().iChanged = 1;
    gCalls.clear();
    LevelSave();
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(gCalls, c.calls);
    EXPECT_TRUE(ReadFile("jar/game.jar.original.bak") == jar_);
    EXPECT_TRUE(ReadFile("jar/backup.bak") == jar_);
    EXPECT_TRUE(ReadFile("jar/game.jar") != jar_);

    const std::string saved = ReadFile("jar/game.jar");
    ShownLevel().ulPrinceX = 120;
    ShownOpen().iChanged = 1;
    gCalls.clear();
    LevelSave();
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(gCalls, kBackupLevelAndJar);
    EXPECT_TRUE(ReadFile("jar/game.jar.original.bak") == jar_);
    EXPECT_TRUE(ReadFile("jar/backup.bak") == saved);
    ShownLevel().ulPrinceX = 100;
  }
}

// No copy can be made (links refused, and a folder where the copy's
// temporary file belongs): the save asks, with the system's reason. No
// changes nothing; yes saves without the original and marks the JAR as
// changed without it, so that no save after it, in this run or the next,
// asks again or takes the changed JAR for the original.
TEST_F(SaveDurability, WhenNoOriginalCanBeKeptTheSaveAsksFirst) {
  gRefuseLinks = true;
  ASSERT_EQ(mkdir("jar/game.jar.original.bak.kelvora-part", 0700), 0);
  static std::vector<std::string> asked;
  static bool answer;
  asked.clear();
  AskChangeWithoutOriginal = [](const char* reason) {
    asked.push_back(reason);
    return answer;
  };
  answer = false;
  testing::internal::CaptureStdout();
  LevelSave();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[FAILED] Could not keep the original of jar/game.jar: " + ErrorText(EISDIR) + "!\n");
  EXPECT_EQ(asked, std::vector<std::string>{ErrorText(EISDIR)});
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_TRUE(ReadFile("jar/game.jar") == jar_);
  EXPECT_TRUE(ReadFile("uncomp/2.lvl") == level_);
  EXPECT_FALSE(std::filesystem::exists("jar/backup.bak"));
  EXPECT_FALSE(std::filesystem::exists("jar/game.jar.original.bak"));

  answer = true;
  testing::internal::CaptureStdout();
  LevelSave();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_TRUE(ReadFile("jar/backup.bak") == jar_);
  EXPECT_TRUE(ReadFile("jar/game.jar") != jar_);

  ASSERT_EQ(rmdir("jar/game.jar.original.bak.kelvora-part"), 0);
  gRefuseLinks = false;
  ShownLevel().ulPrinceX = 120;
  ShownOpen().iChanged = 1;
  LevelSave();
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists("jar/game.jar.original.bak"));
  // The next run's first save finds the mark beside the JAR.
  EXPECT_TRUE(std::filesystem::exists("jar/game.jar.no-original"));
  EXPECT_EQ(KeepOriginal(), 0);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists("jar/game.jar.original.bak"));
}

// A yes while jar/ refuses writes holds for that save only, which cannot
// change the JAR either: once jar/ is writable again the next save keeps the
// JAR as it came as the original, asks nothing, and leaves no mark.
TEST_F(SaveDurability, ASaveAnywayIntoAReadOnlyJarFolderLeavesTheOriginalToBeKept) {
  static int asked;
  asked = 0;
  AskChangeWithoutOriginal = [](const char*) {
    asked++;
    return true;
  };
  testing::internal::CaptureStdout();
  {
    ReadOnlyFolder readOnly("jar");
    ASSERT_TRUE(readOnly.ok());
    LevelSave();
  }
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_TRUE(ReadFile("jar/game.jar") == jar_);
  LevelSave();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_TRUE(ReadFile("jar/game.jar.original.bak") == jar_);
  EXPECT_TRUE(ReadFile("jar/backup.bak") == jar_);
  EXPECT_TRUE(ReadFile("jar/game.jar") != jar_);
  EXPECT_FALSE(std::filesystem::exists("jar/game.jar.no-original"));
}

}  // namespace
