// A save whose rebuild fails (a read-only jar/, a full disk under it) leaves
// uncomp/ as it was, so that dropping the edits afterwards brings the level
// back as it was saved and the save of another level takes only that level's
// edits into the JAR.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "level/level.h"
#include "package/package.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "support/mounts.h"
#include "support/package_jar.h"
#include "support/screenenv.h"
#include "support/testenv.h"

namespace {

class FailedSave : public testing::Test {
 protected:
  void SetUp() override {
    iNoAudio = 1;
    OpenTestScreen(false);
    MakePlainPictures();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override { ForgetLevelsInMemory(); }
  TempWorkDir dir;
};

// Every file of uncomp/ (the editor's working copy of the game) against the
// JAR's entry of the same name.
void ExpectUncompMatchesTheJar() {
  for (const std::string& name : JarNames("jar/game.jar")) {
    if (name.back() == '/') continue;
    EXPECT_TRUE(ReadFile("uncomp/" + name) == JarContent("jar/game.jar", name)) << name;
  }
}

void FlipFirstCell() {
  BeginLevelEdit("paste a tile");
  ShownLevel().ulBack[1][1] ^= 1;
  ASSERT_TRUE(EndLevelEdit());
}

TEST_F(FailedSave, ThenDroppingTheEditsLeavesUncompAndTheJarAlike) {
  std::unique_ptr<ReadOnlyFolder> readOnly;
  std::unique_ptr<ScopedMount> disk;
  const struct {
    const char* what;
    std::function<void()> breakIt, mendIt;
  } cases[] = {
      {"read-only jar/",
       [&] {
         readOnly = std::make_unique<ReadOnlyFolder>("jar");
         ASSERT_TRUE(readOnly->ok());
       },
       [&] { readOnly.reset(); }},
      {"full disk",
       [&] {
         // Filled to the last byte.
         int fd = open("jar/filler", O_WRONLY | O_CREAT | O_TRUNC, 0600);
         ASSERT_GE(fd, 0);
         const std::string block(4096, 'f');
         while (write(fd, block.data(), block.size()) > 0) {
         }
         while (write(fd, "f", 1) > 0) {
         }
         close(fd);
       },
       [] { ASSERT_EQ(unlink("jar/filler"), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempWorkDir work;
    ForgetLevelsInMemory();
    if (c.what == std::string("full disk")) {
      if (!RunningAsRoot()) GTEST_SKIP() << "the full disk is a tmpfs, which needs root";
      disk = std::make_unique<ScopedMount>("jar", 1024);
      ASSERT_TRUE(disk->ok());
    } else {
      ASSERT_EQ(mkdir("jar", 0700), 0);
    }
    ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
    snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");
    testing::internal::CaptureStdout();
    Decompress();
    // Kept by an earlier save.
    ASSERT_EQ(KeepOriginal(), 0);
    const std::string level2 = ReadFile("uncomp/2.lvl"), level3 = ReadFile("uncomp/3.lvl");
    const std::string jar = ReadFile("jar/game.jar");
    ShowLevel(2);
    FlipFirstCell();

    c.breakIt();
    SaveLevelSaying();
    EXPECT_EQ(LevelChanges(2), 1);
    EXPECT_TRUE(ReadFile("uncomp/2.lvl") == level2);
    EXPECT_TRUE(ReadFile("jar/game.jar") == jar);
    // No in the quit prompt: the edits of level 2 are dropped.
    DropLevelEdits(2);
    c.mendIt();

    EXPECT_EQ(LevelChanges(2), 0);
    EXPECT_TRUE(LevelFileBytes() == level2);
    ShowLevel(3);
    FlipFirstCell();
    SaveLevelSaying();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_TRUE(JarContent("jar/game.jar", "2.lvl") == level2);
    EXPECT_TRUE(ReadFile("uncomp/3.lvl") != level3);
    ExpectUncompMatchesTheJar();
    disk.reset();
  }
}

}  // namespace
