// The region bindings and the level size screen through the main screen's
// real handlers: selecting with Ctrl + right, copy in one level and paste in
// another by the keys, and the level size screen's keys, buttons and cancel.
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
#include "screen/selection.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

class RegionBindings : public SampleWorkTest {
 protected:
  // The state every test starts from, also for each case of a table.
  void StartFresh() override {
    ResetMainScreen(3);
    ClearSelection();
  }
  void TearDown() override { FollowModifiers(ModsEvent(KMOD_NONE)); }

  // Moves the pointer and runs a pass, so that the hovered cell is known.
  static void PointAt(int x, int y) {
    PushMotion(x, y);
    MainPass();
  }
  // The middle of cell (row, column) on the screen.
  static int CellX(int column) { return MapStartX() + (2 * column - 1) * 8 * iZoom; }
  static int CellY(int row) { return MapStartY() + (2 * row - 1) * 12 * iZoom; }

  // Ctrl pressed, a right press at the pointer, motions through the given
  // points and the release at the last, then Ctrl let go.
  static void CtrlRightDrag(const std::vector<SDL_Point>& through) {
    PushMods(KMOD_LCTRL);
    Push(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    for (const SDL_Point& p : through) Push(MotionEvent(p.x, p.y));
    Push({ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), ModsEvent(KMOD_NONE)});
    MainPass();
  }

  TestClock clock_;
};

void ExpectRect(const CellRect& rect, int row1, int column1, int row2, int column2) {
  EXPECT_EQ(rect.row1, row1);
  EXPECT_EQ(rect.column1, column1);
  EXPECT_EQ(rect.row2, row2);
  EXPECT_EQ(rect.column2, column2);
}

// Every position of the eight lists, in list order.
std::vector<std::pair<int, int>> ObjectPositions() {
  struct List {
    const uint32_t* count;
    const uint32_t* x;
    const uint32_t* y;
  };
  const List lists[] = {{&ShownLevel().ulNrFront, ShownLevel().ulFrontX, ShownLevel().ulFrontY},     {&ShownLevel().ulNrChompers, ShownLevel().ulChomperX, ShownLevel().ulChomperY},
                        {&ShownLevel().ulNrSpikes, ShownLevel().ulSpikeX, ShownLevel().ulSpikeY},    {&ShownLevel().ulNrGates, ShownLevel().ulGateX, ShownLevel().ulGateY},
                        {&ShownLevel().ulNrRaise, ShownLevel().ulRaiseX, ShownLevel().ulRaiseY},     {&ShownLevel().ulNrGuards, ShownLevel().ulGuardX, ShownLevel().ulGuardY},
                        {&ShownLevel().ulNrPotions, ShownLevel().ulPotionX, ShownLevel().ulPotionY}, {&ShownLevel().ulNrLoose, ShownLevel().ulLooseX, ShownLevel().ulLooseY}};
  std::vector<std::pair<int, int>> all;
  for (const List& list : lists) {
    for (uint32_t i = 1; i <= *list.count; i++) {
      all.emplace_back(static_cast<int16_t>(list.x[i]), static_cast<int16_t>(list.y[i]));
    }
  }
  return all;
}

}  // namespace

// Ctrl + right drag selects between the pressed and the released cell, in
// either direction and clipped to the level, and outlines it; a Ctrl + right
// click clears it. Neither drags the map nor opens the object editor (whose
// closing sound the c pushed after would play).
TEST_F(RegionBindings, CtrlRightDragSelectsAndCtrlRightClickClears) {
  ShownLevel().ulWidth = 5;
  ShownLevel().ulHeight = 4;
  PointAt(CellX(2), CellY(1));
  const int dragX = iXPosDragOffset, dragY = iYPosDragOffset;
  CtrlRightDrag({{CellX(3), CellY(2)}, {CellX(4), CellY(3)}});
  ExpectRect(Selection(), 1, 2, 3, 4);
  const int left = MapStartX() + 16 * iZoom, top = MapStartY();
  EXPECT_EQ(PixelAt(left, top), 0xFFEC78u) << "the outline's light line at its corner";
  EXPECT_EQ(PixelAt(left + 2, top + 2), 0x281808u) << "and the dark one inside it";

  CtrlRightDrag({{CellX(1), CellY(2)}});  // from (3, 4) back to (2, 1)
  ExpectRect(Selection(), 2, 1, 3, 4);
  PointAt(CellX(3), CellY(2));
  CtrlRightDrag({{700, 640}});  // beyond the level's right and bottom edges
  ExpectRect(Selection(), 2, 3, 4, 5);
  EXPECT_STREQ(StatusText(), "Selected 3 \xD7 3 cells");

  // A trembling click: the pointer never leaves the pressed cell.
  PointAt(CellX(3), CellY(2));
  CtrlRightDrag({{CellX(3) + 5, CellY(2) - 5}, {CellX(3), CellY(2)}});
  EXPECT_TRUE(RectEmpty(Selection()));
  EXPECT_NE(PixelAt(left, top), 0xFFEC78u);
  EXPECT_EQ(iXPosDragOffset, dragX);
  EXPECT_EQ(iYPosDragOffset, dragY);
  PushKey(SDLK_c);
  MainPass();
  EXPECT_EQ(SoundsPlayed(), 0) << "no object editor opened";
  EXPECT_EQ(ShownOpen().iChanged, 0);

  // Ctrl pressed only before the release still never opens the editor.
  Push(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
  MainPass();
  Push({ModsEvent(KMOD_RCTRL), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), ModsEvent(KMOD_NONE),
        KeyEvent(SDLK_c)});
  MainPass();
  EXPECT_EQ(SoundsPlayed(), 0);
}

// Copy in level 3, switch to level 4 with the = key, paste there: the cells
// and every object of the region arrive, as one edit, and the pasted
// rectangle becomes the selection.
TEST_F(RegionBindings, CopyInOneLevelSwitchAndPasteInAnother) {
  // The first guard is moved into the region's first cell.
  PointAt(300, 300);
  const int row = iHoverRow, column = iHoverColumn;
  ShownLevel().ulGuardX[1] = static_cast<uint32_t>((column - 1) * 16 + 3);
  ShownLevel().ulGuardY[1] = static_cast<uint32_t>((row - 1) * 24 + 20);
  CtrlRightDrag({{300 + 2 * 64, 300 + 96}});
  ExpectRect(Selection(), row, column, row + 1, column + 2);
  std::vector<uint32_t> cells;
  for (int r = row; r <= row + 1; r++)
    for (int c = column; c <= column + 2; c++) cells.push_back(ShownLevel().ulBack[r][c]);
  std::vector<std::pair<int, int>> held;  // relative to the region's top-left pixel
  const int x0 = (column - 1) * 16, y0 = (row - 1) * 24;
  for (auto [x, y] : ObjectPositions()) {
    if (x >= x0 && x < x0 + 48 && y >= y0 && y < y0 + 48) held.emplace_back(x - x0, y - y0);
  }
  ASSERT_FALSE(held.empty()) << "the region holds objects";
  Push({KeyEvent(SDLK_c, KMOD_LCTRL), KeyEvent(SDLK_EQUALS)});
  MainPass();
  ASSERT_EQ(iCurLevel, 4);
  EXPECT_EQ(ShownOpen().iChanged, 0) << "a copy changes nothing";

  const std::vector<std::pair<int, int>> before = ObjectPositions();
  PointAt(200, 100);
  const int at = iHoverRow, atColumn = iHoverColumn;
  ASSERT_NE(at, 0);
  ASSERT_LE(atColumn + 2, static_cast<int>(ShownLevel().ulWidth)) << "the region fits";
  ASSERT_LE(at + 1, static_cast<int>(ShownLevel().ulHeight)) << "the region fits";
  PushKey(SDLK_v, KMOD_RCTRL);
  MainPass();
  EXPECT_EQ(ShownOpen().iChanged, 0) << "the copy floats until it is put down";
  PushKey(SDLK_RETURN);
  MainPass();
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_STREQ(UndoName(ShownOpen()), "paste a region");
  ExpectRect(Selection(), at, atColumn, at + 1, atColumn + 2);
  std::vector<uint32_t> pasted;
  for (int r = at; r <= at + 1; r++)
    for (int c = atColumn; c <= atColumn + 2; c++) pasted.push_back(ShownLevel().ulBack[r][c]);
  EXPECT_EQ(pasted, cells);
  const std::vector<std::pair<int, int>> after = ObjectPositions();
  EXPECT_EQ(after.size(), before.size() + held.size());
  const int dx = (atColumn - 1) * 16, dy = (at - 1) * 24;
  for (auto [x, y] : held) {
    EXPECT_NE(std::find(after.begin(), after.end(), std::make_pair(x + dx, y + dy)), after.end())
        << "an object pasted at " << x + dx << ", " << y + dy;
  }
  const std::string told = "Pasted 3 \xD7 2 cells and " + std::to_string(held.size()) +
                           (held.size() == 1 ? " object" : " objects");
  EXPECT_STREQ(StatusText(), told.c_str());
}

// Copy and cut without a selection, and paste with an empty clipboard or
// over no cell, change nothing and say why.
TEST_F(RegionBindings, NothingSelectedOrHeld) {
  const std::vector<unsigned char> level = LevelFileImage(ShownLevel());
  PointAt(300, 300);
  const struct {
    SDL_Keycode key;
    const char* told;
  } kCases[] = {
      {SDLK_c, "Select cells first: Ctrl + right drag"},
      {SDLK_x, "Select cells first: Ctrl + right drag"},
  };
  for (const auto& c : kCases) {
    PushKey(c.key, KMOD_LCTRL);
    MainPass();
    EXPECT_STREQ(StatusText(), c.told);
  }
  if (!RegionHeld()) {
    PushKey(SDLK_v, KMOD_LCTRL);
    MainPass();
    EXPECT_STREQ(StatusText(), "Nothing to paste: copy cells with Ctrl+C first");
  }
  EXPECT_EQ(LevelFileImage(ShownLevel()), level);
  CtrlRightDrag({{364, 300}});
  PushKey(SDLK_c, KMOD_LCTRL);
  MainPass();
  // Over no cell: a level of one cell, the pointer far from it.
  ShownLevel().ulWidth = ShownLevel().ulHeight = 1;
  const std::vector<unsigned char> small = LevelFileImage(ShownLevel());
  PointAt(10, 400);
  ASSERT_EQ(iHoverRow, 0);
  PushKey(SDLK_v, KMOD_LCTRL);  // the copy floats
  PushKey(SDLK_v, KMOD_LCTRL);  // and would go down at once
  MainPass();
  EXPECT_STREQ(StatusText(), "Point at the cell to paste at");
  EXPECT_EQ(LevelFileImage(ShownLevel()), small);
  EXPECT_EQ(ShownOpen().iChanged, 0);
}

// ---- The level size screen -------------------------------------------------

// Each way in and out of the screen, from level 3 opened by R: the size and
// the prince's start after it, and whether it was one edit.
TEST_F(RegionBindings, LevelSizeKeysButtonsAndCancel) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;  // after R
    int width, height, princeX, princeY;  // changes
  };
  const SDL_Event ret = KeyEvent(SDLK_RETURN);
  const SDL_Event click[] = {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                             ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)};
  const std::vector<SDL_Event> onOK = {MotionEvent(600, 650), click[0], click[1]};
  auto with = [](std::vector<SDL_Event> a, const std::vector<SDL_Event>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case kCases[] = {
      {"Right", {KeyEvent(SDLK_RIGHT), ret}, 1, 0, 0, 0},
      {"Left", {KeyEvent(SDLK_LEFT), ret}, -1, 0, 0, 0},
      {"Down", {KeyEvent(SDLK_DOWN), ret}, 0, 1, 0, 0},
      {"Up", {KeyEvent(SDLK_UP), KeyEvent(SDLK_KP_ENTER)}, 0, -1, 0, 0},
      {"Shift+Right", {KeyEvent(SDLK_RIGHT, KMOD_LSHIFT), ret}, 1, 0, 16, 0},
      {"Shift+Left", {KeyEvent(SDLK_LEFT, KMOD_RSHIFT), ret}, -1, 0, -16, 0},
      {"Shift+Down", {KeyEvent(SDLK_DOWN, KMOD_LSHIFT), ret}, 0, 1, 0, 24},
      {"Shift+Up twice", {KeyEvent(SDLK_UP, KMOD_LSHIFT), KeyEvent(SDLK_UP, KMOD_LSHIFT), ret},
       0, -2, 0, -48},
      {"add and remove", {KeyEvent(SDLK_RIGHT), KeyEvent(SDLK_LEFT), ret}, 0, 0, 0, 0},
      {"Escape", {KeyEvent(SDLK_RIGHT), KeyEvent(SDLK_ESCAPE)}, 0, 0, 0, 0},
      {"c", {KeyEvent(SDLK_DOWN), KeyEvent(SDLK_c)}, 0, 0, 0, 0},
      {"d-pad and A",
       {PadUpEvent(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), PadUpEvent(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
        PadUpEvent(SDL_CONTROLLER_BUTTON_DPAD_DOWN), PadUpEvent(SDL_CONTROLLER_BUTTON_A)},
       1, 2, 0, 0},
      {"B", {PadUpEvent(SDL_CONTROLLER_BUTTON_DPAD_LEFT), PadUpEvent(SDL_CONTROLLER_BUTTON_B)}, 0, 0, 0, 0},
      {"left edge + and OK", with({MotionEvent(311, 130), click[0], click[1]}, onOK), 1, 0, 16, 0},
      {"top edge - and right edge + and OK",
       with({MotionEvent(296, 180), click[0], click[1], MotionEvent(396, 130), click[0], click[1]}, onOK),
       1, -1, 0, -24},
      {"bottom edge + and the close strip",
       {MotionEvent(396, 180), click[0], click[1], MotionEvent(690, 300), click[0], click[1]}, 0, 0, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    const int width = static_cast<int>(ShownLevel().ulWidth), height = static_cast<int>(ShownLevel().ulHeight);
    const uint32_t princeX = ShownLevel().ulPrinceX, princeY = ShownLevel().ulPrinceY;
    const std::vector<unsigned char> before = LevelFileImage(ShownLevel());
    PushKey(SDLK_r);
    Push(c.events);
    {
      Closer closer(SDLK_ESCAPE);
      MainPass();
      EXPECT_FALSE(closer.fired()) << "the screen closed by itself";
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_EQ(static_cast<int>(ShownLevel().ulWidth), width + c.width);
    EXPECT_EQ(static_cast<int>(ShownLevel().ulHeight), height + c.height);
    EXPECT_EQ(static_cast<int>(ShownLevel().ulPrinceX), static_cast<int>(princeX) + c.princeX);
    EXPECT_EQ(static_cast<int>(ShownLevel().ulPrinceY), static_cast<int>(princeY) + c.princeY);
    const bool changed = c.width != 0 || c.height != 0;
    EXPECT_EQ(ShownOpen().iChanged, changed ? 1 : 0);
    if (!changed) {
      EXPECT_EQ(LevelFileImage(ShownLevel()), before);
      continue;
    }
    EXPECT_STREQ(UndoName(ShownOpen()), "resize the level");
    const std::string told = "Level is now " + std::to_string(ShownLevel().ulWidth) + " \xD7 " + std::to_string(ShownLevel().ulHeight);
    // A change that only adds cells removes nothing; one that removes cells
    // may go on to name the objects that went with them.
    const std::string said = StatusText();
    if (c.width >= 0 && c.height >= 0) {
      EXPECT_EQ(said, told);
    } else {
      EXPECT_EQ(said.substr(0, told.size()), told);
      if (said.size() > told.size()) {
        EXPECT_EQ(said.substr(told.size(), 2), "; ");
      }
    }
  }
}

// The sides stay within 1 and 255: a step past a limit is refused, so that
// the change applied holds only the allowed steps.
TEST_F(RegionBindings, LevelSizeLimits) {
  const struct {
    uint32_t width, height;
    std::vector<SDL_Event> events;
    uint32_t widthAfter, heightAfter;
  } kCases[] = {
      {1, 1, {KeyEvent(SDLK_LEFT), KeyEvent(SDLK_UP, KMOD_LSHIFT), KeyEvent(SDLK_RETURN)}, 1, 1},
      {2, 1, {KeyEvent(SDLK_LEFT), KeyEvent(SDLK_LEFT, KMOD_LSHIFT), KeyEvent(SDLK_RETURN)}, 1, 1},
      {255, 254,
       {KeyEvent(SDLK_RIGHT), KeyEvent(SDLK_DOWN), KeyEvent(SDLK_DOWN, KMOD_LSHIFT), KeyEvent(SDLK_RETURN)},
       255, 255},
  };
  for (const auto& c : kCases) {
    StartFresh();
    ShownLevel().ulWidth = c.width;
    ShownLevel().ulHeight = c.height;
    Push(c.events);
    LevelSize();
    EXPECT_EQ(ShownLevel().ulWidth, c.widthAfter) << c.width << " by " << c.height;
    EXPECT_EQ(ShownLevel().ulHeight, c.heightAfter) << c.width << " by " << c.height;
  }
}

// While the size differs, the screen tells how many objects would fall
// outside: removed, or (the last of a kind the level keeps) moved inside.
TEST_F(RegionBindings, LevelSizeTellsWhatWouldFallOutside) {
  ShownLevel().ulWidth = 3;
  ShownLevel().ulHeight = 2;
  ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrLoose = 0;
  ShownLevel().ulNrGuards = 2;
  ShownLevel().ulGuardX[1] = 40;  // column 3
  ShownLevel().ulGuardX[2] = 5;   // column 1
  ShownLevel().ulGuardY[1] = ShownLevel().ulGuardY[2] = 10;
  ShownLevel().ulNrPotions = 1;
  ShownLevel().ulPotionX[1] = 36;  // column 3, the only potion
  ShownLevel().ulPotionY[1] = 30;
  std::vector<std::string> shown;
  clock_.onPass = [&shown](int) { shown.push_back(arText[1]); };
  Push({KeyEvent(SDLK_LEFT)});
  Push(KeyEvent(SDLK_RIGHT));
  Push(KeyEvent(SDLK_ESCAPE));
  LevelSize();
  clock_.onPass = nullptr;
  ASSERT_FALSE(shown.empty());
  // All events are handled in the first pass: the text drawn last is after
  // Right, when the size is as it was.
  EXPECT_EQ(shown[0], "");
  Push({KeyEvent(SDLK_LEFT), KeyEvent(SDLK_ESCAPE)});
  clock_.onPass = [&shown](int) { shown.push_back(arText[1]); };
  LevelSize();
  clock_.onPass = nullptr;
  EXPECT_EQ(shown.back(), "Objects that would fall outside: 1 removed, 1 moved inside.");
  EXPECT_EQ(ShownLevel().ulWidth, 3u);
  EXPECT_EQ(ShownLevel().ulNrGuards, 2u);
  EXPECT_EQ(ShownOpen().iChanged, 0);
}
