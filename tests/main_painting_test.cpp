// The main screen's painting tools, driven by real SDL events through passes
// of the main loop: strokes (Shift + left drag), straight lines (the same
// after L), fills (Ctrl + left click), rectangles (Ctrl + Shift + left drag),
// the replace of a tile everywhere (Ctrl+R) and the pick of the paste tile
// (P), each one edit and each kept inside the selection while there is one,
// and the drags that still move the map. The level is 8 by 5
// cells at zoom 4, so it lies against the map's right and bottom edges with
// map area left of and above it that is outside the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "level/grid.h"
#include "level/snap.h"
#include "level/writer.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/delete_mark.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/level_picture.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

using Picture = LevelPicture;

constexpr int kZoom = 4;
const Picture kBlank = {"00000000", "00000000", "00000000", "00000000", "00000000"};

struct Cell {
  int row, column;
};

// The screen point at the middle of a cell (also of one beyond the level).
int CellX(int column) { return MapStartX() + (column - 1) * kCellWidth * kZoom + kCellWidth * kZoom / 2; }
int CellY(int row) { return MapStartY() + (row - 1) * kCellHeight * kZoom + kCellHeight * kZoom / 2; }
int CellLeft(int column) { return MapStartX() + (column - 1) * kCellWidth * kZoom; }
int CellTop(int row) { return MapStartY() + (row - 1) * kCellHeight * kZoom; }

void PushMotionTo(const Cell& cell) { PushMotion(CellX(cell.column), CellY(cell.row)); }

Uint32 okCloseLength = 0;

// Whether exactly the given number of "wav/ok_close.wav" played (and nothing else).
void ExpectOkClose(int count) {
  int heard = 0;
  for (const sound& slot : sounds) {
    if (slot.length == 0) continue;
    EXPECT_EQ(slot.length, okCloseLength) << "another sound played";
    heard++;
  }
  EXPECT_EQ(heard, count);
}

class MainPainting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    work = new TempWorkDir();
    LinkAssets();
    OpenPlainTestScreen();
    iNoAudio = 0;
    ResetSounds();
    PlaySound("wav/ok_close.wav");
    okCloseLength = sounds[0].length;
  }
  static void TearDownTestSuite() {
    delete work;
    work = nullptr;
  }

  void SetUp() override { Start(kBlank, 1); }

  // A fresh level with the given cells and paste tile, the pointer over the
  // first cell and nothing held.
  static void Start(const Picture& cells, int pasteTile) {
    iNoAnim = 1;
    iZoom = kZoom;
    iXPosDragOffset = iYPosDragOffset = 0;
    iDraggingMap = iDraggingMoved = 0;
    iDownAt = 0;
    DropDeleteMark();
    bStraightLines = false;
    SetLevelPicture(cells);
    ClearSelection();
    HistoryReset(ShownOpen());
    ShownOpen().iChanged = 0;
    iLastBack = pasteTile;
    FollowModifiers(ModsEvent(KMOD_NONE));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    PushMotionTo({1, 1});
    MainPass();
    ResetSounds();
  }

  // Presses the left button over a cell with the modifiers held.
  static void PressAt(const Cell& cell, Uint16 mods) {
    PushMotionTo(cell);
    MainPass();
    PushMods(mods);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    MainPass();
  }
  // Releases the left button, then the modifiers.
  static void Release() {
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    PushMods(KMOD_NONE);
    MainPass();
  }

  // The action was one edit under the name, undone by Ctrl+Z back to the
  // cells before it.
  static void ExpectOneStep(const char* name, const Picture& before) {
    EXPECT_EQ(ShownOpen().iChanged, 1);
    ASSERT_NE(UndoName(ShownOpen()), nullptr);
    EXPECT_STREQ(UndoName(ShownOpen()), name);
    PushKey(SDLK_z, KMOD_LCTRL);
    MainPass();
    EXPECT_EQ(CurrentPicture(), before);
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(UndoName(ShownOpen()), nullptr) << "one step";
  }

  // The level file's bytes of the tables as they are.
  static std::vector<unsigned char> Bytes() { return LevelFileImage(ShownLevel()); }


  // Nothing changed: no count, no step, no sound.
  static void ExpectNoEdit(const Picture& before) {
    EXPECT_EQ(CurrentPicture(), before);
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(UndoName(ShownOpen()), nullptr);
    ExpectOkClose(0);
  }

  static TempWorkDir* work;
  TestClock clock_;
};
TempWorkDir* MainPainting::work = nullptr;

struct StrokeCase {
  const char* what;
  Cell press;
  std::vector<Cell> motions;  // one motion event each, however far apart
  Picture after;
  const char* name;
};

// One motion from a cell to a far one paints every cell of the line between,
// the pressed cell too, and only cells of the level; the map stays put.
TEST_F(MainPainting, StrokesPaintTheLineBetweenMotionEvents) {
  const StrokeCase kCases[] = {
      {"horizontal", {2, 1}, {{2, 8}},
       {"00000000", "11111111", "00000000", "00000000", "00000000"}, "paint 8 cells"},
      {"vertical", {1, 3}, {{5, 3}},
       {"00100000", "00100000", "00100000", "00100000", "00100000"}, "paint 5 cells"},
      {"diagonal, up and left", {5, 6}, {{1, 2}},
       {"01000000", "00100000", "00010000", "00001000", "00000100"}, "paint 5 cells"},
      {"two segments", {1, 1}, {{1, 4}, {4, 4}},
       {"11110000", "00010000", "00010000", "00010000", "00000000"}, "paint 7 cells"},
      {"out of the level at the left and back", {3, 3}, {{3, -2}, {1, -2}, {1, 2}},
       {"11000000", "00000000", "11100000", "00000000", "00000000"}, "paint 5 cells"},
      {"above the level and back", {2, 2}, {{-1, 2}, {-1, 5}, {2, 5}},
       {"01001000", "01001000", "00000000", "00000000", "00000000"}, "paint 4 cells"},
      {"Shift+click alone pastes one cell", {4, 7}, {},
       {"00000000", "00000000", "00000000", "00000010", "00000000"}, "paste a tile"},
  };
  for (const StrokeCase& c : kCases) {
    SCOPED_TRACE(c.what);
    Start(kBlank, 1);
    PressAt(c.press, KMOD_LSHIFT);
    for (const Cell& motion : c.motions) PushMotionTo(motion);
    MainPass();
    EXPECT_EQ(iDraggingMap, 0) << "a stroke does not drag the map";
    EXPECT_EQ(CurrentPicture(), c.after) << "painted as the stroke goes";
    EXPECT_EQ(ShownOpen().iChanged, 0) << "counted when it ends";
    Release();
    EXPECT_EQ(CurrentPicture(), c.after);
    EXPECT_EQ(iXPosDragOffset, 0);
    EXPECT_EQ(iYPosDragOffset, 0);
    ExpectOkClose(1);
    ExpectOneStep(c.name, kBlank);
  }
}

TEST_F(MainPainting, StrokeOverCellsHoldingThePasteTileChangesNothing) {
  const Picture ones = {"11111111", "11111111", "11111111", "11111111", "11111111"};
  Start(ones, 1);
  PressAt({2, 2}, KMOD_RSHIFT);
  PushMotionTo({4, 7});
  Release();
  ExpectNoEdit(ones);
}

// A key while the button is still held ends the stroke first: Ctrl+Z then
// undoes the whole stroke, and the release adds nothing.
TEST_F(MainPainting, KeyDuringAStrokeEndsItFirst) {
  PressAt({1, 1}, KMOD_LSHIFT);
  PushMotionTo({1, 3});
  MainPass();
  PushKey(SDLK_z, KMOD_LCTRL);
  MainPass();
  EXPECT_EQ(CurrentPicture(), kBlank);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  ASSERT_NE(RedoName(ShownOpen()), nullptr);
  EXPECT_STREQ(RedoName(ShownOpen()), "paint 3 cells");
  Release();
  EXPECT_EQ(CurrentPicture(), kBlank);
  EXPECT_STREQ(RedoName(ShownOpen()), "paint 3 cells");
}

struct FillCase {
  const char* what;
  Picture before;
  Cell click;
  int pasteTile;
  Picture after;
  const char* name;  // nullptr: nothing changes
};

TEST_F(MainPainting, CtrlClickFillsTheRegionOfTheClickedTile) {
  const FillCase kCases[] = {
      {"a region with holes",
       {"00000222", "02220202", "02020222", "02220000", "00000000"}, {1, 1}, 5,
       {"55555222", "52225202", "52025222", "52225555", "55555555"}, "fill 22 cells"},
      {"a region touching the level's edges",
       {"11100000", "11103333", "33300000", "00000000", "00000003"}, {1, 8}, 7,
       {"11177777", "11173333", "33377777", "77777777", "77777773"}, "fill 26 cells"},
      {"a diagonal-only neighbour stays",
       {"40000000", "04000000", "00000000", "00000000", "00000000"}, {1, 1}, 6,
       {"60000000", "04000000", "00000000", "00000000", "00000000"}, "fill 1 cell"},
      {"the whole level one tile",
       {"33333333", "33333333", "33333333", "33333333", "33333333"}, {5, 8}, 2,
       {"22222222", "22222222", "22222222", "22222222", "22222222"}, "fill 40 cells"},
      {"the clicked cell already holds the paste tile",
       {"11100000", "11100000", "00000000", "00000000", "00000000"}, {2, 2}, 1,
       {"11100000", "11100000", "00000000", "00000000", "00000000"}, nullptr},
  };
  for (const FillCase& c : kCases) {
    SCOPED_TRACE(c.what);
    Start(c.before, c.pasteTile);
    PressAt(c.click, KMOD_LCTRL);
    EXPECT_EQ(iDraggingMap, 0);
    Release();
    EXPECT_EQ(CurrentPicture(), c.after);
    if (c.name == nullptr) {
      ExpectNoEdit(c.before);
    } else {
      ExpectOkClose(1);
      ExpectOneStep(c.name, c.before);
    }
  }
}

TEST_F(MainPainting, CtrlPressReleasedOverAnotherCellFillsNothing) {
  PressAt({2, 2}, KMOD_LCTRL);
  PushMotionTo({2, 3});
  Release();
  ExpectNoEdit(kBlank);
}

struct RectangleCase {
  const char* what;
  Cell press, release;
};

// Dragged in any direction the same cells are outlined while the button is
// held and painted when it comes up; beyond the level they are clipped.
TEST_F(MainPainting, CtrlShiftDragPaintsTheOutlinedRectangle) {
  const Picture inner = {"00000000", "01111000", "01111000", "01111000", "00000000"};
  const Picture corner = {"11100000", "11100000", "00000000", "00000000", "00000000"};
  const struct {
    RectangleCase drag;
    Picture after;
    Cell topLeft, bottomRight;  // of the painted cells
    const char* name;
  } kCases[] = {
      {{"down and right", {2, 2}, {4, 5}}, inner, {2, 2}, {4, 5}, "paint a 4 by 3 rectangle"},
      {{"up and left", {4, 5}, {2, 2}}, inner, {2, 2}, {4, 5}, "paint a 4 by 3 rectangle"},
      {{"up and right", {4, 2}, {2, 5}}, inner, {2, 2}, {4, 5}, "paint a 4 by 3 rectangle"},
      {{"down and left", {2, 5}, {4, 2}}, inner, {2, 2}, {4, 5}, "paint a 4 by 3 rectangle"},
      {{"released above and left of the level", {2, 3}, {-1, -2}}, corner, {1, 1}, {2, 3},
       "paint a 3 by 2 rectangle"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.drag.what);
    Start(kBlank, 1);
    PressAt(c.drag.press, KMOD_LCTRL | KMOD_LSHIFT);
    PushMotionTo(c.drag.release);
    MainPass();
    EXPECT_EQ(CurrentPicture(), kBlank) << "nothing painted while held";
    EXPECT_EQ(iDraggingMap, 0);
    // The middle of the outline's top edge, on the rectangle's top row.
    const int x = (CellLeft(c.topLeft.column) + CellLeft(c.bottomRight.column + 1)) / 2;
    const int y = CellTop(c.topLeft.row);
    EXPECT_EQ(PixelAt(x, y), 0xFFDC5Au);
    Release();
    EXPECT_TRUE(RectEmpty(outlinedCells));
    PushMotion(50, 50);  // no cell's highlight
    MainPass();
    EXPECT_EQ(PixelAt(x, y), PlainColour(imgback[1])) << "the outline goes with the release";
    EXPECT_EQ(CurrentPicture(), c.after);
    ExpectOkClose(1);
    ExpectOneStep(c.name, kBlank);
  }
}

// A level larger than the map at zoom 1 (cells of 16 by 24 pixels), centred
// on the prince, has cells under the frame on every side: the map starts at
// (-124, -137), so column 8 lies under the left strip (x 0 to 3), row 6 under
// the top bar (y 0 to 28) and row 34 under the bottom bar (y 654 to 681).
// Column 9 and rows 7 and 33 are the outermost ones that show. A stroke or a
// rectangle dragged out over the frame stops at the last cells that show.
TEST_F(MainPainting, DraggedOverTheFrameNothingUnderItIsPainted) {
  Picture big(40, std::string(60, '0'));
  const struct {
    const char* what;
    Uint16 mods;
    Cell press;
    int x, y;  // the window point dragged to, on the frame
    Cell topLeft, bottomRight;  // of the painted cells
  } kCases[] = {
      {"a stroke to the left strip", KMOD_LSHIFT, {20, 20}, 2, -1, {20, 9}, {20, 20}},
      {"a stroke to the top bar", KMOD_LSHIFT, {20, 20}, -1, 3, {7, 20}, {20, 20}},
      {"a stroke to the bottom bar", KMOD_LSHIFT, {20, 20}, -1, 670, {20, 20}, {33, 20}},
      {"a rectangle to the top left corner", KMOD_LCTRL | KMOD_LSHIFT, {10, 12}, 1, 1, {7, 9}, {10, 12}},
      {"a rectangle to the bottom bar", KMOD_LCTRL | KMOD_LSHIFT, {30, 12}, 400, 675, {30, 12}, {33, 33}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Start(big, 1);
    ShownLevel().ulPrinceX = 480;
    ShownLevel().ulPrinceY = 480;
    iZoom = 1;
    ASSERT_EQ(MapStartX(), -124);
    ASSERT_EQ(MapStartY(), -137);
    const auto at = [](int column, int row) {
      return SDL_Point{MapStartX() + (column - 1) * kCellWidth + kCellWidth / 2,
                       MapStartY() + (row - 1) * kCellHeight + kCellHeight / 2};
    };
    const SDL_Point press = at(c.press.column, c.press.row);
    PushMotion(press.x, press.y);
    MainPass();
    PushMods(c.mods);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PushMotion(c.x < 0 ? press.x : c.x, c.y < 0 ? press.y : c.y);
    MainPass();
    Release();
    Picture expected = big;
    for (int row = c.topLeft.row; row <= c.bottomRight.row; row++) {
      for (int column = c.topLeft.column; column <= c.bottomRight.column; column++) {
        expected[row - 1][column - 1] = '1';
      }
    }
    EXPECT_EQ(CurrentPicture(), expected);
    EXPECT_EQ(ShownOpen().iChanged, 1);
  }
  iZoom = kZoom;
}

// P makes the hovered cell's tile the paste tile, shown in the bottom bar,
// and changes nothing else; a Shift+click then pastes it.
TEST_F(MainPainting, PPicksThePasteTileShownInTheBottomBar) {
  const Picture cells = {"00000000", "00000000", "00700000", "00000000", "00000000"};
  Start(cells, 1);
  const int tileX = 663 + kCellWidth / 2, tileY = 656 + kCellHeight / 2;
  EXPECT_EQ(PixelAt(tileX, tileY), PlainColour(imgback[1]));
  PushMotionTo({3, 3});
  PushKey(SDLK_p);
  MainPass();
  EXPECT_EQ(iLastBack, 7);
  EXPECT_EQ(PixelAt(tileX, tileY), PlainColour(imgback[7]));
  ExpectNoEdit(cells);
  PushMotionTo({1, 1});
  PushKey(SDLK_p, KMOD_LCTRL);  // Ctrl+P is no binding
  MainPass();
  EXPECT_EQ(iLastBack, 7);

  PressAt({5, 8}, KMOD_LSHIFT);
  Release();
  EXPECT_EQ(ShownLevel().ulBack[5][8], 7u);
  EXPECT_EQ(ShownOpen().iChanged, 1);
}

// A drag without modifiers moves the map, and so do a right drag with Shift
// and a middle drag whatever is held; none of them paints. (A right drag
// with Ctrl selects cells instead: tests/region_bindings_test.cpp.)
TEST_F(MainPainting, OtherDragsStillMoveTheMap) {
  const struct {
    const char* what;
    Uint8 button;
    Uint16 mods;
  } kCases[] = {
      {"left, nothing held", SDL_BUTTON_LEFT, KMOD_NONE},
      {"right with Shift", SDL_BUTTON_RIGHT, KMOD_LSHIFT},
      {"middle with Ctrl", SDL_BUTTON_MIDDLE, KMOD_LCTRL},
      {"middle with Shift", SDL_BUTTON_MIDDLE, KMOD_RSHIFT},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Start(kBlank, 1);
    const int x = CellX(3), y = CellY(3);
    PushMotion(x, y);
    MainPass();
    PushMods(c.mods);
    PushButton(SDL_MOUSEBUTTONDOWN, c.button);
    PushMotion(x - 40, y + 30);
    MainPass();
    EXPECT_EQ(iDraggingMap, 1);
    EXPECT_EQ(iXPosDragOffset, -40);
    EXPECT_EQ(iYPosDragOffset, 30);
    PushButton(SDL_MOUSEBUTTONUP, c.button);
    PushMods(KMOD_NONE);
    MainPass();
    ExpectNoEdit(kBlank);
  }
}

// With L a Shift drag draws the straight line from the pressed cell to the
// cell under the pointer, only that line while the button is held, and paints
// it as one edit on release; L again goes back to freehand strokes.
TEST_F(MainPainting, LDrawsStraightLinesFromThePressedCell) {
  const int markX = 663 + 5, markY = 656 + 22;  // the line mark's first dot
  EXPECT_NE(PixelAt(markX, markY), 0xFFDC5Au);
  PushKey(SDLK_l);
  MainPass();
  EXPECT_TRUE(bStraightLines);
  EXPECT_EQ(PixelAt(markX, markY), 0xFFDC5Au) << "the paste tile shows the line mark";
  const std::vector<unsigned char> before = Bytes();
  PressAt({1, 1}, KMOD_LSHIFT);
  PushMotionTo({3, 4});
  MainPass();
  EXPECT_EQ(CurrentPicture(), (Picture{"11000000", "01100000", "00110000", "00000000", "00000000"}));
  PushMotionTo({5, 3});
  MainPass();
  const Picture line = {"10000000", "11000000", "01000000", "01100000", "00100000"};
  EXPECT_EQ(CurrentPicture(), line) << "only the line to the pointer's cell";
  EXPECT_EQ(ShownOpen().iChanged, 0);
  Release();
  EXPECT_EQ(CurrentPicture(), line);
  EXPECT_STREQ(StatusText(), "Painted a line of 7 cells");
  ExpectOkClose(1);
  ExpectExactUndoRedo("paint a line of 7 cells", before);

  PushKey(SDLK_l);
  MainPass();
  EXPECT_FALSE(bStraightLines);
  EXPECT_NE(PixelAt(markX, markY), 0xFFDC5Au);
  Start(kBlank, 1);
  PressAt({1, 1}, KMOD_LSHIFT);
  PushMotionTo({1, 3});
  PushMotionTo({3, 3});
  Release();
  EXPECT_EQ(CurrentPicture(), (Picture{"11100000", "00100000", "00100000", "00000000", "00000000"}))
      << "freehand again";
}

// Ctrl+R gives every cell holding the hovered cell's tile the paste tile,
// connected or not, as one edit.
TEST_F(MainPainting, CtrlRReplacesTheHoveredTileEverywhere) {
  const Picture before = {"20000022", "02000000", "00222000", "00000002", "22000000"};
  Start(before, 5);
  const std::vector<unsigned char> bytes = Bytes();
  PushMotionTo({3, 4});
  PushKey(SDLK_r, KMOD_LCTRL);
  MainPass();
  EXPECT_EQ(CurrentPicture(), (Picture{"50000055", "05000000", "00555000", "00000005", "55000000"}));
  EXPECT_STREQ(StatusText(), "Replaced tile 0x02 in 10 cells");
  ExpectOkClose(1);
  ExpectExactUndoRedo("replace tile 0x02 in 10 cells", bytes);

  Start(before, 2);
  PushMotionTo({1, 1});
  PushKey(SDLK_r, KMOD_LCTRL);
  MainPass();
  ExpectNoEdit(before);
}

// While the level has a selection every tool changes only cells inside it
// (rows 2 to 4, columns 2 to 5), wherever it was pressed, and says so.
TEST_F(MainPainting, EveryToolKeepsInsideTheSelection) {
  const struct {
    const char* what;
    bool lines;
    Uint16 mods;  // KMOD_NONE: Ctrl+R over the pressed cell
    Cell press, release;
    Picture after;
    const char* name;
    const char* status;  // after the release
  } kCases[] = {
      {"stroke", false, KMOD_LSHIFT, {3, 1}, {3, 8},
       {"00000000", "00000000", "01111000", "00000000", "00000000"}, "paint 4 cells", "Painted 4 cells"},
      {"line", true, KMOD_LSHIFT, {1, 1}, {5, 5},
       {"00000000", "01000000", "00100000", "00010000", "00000000"}, "paint a line of 3 cells",
       "Painted a line of 3 cells"},
      {"fill", false, KMOD_LCTRL, {3, 3}, {3, 3},
       {"00000000", "01111000", "01111000", "01111000", "00000000"}, "fill 12 cells",
       "Filled 12 cells inside the selection"},
      {"rectangle", false, KMOD_LCTRL | KMOD_LSHIFT, {1, 1}, {5, 3},
       {"00000000", "01100000", "01100000", "01100000", "00000000"}, "paint a 2 by 3 rectangle",
       "Painted a 2 by 3 rectangle (6 cells)"},
      {"replace", false, KMOD_NONE, {3, 3}, {3, 3},
       {"00000000", "01111000", "01111000", "01111000", "00000000"}, "replace tile 0x00 in 12 cells",
       "Replaced tile 0x00 in 12 cells inside the selection"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Start(kBlank, 1);
    bStraightLines = c.lines;
    Select(2, 2, 4, 5);
    const std::vector<unsigned char> before = Bytes();
    if (c.mods == KMOD_NONE) {
      PushMotionTo(c.press);
      PushKey(SDLK_r, KMOD_LCTRL);
      MainPass();
    } else {
      PressAt(c.press, c.mods);
      if (c.mods != KMOD_LCTRL) {
        EXPECT_STREQ(StatusText(), "Painting inside the selection");
      }
      PushMotionTo(c.release);
      Release();
    }
    EXPECT_EQ(CurrentPicture(), c.after);
    EXPECT_STREQ(StatusText(), c.status);
    ExpectExactUndoRedo(c.name, before);
  }
}

}  // namespace

// A press and release act where their events say they happened, even when
// no motion to there was handled before (the pointer was warped, or another
// screen's loop took the motion): the last motion went to cell (1, 1).
TEST_F(MainPainting, ButtonsActWhereTheirEventsHappened) {
  const struct {
    const char* what;
    Uint16 mods;
    Picture before, after;
  } kCases[] = {
      {"Shift+click pastes", KMOD_LSHIFT, kBlank,
       {"00000000", "00000000", "00000000", "00000010", "00000000"}},
      {"Ctrl+click fills", KMOD_LCTRL,
       {"20000000", "20000000", "20000000", "20000000", "20000000"},
       {"21111111", "21111111", "21111111", "21111111", "21111111"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Start(c.before, 1);
    PushMods(c.mods);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event button = ButtonEvent(type, SDL_BUTTON_LEFT);
      button.button.x = CellX(7);
      button.button.y = CellY(4);
      Push(button);
    }
    PushMods(KMOD_NONE);
    MainPass();
    EXPECT_EQ(CurrentPicture(), c.after);
    EXPECT_EQ(iXPos, CellX(7));
    EXPECT_EQ(iYPos, CellY(4));
  }
}
