// Switching levels with unsaved edits: the prompt's answer decides, and a
// save that fails never lets the switch drop the edits.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <functional>
#include <memory>
#include <string>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "sample.h"
#include "screen/screen.h"
#include "package/package.h"
#include "support/events.h"
#include "support/mounts.h"
#include "support/package_jar.h"
#include "support/screenenv.h"
#include "support/testenv.h"

namespace {

class LevelSwitch : public testing::Test {
 protected:
  void SetUp() override {
    iNoAudio = 1;
    OpenTestScreen(false);
    MakePlainPictures();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  TempWorkDir dir;
};

TEST_F(LevelSwitch, AFailedSaveKeepsTheLevelAndItsEdits) {
  // No JAR and no uncomp/: the save cannot write the level file.
  FillSampleLevel(2);
  iCurLevel = 2;
  ulBack[1][1] = 0x21;
  iChanged = 3;
  PushKey(SDLK_y);
  testing::internal::CaptureStdout();
  NextLevel();
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("[FAILED] Could not keep the original of"), std::string::npos) << log;
  EXPECT_EQ(iCurLevel, 2);
  EXPECT_EQ(iChanged, 3);
  EXPECT_EQ(ulBack[1][1], 0x21u);
}

TEST_F(LevelSwitch, AnsweringNoDropsTheEditsAndSwitches) {
  ASSERT_EQ(mkdir("uncomp", 0700), 0);
  FillSampleLevel(3);
  ASSERT_TRUE(WriteFile("uncomp/3.lvl", LevelFileBytes()));
  FillSampleLevel(2);
  iCurLevel = 2;
  iChanged = 1;
  iXPosDragOffset = 40;
  iYPosDragOffset = -12;
  PushKey(SDLK_n);
  NextLevel();
  EXPECT_EQ(iCurLevel, 3);
  EXPECT_EQ(iChanged, 0);
  // The new level is shown from its origin.
  EXPECT_EQ(iXPosDragOffset, 0);
  EXPECT_EQ(iYPosDragOffset, 0);
}

TEST_F(LevelSwitch, CancelStaysOnTheLevelWithItsEdits) {
  // Escape, the Cancel button and controller B, from both switch directions.
  const struct {
    const char* what;
    void (*answer)();
    void (*switchTo)();
  } cases[] = {
      {"Escape, next", [] { PushKey(SDLK_ESCAPE); }, NextLevel},
      {"Escape, previous", [] { PushKey(SDLK_ESCAPE); }, PrevLevel},
      {"Cancel button", [] { PushMotion(356, 444); PushClick(SDL_BUTTON_LEFT); }, NextLevel},
      {"controller B", [] { PushPadRelease(SDL_CONTROLLER_BUTTON_B); }, PrevLevel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FillSampleLevel(2);
    iCurLevel = 2;
    ulBack[1][1] = 0x21;
    iChanged = 4;
    iXPosDragOffset = 40;
    c.answer();
    c.switchTo();
    EXPECT_EQ(iCurLevel, 2);
    EXPECT_EQ(iChanged, 4);
    EXPECT_EQ(ulBack[1][1], 0x21u);
    EXPECT_EQ(iXPosDragOffset, 40);
    EXPECT_NE(access("uncomp/2.lvl", F_OK), 0);
  }
  iXPosDragOffset = 0;
}

// Every file of uncomp/ (the editor's working copy of the game) against the
// JAR's entry of the same name.
void ExpectUncompMatchesTheJar() {
  for (const std::string& name : JarNames("jar/game.jar")) {
    if (name.back() == '/') continue;
    EXPECT_TRUE(ReadFile("uncomp/" + name) == JarContent("jar/game.jar", name)) << name;
  }
}

// A save whose rebuild fails (a read-only jar/, a full disk under it) leaves
// uncomp/ as it was; the edits dropped with No are then gone for good: the
// level comes back as it was, and the save of another level takes only that
// level's edits into the JAR.
TEST_F(LevelSwitch, AFailedRebuildThenNoLeavesUncompAndTheJarAlike) {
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
    iCurLevel = 2;
    LevelLoad(2);
    ulBack[1][1] ^= 1;
    iChanged = 1;

    c.breakIt();
    PushKey(SDLK_y);
    NextLevel();
    EXPECT_EQ(iCurLevel, 2);
    EXPECT_EQ(iChanged, 1);
    EXPECT_TRUE(ReadFile("uncomp/2.lvl") == level2);
    EXPECT_TRUE(ReadFile("jar/game.jar") == jar);
    PushKey(SDLK_n);
    NextLevel();
    ASSERT_EQ(iCurLevel, 3);
    c.mendIt();

    PrevLevel();
    ASSERT_EQ(iCurLevel, 2);
    EXPECT_TRUE(LevelFileBytes() == level2);
    NextLevel();
    ASSERT_EQ(iCurLevel, 3);
    ulBack[1][1] ^= 1;
    iChanged = 1;
    SaveLevelSaying();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(iChanged, 0);
    EXPECT_TRUE(JarContent("jar/game.jar", "2.lvl") == level2);
    EXPECT_TRUE(ReadFile("uncomp/3.lvl") != level3);
    ExpectUncompMatchesTheJar();
    disk.reset();
  }
}

}  // namespace
