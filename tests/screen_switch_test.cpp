// Switching levels with unsaved edits: the prompt's answer decides, and a
// save that fails never lets the switch drop the edits.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "sample.h"
#include "screen/screen.h"
#include "support/events.h"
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
  EXPECT_NE(log.find("[ WARN ] Could not open \"uncomp/2.lvl"), std::string::npos) << log;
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

}  // namespace
