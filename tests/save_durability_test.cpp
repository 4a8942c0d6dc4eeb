// A save puts every file it makes current on the disk before the rename that
// makes it current, and the rename itself after it: the program's own fsync
// and rename stand in front of the system's (they still do the real call)
// and log what was flushed and renamed, in order.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "package/package.h"
#include "sample.h"
#include "support/testenv.h"

namespace {

std::vector<std::string> gCalls;
std::string gWorkDir;

// A path relative to the test's working folder, the archive library's random
// temporary names made alike.
std::string Relative(std::string path) {
  if (path.rfind(gWorkDir + "/", 0) == 0) path = path.substr(gWorkDir.size() + 1);
  if (path == gWorkDir) path = ".";
  return std::regex_replace(path, std::regex(R"(\.tmp\.[A-Za-z0-9]{6}$)"), ".tmp.XXXXXX");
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

namespace {

TEST(SaveDurability, EachFileIsOnTheDiskBeforeItsRenameAndEachRenameAfterIt) {
  TempWorkDir dir;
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
  ulPrinceX = 100;
  iChanged = 1;
  gCalls.clear();
  LevelSave();
  EXPECT_EQ(iChanged, 0);
  const std::vector<std::string> expected = {
      "fsync jar/game.jar.original.bak.new",  // linked to its name, then its folder flushed
      "fsync jar",
      "fsync jar/backup.bak",
      "fsync uncomp/2.lvl.tmp",
      "rename uncomp/2.lvl.tmp uncomp/2.lvl",
      "fsync uncomp",
      "rename jar/game.jar.tmp.XXXXXX jar/game.jar.tmp",  // the archive library's own
      "fsync jar/game.jar.tmp",
      "rename jar/game.jar.tmp jar/game.jar",
      "fsync jar",
  };
  EXPECT_EQ(gCalls, expected);
  iChanged = 0;
  iCurLevel = 0;
}

}  // namespace
