// The tools for a whole level through the main screen's real handlers:
// Ctrl+Delete marks every object in the selection and a second one removes
// them as one edit, keeping the last of the kinds a level keeps; Tab shows
// the overview of the level in the corner away from the pointer, with the
// part in view outlined, and a click or drag on it moves the view there.
#include <gtest/gtest.h>

#include <vector>

#include "app/app.h"
#include "level/object_kinds.h"
#include "level/tables.h"
#include "level/writer.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/edit.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"

namespace {

constexpr uint32_t kFloor = 0x04, kOther = 0x2B;
constexpr uint32_t kRed = 0xFF2828;

class ScaleTools : public SampleWorkTest {
 protected:
  // Level 3 of 60 by 40 cells of tile 4, the prince at 0, 0, the lists empty.
  void StartFresh() override {
    ResetMainScreen(3);
    ClearSelection();
    ShowOverview(false);
    Level& level = ShownLevel();
    level.ulWidth = 60;
    level.ulHeight = 40;
    for (uint32_t r = 1; r <= 40; r++) {
      for (uint32_t c = 1; c <= 60; c++) level.ulBack[r][c] = kFloor;
    }
    for (uint32_t* count : {&level.ulNrFront, &level.ulNrChompers, &level.ulNrSpikes, &level.ulNrGates,
                            &level.ulNrRaise, &level.ulNrGuards, &level.ulNrPotions, &level.ulNrLoose}) {
      *count = 0;
    }
    level.ulPrinceX = level.ulPrinceY = 0;
    HistoryReset(ShownOpen());
    ShownOpen().iChanged = 0;
    iZoom = 1;
    iXPosDragOffset = iYPosDragOffset = 0;
    iFitView = 0;
  }
  void TearDown() override {
    ShowOverview(false);
    LevelLoad(3);
  }

  static void Add(uint32_t& count, uint32_t* xs, uint32_t* ys, int x, int y) {
    count++;
    xs[count] = static_cast<uint32_t>(x);
    ys[count] = static_cast<uint32_t>(y);
  }
  static std::vector<unsigned char> Bytes() { return LevelFileImage(ShownLevel()); }
  static void CtrlDelete() {
    PushKey(SDLK_DELETE, KMOD_LCTRL);
    MainPass();
  }
};

// The selection is cells 1 to 10 across and down (map pixels 0 to 159 by 0
// to 239). In it: both gates, the only potion, three guards and a chomper;
// outside it: one guard and a raise button that opens the first gate.
TEST_F(ScaleTools, CtrlDeleteTwiceRemovesTheSelectedObjectsKeepingTheLastOfEachKind) {
  Level& level = ShownLevel();
  Add(level.ulNrGates, level.ulGateX, level.ulGateY, 40, 46);
  Add(level.ulNrGates, level.ulGateX, level.ulGateY, 150, 230);
  Add(level.ulNrPotions, level.ulPotionX, level.ulPotionY, 100, 100);
  for (int x : {20, 60, 130}) Add(level.ulNrGuards, level.ulGuardX, level.ulGuardY, x, 200);
  Add(level.ulNrGuards, level.ulGuardX, level.ulGuardY, 160, 200);
  Add(level.ulNrChompers, level.ulChomperX, level.ulChomperY, 5, 120);
  level.ulNrRaise = 1;
  level.ulRaiseGate[1] = 0;  // opens the first gate
  level.ulRaiseX[1] = 300;
  level.ulRaiseY[1] = 300;
  HistoryReset(ShownOpen());
  Select(1, 1, 10, 10);
  const std::vector<unsigned char> before = Bytes();

  PushMotion(400, 400);
  CtrlDelete();
  EXPECT_EQ(BottomBarNow(), "Ctrl+Delete again to remove 7 objects");
  EXPECT_EQ(Bytes(), before) << "the first one only marks";
  // The red frame just left of the first guard's picture (drawn from 13
  // pixels left of its position), none at the guard outside.
  ShowScreen();
  const int guardY = MapStartY() + 200 - 27 + 5;
  EXPECT_EQ(PixelAt(MapStartX() + 20 - 13 - 1, guardY), kRed);
  EXPECT_NE(PixelAt(MapStartX() + 160 - 13 - 1, guardY), kRed);

  SDL_Event repeat = KeyEvent(SDLK_DELETE, KMOD_LCTRL);
  repeat.key.repeat = 1;
  Push(repeat);
  MainPass();
  EXPECT_EQ(Bytes(), before) << "a held Ctrl+Delete removes nothing";

  CtrlDelete();
  EXPECT_EQ(BottomBarNow(), "Removed 5 objects; the last gate and the last potion stayed");
  EXPECT_EQ(level.ulNrGates, 1u);
  EXPECT_EQ(level.ulGateX[1], 40u);
  EXPECT_EQ(level.ulNrPotions, 1u);
  ASSERT_EQ(level.ulNrGuards, 1u);
  EXPECT_EQ(level.ulGuardX[1], 160u);
  EXPECT_EQ(level.ulNrChompers, 0u);
  EXPECT_EQ(ShownOpen().iChanged, 1);
  ShowScreen();
  EXPECT_NE(PixelAt(MapStartX() + 20 - 13 - 1, guardY), kRed) << "the frames go with the objects";

  ExpectExactUndoRedo("remove the selected objects", before);
}

// The mark holds only while nothing changed: after an edit, or with another
// selection, the next Ctrl+Delete marks again and removes nothing.
TEST_F(ScaleTools, CtrlDeleteMarksAgainAfterAnEditOrAnotherSelection) {
  Level& level = ShownLevel();
  for (int x : {20, 60}) Add(level.ulNrGuards, level.ulGuardX, level.ulGuardY, x, 200);
  HistoryReset(ShownOpen());
  CtrlDelete();
  EXPECT_EQ(BottomBarNow(), "Select cells first: Ctrl + right drag");
  Select(1, 1, 10, 10);
  CtrlDelete();
  iLastBack = static_cast<int>(kOther);
  PushMotion(MapStartX() + 300, MapStartY() + 300);
  PushKey(SDLK_QUOTE);  // an edit: the paste of a tile
  MainPass();
  CtrlDelete();
  EXPECT_EQ(BottomBarNow(), "Ctrl+Delete again to remove 2 objects");
  Select(1, 1, 10, 2);
  CtrlDelete();
  EXPECT_EQ(BottomBarNow(), "Ctrl+Delete again to remove 1 object");
  EXPECT_EQ(level.ulNrGuards, 2u);
  Select(20, 20, 30, 30);
  CtrlDelete();
  EXPECT_EQ(BottomBarNow(), "No object lies in the selection");
}

// The level, 960 by 960 map pixels, fits 176 by 176 units: at interface
// scale 1 each unit is 960 / 176 map pixels. At zoom 1 the map lies at 4,
// 29, so the map area's 705 by 625 pixels show map pixels 0 to 704 and 0 to
// 624: 129 by 114 units of the overview from its top-left.
TEST_F(ScaleTools, TabShowsTheOverviewWithTheViewOutlined) {
  Level& level = ShownLevel();
  for (uint32_t r = 30; r <= 40; r++) {
    for (uint32_t c = 45; c <= 60; c++) level.ulBack[r][c] = kOther;
  }
  Add(level.ulNrGuards, level.ulGuardX, level.ulGuardY, 600, 800);
  ASSERT_EQ(iScale, 1);
  PushMotion(100, 100);
  PushKey(SDLK_TAB);
  MainPass();
  ASSERT_TRUE(OverviewShown());
  const SDL_Rect rect = OverviewRect();
  EXPECT_EQ(rect.x, 709 - 6 - 176) << "at the right, away from the pointer";
  EXPECT_EQ(rect.y, 654 - 6 - 176) << "at the bottom";
  EXPECT_EQ(rect.w, 176);
  EXPECT_EQ(rect.h, 176);
  ShowScreen();
  EXPECT_EQ(PixelAt(rect.x + 128, rect.y + 50), 0xFFDC5Au) << "the view's right edge";
  EXPECT_EQ(PixelAt(rect.x + 50, rect.y + 113), 0xFFDC5Au) << "its bottom edge";
  EXPECT_EQ(PixelAt(rect.x + 131, rect.y + 50), PlainColour(imgback[kFloor]));
  EXPECT_EQ(PixelAt(rect.x + 170, rect.y + 170), PlainColour(imgback[kOther]));
  EXPECT_EQ(PixelAt(rect.x + 110, rect.y + 146), 0xFF50C8u) << "the guard's dot";

  // Made again only after an edit.
  level.ulBack[40][60] = kFloor;
  ShowScreen();
  EXPECT_EQ(PixelAt(rect.x + 175, rect.y + 175), PlainColour(imgback[kOther]));
  BeginLevelEdit("paste a tile");
  level.ulBack[1][1] = kOther;
  EndLevelEdit();
  ShowScreen();
  EXPECT_EQ(PixelAt(rect.x + 175, rect.y + 175), PlainColour(imgback[kFloor]));

  PushKey(SDLK_TAB);
  MainPass();
  EXPECT_FALSE(OverviewShown());
  PushMotion(600, 600);
  PushKey(SDLK_TAB);
  MainPass();
  EXPECT_EQ(OverviewRect().x, 4 + 6) << "at the left, away from the pointer";
  EXPECT_EQ(OverviewRect().y, 29 + 6) << "at the top";
  PushKey(SDLK_ESCAPE);
  MainPass();
  EXPECT_FALSE(OverviewShown()) << "Escape hides it first";
}

// A click on the overview's middle puts the level's middle (map point 482,
// 482 under that unit) in the middle of the map area (356, 341); a drag
// carries the view along, and the map itself is not dragged.
TEST_F(ScaleTools, AClickOrDragOnTheOverviewMovesTheView) {
  PushMotion(100, 100);
  PushKey(SDLK_TAB);
  MainPass();
  const SDL_Rect rect = OverviewRect();
  PushMotion(rect.x + 88, rect.y + 88);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  MainPass();
  EXPECT_EQ(MapStartX(), 356 - 482);
  EXPECT_EQ(MapStartY(), 341 - 482);
  EXPECT_EQ(iDraggingMap, 0);
  // Unit 20 across is map pixel 41 * 960 / 352 = 111, unit 100 down 548;
  // the map goes only as far as its left edge (4) lets it.
  PushMotion(rect.x + 20, rect.y + 100);
  MainPass();
  EXPECT_EQ(MapStartX(), 4);
  EXPECT_EQ(MapStartY(), 341 - 548);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  MainPass();
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(UndoName(ShownOpen()), nullptr);
  EXPECT_TRUE(OverviewShown());
}

}  // namespace
