// D checks every level before the play-test: with none of them holding a
// problem it goes straight on; otherwise a prompt asks first, and only Play
// anyway goes on, Show opens the check screen on the first such level and
// Cancel starts nothing. The work folder has no emulator, so a play-test
// that goes on says so on the console at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

constexpr char kPlaytestWent[] = "Play-test needs the phone emulator";

class PlaytestCheck : public SampleWorkTest {
 protected:
  void StartFresh() override {
    for (int n = 0; n < kSampleLevels; n++) {
      ASSERT_TRUE(WriteFile("uncomp/" + std::to_string(n) + ".lvl", SampleLevelBytes(n)));
    }
    ResetMainScreen(3);
    LearnSoundLengths({"popup_yn", "popup_close", "popup", "level_change"});
  }
  void TearDown() override { StartFresh(); }

  // Writes level n's file with a raise button that opens no gate.
  static void SpoilLevelFile(int n) {
    FillSampleLevel(n);
    ShownLevel().ulRaiseGate[1] = 40;
    ASSERT_TRUE(WriteFile("uncomp/" + std::to_string(n) + ".lvl", LevelFileBytes()));
  }

  // D with the prompt's events queued behind it; the console it printed.
  static std::string PressD(const std::vector<SDL_Event>& answer) {
    Push(KeyEvent(SDLK_d));
    Push(answer);
    testing::internal::CaptureStdout();
    MainPass();
    return testing::internal::GetCapturedStdout();
  }

  TestClock clock_;
};

TEST_F(PlaytestCheck, CleanLevelsPlayAtOnce) {
  const std::string console = PressD({});
  EXPECT_NE(console.find(kPlaytestWent), std::string::npos) << console;
  EXPECT_EQ(SoundNamesPlayed().find("popup_yn"), std::string::npos) << SoundNamesPlayed();
}

TEST_F(PlaytestCheck, ProblemsAskFirstAndOnlyPlayAnywayGoesOn) {
  struct Case {
    const char* name;
    std::function<void()> spoil;
    SDL_Event answer;
    bool played;
  };
  const Case cases[] = {
      {"another level, Escape", [] { SpoilLevelFile(5); }, KeyEvent(SDLK_ESCAPE), false},
      {"another level, pad B", [] { SpoilLevelFile(5); }, PadUpEvent(SDL_CONTROLLER_BUTTON_B), false},
      {"another level, C", [] { SpoilLevelFile(0); }, KeyEvent(SDLK_c), false},
      {"another level, Return", [] { SpoilLevelFile(5); }, KeyEvent(SDLK_RETURN), true},
      {"another level, keypad Enter", [] { SpoilLevelFile(5); }, KeyEvent(SDLK_KP_ENTER), true},
      {"another level, pad A", [] { SpoilLevelFile(5); }, PadUpEvent(SDL_CONTROLLER_BUTTON_A), true},
      {"the level shown, unsaved, Escape", [] { ShownLevel().ulGuardDir[1] = 9; }, KeyEvent(SDLK_ESCAPE), false},
      {"the level shown, unsaved, P", [] { ShownLevel().ulGuardDir[1] = 9; }, KeyEvent(SDLK_p), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFresh();
    c.spoil();
    ResetSounds();
    const int before = iCurLevel;
    const std::string console = PressD({c.answer});
    EXPECT_EQ(SoundNamesPlayed().rfind("popup_yn", 0), 0u) << SoundNamesPlayed();
    EXPECT_EQ(console.find(kPlaytestWent) != std::string::npos, c.played) << console;
    EXPECT_EQ(iCurLevel, before);
  }
}

// Show switches to the first level with problems and opens its check screen;
// choosing the problem there marks its raise button.
TEST_F(PlaytestCheck, ShowOpensTheCheckScreenOfTheFirstSuchLevel) {
  SpoilLevelFile(5);
  SpoilLevelFile(6);
  ResetMainScreen(3);
  // Return reaches the check screen once the prompt's pass has ended.
  clock_.onPass = [](int pass) {
    if (pass == 1) Push(KeyEvent(SDLK_RETURN));
  };
  const std::string console = PressD({KeyEvent(SDLK_s)});
  clock_.onPass = nullptr;
  EXPECT_EQ(console.find(kPlaytestWent), std::string::npos) << console;
  EXPECT_EQ(iCurLevel, 5);
  EXPECT_EQ(ShownLevel().ulRaiseGate[1], 40u);
  EXPECT_EQ(deleteMark.what, kKindRaise);
  // The sample's level 5 has its first raise button at (15, 0).
  EXPECT_EQ(deleteMark.x, 15);
  EXPECT_EQ(deleteMark.y, 0);
}

// The levels not shown are read for the check and put back: the level shown
// keeps its unsaved edit and its undo step.
TEST_F(PlaytestCheck, CheckOfOtherLevelsLeavesTheShownOneAsItWas) {
  SpoilLevelFile(5);
  ResetMainScreen(3);
  BeginLevelEdit("edit a guard");
  ShownLevel().ulGuardHP[1] = 77;
  ASSERT_TRUE(EndLevelEdit());
  const uint32_t width = ShownLevel().ulWidth, guards = ShownLevel().ulNrGuards;
  PressD({KeyEvent(SDLK_ESCAPE)});
  EXPECT_EQ(ShownLevel().ulWidth, width);
  EXPECT_EQ(ShownLevel().ulNrGuards, guards);
  EXPECT_EQ(ShownLevel().ulGuardHP[1], 77u);
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_STREQ(UndoLevelEdit(), "edit a guard");
  EXPECT_NE(ShownLevel().ulGuardHP[1], 77u);
}

}  // namespace
