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
#include "level/region.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"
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
    ShownLevel().ulRaiseGate[1] = 9;
    ShownLevel().ulGuardDir[1] = 5;
    ASSERT_EQ(CheckLevel(ShownLevel()).size(), 2u);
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
    const int x = MapValue(ObjectX(ShownLevel(), object)), y = MapValue(ObjectY(ShownLevel(), object));
    EXPECT_EQ(deleteMark.what, c.kind);
    EXPECT_EQ(deleteMark.x, x);
    EXPECT_EQ(deleteMark.y, y);
    EXPECT_EQ(PointerMapX(), x);
    EXPECT_EQ(PointerMapY(), y);
    EXPECT_TRUE(InArea(kMapAreaLeft, kMapAreaTop, kMapAreaRight, kMapAreaBottom));
    EXPECT_EQ(ShownOpen().iChanged, 0);
  }
}

// The choice counts as the first press of Delete: the next one removes the
// marked guard, and the level's problems are one fewer.
TEST_F(LevelCheckScreen, NextDeleteRemovesTheChosenObject) {
  const uint32_t guards = ShownLevel().ulNrGuards;
  const uint32_t secondGuardX = ShownLevel().ulGuardX[2];
  CheckWith({KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN)});
  Push(KeyEvent(SDLK_DELETE));
  MainPass();
  EXPECT_EQ(ShownLevel().ulNrGuards, guards - 1);
  EXPECT_EQ(ShownLevel().ulGuardX[1], secondGuardX);
  ASSERT_EQ(CheckLevel(ShownLevel()).size(), 1u);
  EXPECT_EQ(CheckLevel(ShownLevel())[0].kind, kProblemNoGate);
}

TEST_F(LevelCheckScreen, ClosingLeavesTheMapAsItWas) {
  const SDL_Event closers[] = {KeyEvent(SDLK_ESCAPE), KeyEvent(SDLK_k), PadUpEvent(SDL_CONTROLLER_BUTTON_B)};
  for (const SDL_Event& closer : closers) {
    StartFresh();
    CheckWith({KeyEvent(SDLK_DOWN), closer, KeyEvent(SDLK_RETURN)});
    EXPECT_EQ(deleteMark.x, -1);
    EXPECT_EQ(deleteMark.y, -1);
    EXPECT_EQ(iXPosDragOffset, 0);
    EXPECT_EQ(iYPosDragOffset, 0);
  }
}

// An object far outside the level, where the map's edges alone would keep
// it out of sight, is brought into view when chosen, from the view as it
// was and from Home's, with the pointer on it; Delete then removes it.
TEST_F(LevelCheckScreen, ChoosingAnObjectOutsideTheLevelBringsItIntoView) {
  const struct {
    const char* what;
    bool home;
    int x, y;
  } cases[] = {
      {"right of the level", false, 16 * 300, 30},
      {"above and left of the level", false, -900, -700},
      {"right of the level, from Home's view", true, 16 * 300, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    ShownLevel().ulRaiseGate[1] = 0;
    ShownLevel().ulGuardDir[1] = 0;
    ShownLevel().ulRaiseX[1] = Stored(c.x);
    ShownLevel().ulRaiseY[1] = Stored(c.y);
    ASSERT_EQ(CheckLevel(ShownLevel()).size(), 1u);
    if (c.home) {
      Push(KeyEvent(SDLK_HOME));
      MainPass();
    }
    CheckWith({KeyEvent(SDLK_RETURN)});
    const int screenX = MapStartX() + c.x * iZoom, screenY = MapStartY() + c.y * iZoom;
    EXPECT_GE(screenX, kMapAreaLeft);
    EXPECT_LE(screenX, kMapAreaRight);
    EXPECT_GE(screenY, kMapAreaTop);
    EXPECT_LE(screenY, kMapAreaBottom);
    EXPECT_EQ(PointerMapX(), c.x);
    EXPECT_EQ(PointerMapY(), c.y);
    const uint32_t raises = ShownLevel().ulNrRaise;
    Push(KeyEvent(SDLK_DELETE));
    MainPass();
    EXPECT_EQ(ShownLevel().ulNrRaise, raises - 1);
  }
}

// Many problems: the wheel scrolls the list, so that a click on the first
// row shown chooses a later problem.
TEST_F(LevelCheckScreen, WheelScrollsTheList) {
  ShownLevel().ulNrGuards = 30;
  for (uint32_t i = 1; i <= ShownLevel().ulNrGuards; i++) {
    ShownLevel().ulGuardX[i] = 16 * ((i - 1) % ShownLevel().ulWidth) + 5;
    ShownLevel().ulGuardY[i] = 24 + 18;
    ShownLevel().ulGuardDir[i] = 5;
  }
  const std::vector<LevelProblem> problems = CheckLevel(ShownLevel());
  ASSERT_EQ(problems.size(), 31u);
  CheckWith({WheelEvent(-1), WheelEvent(-1), MotionEvent(200, 46 + 10),
             ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});
  // Each step of the wheel moves three rows: row 7 (guard 6) is on top.
  const LevelProblem& chosen = problems[6];
  EXPECT_EQ(chosen.object.index, 6u);
  EXPECT_EQ(deleteMark.what, kKindGuard);
  EXPECT_EQ(deleteMark.x, chosen.x);
  EXPECT_EQ(deleteMark.y, chosen.y);
}

}  // namespace

namespace {

// The editor's own edits and the problems they could make: the bottom bar
// says which, and V keeps an object inside when its new value snaps it
// elsewhere.
class EditProblems : public SampleWorkTest {
 protected:
  // A level of 3 by 2 cells: gate 0 in column 1, gate 1 in column 3, raise
  // button 1 in column 1 opening gate 1.
  void StartFresh() override {
    ResetMainScreen(3);
    ShownLevel().ulWidth = 3;
    ShownLevel().ulHeight = 2;
    ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions = ShownLevel().ulNrLoose = 1;
    for (int k = kKindFront; k <= kAllKinds; k++) {
      const ObjectRef object = {k, !IsListKind(k) ? 0u : 1u};
      SnapObject(ShownLevel(), object, 8, 12, reinterpret_cast<int*>(&ObjectX(ShownLevel(), object)), reinterpret_cast<int*>(&ObjectY(ShownLevel(), object)));
    }
    ShownLevel().ulNrGates = 2;
    ShownLevel().ulGateX[2] = 2 * 16 + 6;
    ShownLevel().ulGateY[2] = 22;
    ShownLevel().ulNrRaise = 1;
    ShownLevel().ulRaiseGate[1] = 1;
    ASSERT_TRUE(CheckLevel(ShownLevel()).empty()) << CheckLevel(ShownLevel())[0].text;
  }
  TestClock clock_;
};

TEST_F(EditProblems, ResizeThatDropsAGateSaysWhichRaiseButtonsLostIt) {
  Push({KeyEvent(SDLK_r), KeyEvent(SDLK_LEFT), KeyEvent(SDLK_RETURN)});
  MainPass();
  ASSERT_EQ(ShownLevel().ulNrGates, 1u);
  EXPECT_STREQ(StatusText(),
               "Level is now 2 \xD7 2; raise button 1 lost its gate; removed a gate - raise button 1 at 15, 24 "
               "opens gate 1; the level has 1 gate.");
}

// Down to one cell: a raise button at the place of the level's bottom pixel
// (x -1, y 48, past the level's cells) goes with the bottom row, as do
// raise button 1 and gate 1; the bar names them, and no object is left
// outside the level.
TEST_F(EditProblems, ResizeToOneCellLeavesNoObjectOutside) {
  ShownLevel().ulNrRaise = 2;
  ShownLevel().ulRaiseGate[2] = 0;
  ShownLevel().ulRaiseX[2] = Stored(-1);
  ShownLevel().ulRaiseY[2] = 48;
  ASSERT_TRUE(CheckLevel(ShownLevel()).empty()) << CheckLevel(ShownLevel())[0].text;
  Push({KeyEvent(SDLK_r), KeyEvent(SDLK_LEFT), KeyEvent(SDLK_LEFT), KeyEvent(SDLK_UP), KeyEvent(SDLK_RETURN)});
  MainPass();
  ASSERT_EQ(ShownLevel().ulWidth, 1u);
  ASSERT_EQ(ShownLevel().ulHeight, 1u);
  EXPECT_EQ(ShownLevel().ulNrGates, 1u);
  EXPECT_EQ(ShownLevel().ulNrRaise, 0u);
  for (const LevelProblem& problem : CheckLevel(ShownLevel())) {
    EXPECT_NE(problem.kind, kProblemOutside) << problem.text;
  }
  ASSERT_NE(StatusText(), nullptr);
  EXPECT_STREQ(StatusText(),
               "Level is now 1 \xD7 1; moved inside a decoration and spikes; removed a gate and 2 raise buttons");
}

TEST_F(EditProblems, DeletingTheLastGateSaysTheRaiseButtonNamesNoGate) {
  iXPos = MapStartX() + ShownLevel().ulGateX[2] * iZoom;
  iYPos = MapStartY() + ShownLevel().ulGateY[2] * iZoom;
  Push({KeyEvent(SDLK_DELETE), KeyEvent(SDLK_DELETE)});
  MainPass();
  ASSERT_EQ(ShownLevel().ulNrGates, 1u);
  EXPECT_STREQ(StatusText(), "Deleted a gate - raise button 1 at 15, 24 opens gate 1; the level has 1 gate.");
}

TEST_F(EditProblems, AnEditThatMakesNoProblemSaysOnlyWhatItDid) {
  iXPos = MapStartX() + ShownLevel().ulGateX[1] * iZoom;
  iYPos = MapStartY() + ShownLevel().ulGateY[1] * iZoom;
  Push({KeyEvent(SDLK_DELETE), KeyEvent(SDLK_DELETE)});
  MainPass();
  ASSERT_EQ(ShownLevel().ulNrGates, 1u);
  EXPECT_EQ(ShownLevel().ulRaiseGate[1], 0u);
  EXPECT_STREQ(StatusText(), "Deleted a gate");
}

// A raise button pasted without its gate keeps its number, which names no
// gate once the level has one gate only: the bar says so after the paste.
TEST_F(EditProblems, PasteOfARaiseButtonWithoutItsGateSaysItNamesNoGate) {
  ASSERT_TRUE(RegionCopy(ShownLevel(), {2, 1, 2, 3}));
  const int held = RegionObjects();  // the raise button among them, no gate
  ShownLevel().ulNrGates = 1;
  ASSERT_EQ(CheckLevel(ShownLevel()).size(), 1u);
  PushMotion(MapStartX() + 8 * iZoom, MapStartY() + 12 * iZoom);
  MainPass();
  ASSERT_EQ(iHoverRow, 1);
  // The first Ctrl+V lifts the copy at the pointer, the second puts it down.
  Push(KeyEvent(SDLK_v, KMOD_LCTRL));
  MainPass();
  Push(KeyEvent(SDLK_v, KMOD_LCTRL));
  MainPass();
  ASSERT_EQ(ShownLevel().ulNrRaise, 2u);
  EXPECT_EQ(std::string(StatusText()), "Pasted 3 \xD7 1 cells and " + std::to_string(held) +
                                           " objects - raise button 2 at 15, 0 opens gate 1; the level has 1 gate.");
}

// A potion of type 0 at the top edge (y -6) sits 4 pixels too high for type
// 3; V to type 3 puts it at the snapped place of the nearest pixel inside.
TEST_F(EditProblems, VKeepsAnObjectInsideWhenItsNewValueSnapsElsewhere) {
  ShownLevel().ulPotionType[1] = 0;
  ShownLevel().ulPotionY[1] = Stored(-6);
  ASSERT_TRUE(CheckLevel(ShownLevel()).empty()) << CheckLevel(ShownLevel())[0].text;
  const ObjectRef potion = {kKindPotion, 1};
  ASSERT_EQ(EditObjectValues(potion), 18);
  iFront1801 = 3;
  iOnTile = 18;
  ChangeFrontAction("select");
  EndObjectEdit();
  EXPECT_EQ(ShownLevel().ulPotionType[1], 3u);
  EXPECT_EQ(MapValue(ShownLevel().ulPotionY[1]), -2);
  EXPECT_TRUE(CheckLevel(ShownLevel()).empty()) << CheckLevel(ShownLevel())[0].text;
}

}  // namespace
