// The level check screen (K) through the main screen's real handlers: it
// lists the level's problems in the check's order, Return, a click or pad A
// on one brings it into view with its object marked and the pointer on it
// (Delete then removes it), the arrows, the wheel and the pad move through
// the list, and Escape, K and pad B leave the map as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"
#include "support/testenv.h"

namespace {

class LevelCheckScreen : public SampleWorkTest {
 protected:
  // Sample level 3 with two problems: raise button 1 names a gate past the
  // list, and guard 1 faces a direction the editor does not have.
  void StartFresh() override {
    ResetMainScreen(3);
    ulRaiseGate[1] = 9;
    ulGuardDir[1] = 5;
    ASSERT_EQ(CheckLevel().size(), 2u);
  }

  // K, then the check screen's events, handled in one pass of the main loop.
  static void CheckWith(const std::vector<SDL_Event>& events) {
    Push(KeyEvent(SDLK_k));
    Push(events);
    MainPass();
  }

  // The map point under the pointer.
  static int PointerMapX() { return (iXPos - MapStartX()) / iZoom; }
  static int PointerMapY() { return (iYPos - MapStartY()) / iZoom; }

  TestClock clock_;
};

TEST_F(LevelCheckScreen, ChoosingAProblemMarksItsObjectUnderThePointer) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    int kind;
    uint32_t index;
  };
  // Rows are 26 layout units high from 46; the window is at scale 1.
  const Case cases[] = {
      {"Return on the first", {KeyEvent(SDLK_RETURN)}, kKindRaise, 1},
      {"Down, Return", {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN)}, kKindGuard, 1},
      {"Down past the end stays on the last", {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN)},
       kKindGuard, 1},
      {"pad down, A", {PadUpEvent(SDL_CONTROLLER_BUTTON_DPAD_DOWN), PadUpEvent(SDL_CONTROLLER_BUTTON_A)},
       kKindGuard, 1},
      {"a click on the second row",
       {MotionEvent(200, 46 + 26 + 10), ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
        ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)},
       kKindGuard, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFresh();
    CheckWith(c.events);
    const ObjectRef object = {c.kind, c.index};
    const int x = MapValue(ObjectX(object)), y = MapValue(ObjectY(object));
    EXPECT_EQ(iDelWhat, c.kind);
    EXPECT_EQ(iDelX, x);
    EXPECT_EQ(iDelY, y);
    EXPECT_EQ(PointerMapX(), x);
    EXPECT_EQ(PointerMapY(), y);
    EXPECT_TRUE(InArea(kMapAreaLeft, kMapAreaTop, kMapAreaRight, kMapAreaBottom));
    EXPECT_EQ(iChanged, 0);
  }
}

// The choice counts as the first press of Delete: the next one removes the
// marked guard, and the level's problems are one fewer.
TEST_F(LevelCheckScreen, NextDeleteRemovesTheChosenObject) {
  const uint32_t guards = ulNrGuards;
  const uint32_t secondGuardX = ulGuardX[2];
  CheckWith({KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN)});
  Push(KeyEvent(SDLK_DELETE));
  MainPass();
  EXPECT_EQ(ulNrGuards, guards - 1);
  EXPECT_EQ(ulGuardX[1], secondGuardX);
  ASSERT_EQ(CheckLevel().size(), 1u);
  EXPECT_EQ(CheckLevel()[0].kind, kProblemNoGate);
}

TEST_F(LevelCheckScreen, ClosingLeavesTheMapAsItWas) {
  const SDL_Event closers[] = {KeyEvent(SDLK_ESCAPE), KeyEvent(SDLK_k), PadUpEvent(SDL_CONTROLLER_BUTTON_B)};
  for (const SDL_Event& closer : closers) {
    StartFresh();
    CheckWith({KeyEvent(SDLK_DOWN), closer, KeyEvent(SDLK_RETURN)});
    EXPECT_EQ(iDelX, -1);
    EXPECT_EQ(iDelY, -1);
    EXPECT_EQ(iXPosDragOffset, 0);
    EXPECT_EQ(iYPosDragOffset, 0);
  }
}

// Many problems: the wheel scrolls the list, so that a click on the first
// row shown chooses a later problem.
TEST_F(LevelCheckScreen, WheelScrollsTheList) {
  ulNrGuards = 30;
  for (uint32_t i = 1; i <= ulNrGuards; i++) {
    ulGuardX[i] = 16 * ((i - 1) % ulWidth) + 5;
    ulGuardY[i] = 24 + 18;
    ulGuardDir[i] = 5;
  }
  const std::vector<LevelProblem> problems = CheckLevel();
  ASSERT_EQ(problems.size(), 31u);
  CheckWith({WheelEvent(-1), WheelEvent(-1), MotionEvent(200, 46 + 10),
             ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});
  // Each step of the wheel moves three rows: row 7 (guard 6) is on top.
  const LevelProblem& chosen = problems[6];
  EXPECT_EQ(chosen.object.index, 6u);
  EXPECT_EQ(iDelWhat, kKindGuard);
  EXPECT_EQ(iDelX, chosen.x);
  EXPECT_EQ(iDelY, chosen.y);
}

}  // namespace
