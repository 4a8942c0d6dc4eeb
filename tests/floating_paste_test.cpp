// The floating paste through the main screen's real handlers: Ctrl+V lifts
// the clipboard into a copy drawn at the pointer, the level unchanged until
// a click, Return or a second Ctrl+V puts it down as one edit; Escape, a
// right click or a level switch drops it. Shift + click or drag stamps it
// and keeps it floating, and so does the pad's A with the right stick held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "level/region.h"
#include "level/values.h"
#include "level/writer.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"

namespace {

bool SelectionEmptyNow() { return RectEmpty(Selection()); }

constexpr uint32_t kCopied = 0x2B, kOther = 0x04;

class FloatingPaste : public SampleWorkTest {
 protected:
  // Level 3 of 12 by 12 cells of tile 4 with empty lists but one gate, and
  // a clipboard of two cells of tile 0x2B with that gate on the first.
  void StartFresh() override {
    ResetMainScreen(3);
    ClearSelection();
    ShownLevel().ulWidth = ShownLevel().ulHeight = 12;
    for (uint32_t r = 1; r <= 12; r++) {
      for (uint32_t c = 1; c <= 12; c++) ShownLevel().ulBack[r][c] = kOther;
    }
    for (uint32_t* count : {&ShownLevel().ulNrFront, &ShownLevel().ulNrChompers, &ShownLevel().ulNrSpikes, &ShownLevel().ulNrRaise, &ShownLevel().ulNrGuards,
                            &ShownLevel().ulNrPotions, &ShownLevel().ulNrLoose}) {
      *count = 0;
    }
    ShownLevel().ulNrGates = 1;
    ShownLevel().ulGateX[1] = 6;
    ShownLevel().ulGateY[1] = 22;
    ShownLevel().ulBack[1][1] = ShownLevel().ulBack[1][2] = kCopied;
    ASSERT_TRUE(RegionCopy(ShownLevel(), {1, 1, 1, 2}));
    ShownLevel().ulBack[1][1] = ShownLevel().ulBack[1][2] = kOther;
    HistoryReset(ShownOpen());
    ShownOpen().iChanged = 0;
    iZoom = 2;
  }
  void TearDown() override {
    DropFloating();
    LevelLoad(3);
  }

  // The middle of cell (row, column) on the screen.
  static int CellX(int column) { return MapStartX() + (2 * column - 1) * 8 * iZoom; }
  static int CellY(int row) { return MapStartY() + (2 * row - 1) * 12 * iZoom; }
  static void PointAtCell(int row, int column) {
    PushMotion(CellX(column), CellY(row));
    MainPass();
  }
  // What the screen shows in the middle of a cell.
  static uint32_t Shown(int row, int column) {
    ShowScreen();
    return PixelAt(CellX(column), CellY(row));
  }
  static std::vector<uint32_t> Cells() {
    std::vector<uint32_t> all;
    for (uint32_t r = 1; r <= ShownLevel().ulHeight; r++) all.insert(all.end(), &ShownLevel().ulBack[r][1], &ShownLevel().ulBack[r][1] + ShownLevel().ulWidth);
    return all;
  }

  static std::vector<unsigned char> Bytes() { return LevelFileImage(ShownLevel()); }
  // The cells of the copy at each place hold the copied tile and a gate
  // lies at the copy's offset; every other cell is as it was.
  static void ExpectCopiesAt(const std::vector<CellSpot>& places) {
    std::vector<uint32_t> expected(144, kOther);
    for (const CellSpot& at : places) {
      expected[(at.row - 1) * 12 + at.column - 1] = kCopied;
      if (at.column < 12) expected[(at.row - 1) * 12 + at.column] = kCopied;
    }
    EXPECT_EQ(Cells(), expected);
    ASSERT_EQ(ShownLevel().ulNrGates, 1 + places.size());
    for (size_t k = 0; k < places.size(); k++) {
      EXPECT_EQ(MapValue(ShownLevel().ulGateX[k + 2]), 6 + (places[k].column - 1) * 16) << k;
      EXPECT_EQ(MapValue(ShownLevel().ulGateY[k + 2]), 22 + (places[k].row - 1) * 24) << k;
    }
  }
  // Ctrl+V at the cell, Ctrl let go.
  static void Lift(int row, int column) {
    PointAtCell(row, column);
    PushKey(SDLK_v, KMOD_LCTRL);
    Push(KeyUpEvent(SDLK_LCTRL));
    MainPass();
    ASSERT_TRUE(Floating());
  }
  // The last edit, under the name, undone to exactly the bytes before and
  // redone to exactly those after.
  static void ExpectExactUndoRedo(const char* name, const std::vector<unsigned char>& before) {
    const std::vector<unsigned char> after = Bytes();
    ASSERT_NE(UndoName(ShownOpen()), nullptr);
    EXPECT_STREQ(UndoName(ShownOpen()), name);
    ASSERT_TRUE(Undo(ShownOpen()));
    EXPECT_EQ(Bytes(), before);
    ASSERT_TRUE(Redo(ShownOpen()));
    EXPECT_EQ(Bytes(), after);
  }

  TestClock clock_;
};

TEST_F(FloatingPaste, FollowsThePointerWithoutChangingTheLevel) {
  const uint32_t copied = PlainColour(imgback[kCopied]), other = PlainColour(imgback[kOther]);
  ASSERT_NE(copied, other);
  const std::vector<uint32_t> before = Cells();
  PointAtCell(5, 5);
  PushKey(SDLK_v, KMOD_LCTRL);
  MainPass();
  EXPECT_TRUE(Floating());
  // The hovered cell shows its highlight: the copy's second cell and the
  // cells beside the copy tell where it lies.
  EXPECT_EQ(Shown(5, 4), other);
  EXPECT_EQ(Shown(5, 6), copied) << "its top-left cell at the pointer";
  EXPECT_EQ(Shown(5, 7), other);
  PointAtCell(8, 2);
  EXPECT_EQ(Shown(8, 3), copied) << "it follows the pointer";
  EXPECT_EQ(Shown(5, 6), other) << "and is gone from where it was";
  EXPECT_EQ(Cells(), before);
  EXPECT_EQ(ShownLevel().ulNrGates, 1u);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(BottomBarNow(), "Pasting 2 \xD7 1 cells: click or Return puts them down, Shift stamps, Escape drops them");
}

// Each way to put it down is one edit at the pointer's cell, the gate
// pasted with the cells; each way to drop it leaves the level as it was.
TEST_F(FloatingPaste, PutDownOrDropped) {
  const struct {
    const char* what;
    void (*push)();  // after Ctrl+V at cell (4, 3), where the buttons act
    bool putDown;
  } kCases[] = {
      {"a left click", [] { PushClick(SDL_BUTTON_LEFT); }, true},
      {"Return", [] { PushKey(SDLK_RETURN); }, true},
      {"a second Ctrl+V", [] { PushKey(SDLK_v, KMOD_RCTRL); }, true},
      {"Escape", [] { PushKey(SDLK_ESCAPE); }, false},
      {"a right click", [] { PushClick(SDL_BUTTON_RIGHT); }, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    const std::vector<uint32_t> before = Cells();
    PointAtCell(4, 3);
    PushKey(SDLK_v, KMOD_LCTRL);
    Push(KeyUpEvent(SDLK_LCTRL));  // Ctrl let go before the click
    c.push();
    MainPass();
    EXPECT_FALSE(Floating());
    if (!c.putDown) {
      EXPECT_EQ(Cells(), before);
      EXPECT_EQ(ShownLevel().ulNrGates, 1u);
      EXPECT_EQ(ShownOpen().iChanged, 0);
      EXPECT_EQ(UndoName(ShownOpen()), nullptr);
      continue;
    }
    EXPECT_EQ(ShownLevel().ulBack[4][3], kCopied);
    EXPECT_EQ(ShownLevel().ulBack[4][4], kCopied);
    EXPECT_EQ(ShownLevel().ulBack[4][5], kOther);
    ASSERT_EQ(ShownLevel().ulNrGates, 2u);
    EXPECT_EQ(MapValue(ShownLevel().ulGateX[2]), 6 + 2 * 16);
    EXPECT_EQ(MapValue(ShownLevel().ulGateY[2]), 22 + 3 * 24);
    EXPECT_EQ(ShownOpen().iChanged, 1);
    EXPECT_STREQ(UndoName(ShownOpen()), "paste a region");
    ASSERT_TRUE(Undo(ShownOpen()));
    EXPECT_EQ(Cells(), before) << "one edit";
    EXPECT_EQ(ShownLevel().ulNrGates, 1u);
  }
}

// Shift + click puts a copy down and keeps the copy floating, so that the
// next one goes down too; each is one edit.
TEST_F(FloatingPaste, ShiftClickStampsAndKeepsItFloating) {
  Lift(4, 3);
  const std::vector<unsigned char> before = Bytes();
  PushMods(KMOD_LSHIFT);
  PushClick(SDL_BUTTON_LEFT);
  MainPass();
  EXPECT_TRUE(Floating());
  ExpectCopiesAt({{4, 3}});
  EXPECT_STREQ(StatusText(), "Stamped 1 copy of 2 \xD7 1 cells");
  ExpectExactUndoRedo("stamp 1 copy of 2 \xD7 1 cells", before);
  EXPECT_TRUE(SelectionEmptyNow()) << "a stamp selects nothing";
  PointAtCell(9, 11);
  PushClick(SDL_BUTTON_LEFT);
  PushMods(KMOD_NONE);
  MainPass();
  ExpectCopiesAt({{4, 3}, {9, 11}});
  EXPECT_EQ(ShownOpen().iChanged, 2);
}

// A Shift drag puts a copy down at the pressed cell and a new one each time
// the pointer has gone a whole copy's width (2) or height (1) from the last,
// also between motion events far apart; nothing changes before the release,
// which makes them one edit.
TEST_F(FloatingPaste, ShiftDragStampsACopyEachWholeCopyApart) {
  Lift(2, 1);
  const std::vector<unsigned char> before = Bytes();
  PushMods(KMOD_LSHIFT);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushMotion(CellX(9), CellY(2));
  PushMotion(CellX(9), CellY(5));
  MainPass();
  EXPECT_EQ(iDraggingMap, 0);
  EXPECT_EQ(Bytes(), before) << "drawn, not made, while the button is held";
  EXPECT_EQ(Shown(2, 6), PlainColour(imgback[kCopied])) << "the copies so far are drawn";
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  PushMods(KMOD_NONE);
  MainPass();
  EXPECT_TRUE(Floating());
  ExpectCopiesAt({{2, 1}, {2, 3}, {2, 5}, {2, 7}, {2, 9}, {3, 9}, {4, 9}, {5, 9}});
  EXPECT_STREQ(StatusText(), "Stamped 8 copies of 2 \xD7 1 cells");
  EXPECT_EQ(ShownOpen().iChanged, 1);
  ExpectExactUndoRedo("stamp 8 copies of 2 \xD7 1 cells", before);
}

// The pad's A puts the copy down and ends the float; with the right stick
// held it stamps and the copy floats on.
TEST_F(FloatingPaste, PadAStampsWhileTheRightStickIsHeld) {
  Lift(6, 2);
  Push(PadDownEvent(SDL_CONTROLLER_BUTTON_RIGHTSTICK));
  PushPadRelease(SDL_CONTROLLER_BUTTON_A);
  MainPass();
  EXPECT_TRUE(Floating());
  ExpectCopiesAt({{6, 2}});
  EXPECT_STREQ(UndoName(ShownOpen()), "stamp 1 copy of 2 \xD7 1 cells");
  PointAtCell(7, 2);
  PushPadRelease(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
  PushPadRelease(SDL_CONTROLLER_BUTTON_A);
  MainPass();
  EXPECT_FALSE(Floating());
  ExpectCopiesAt({{6, 2}, {7, 2}});
  EXPECT_STREQ(UndoName(ShownOpen()), "paste a region");
}

// The copy belongs to the level it was lifted in: a level switch drops it.
TEST_F(FloatingPaste, LevelSwitchDropsIt) {
  PointAtCell(4, 3);
  PushKey(SDLK_v, KMOD_LCTRL);
  MainPass();
  ASSERT_TRUE(Floating());
  PushKey(SDLK_EQUALS);
  MainPass();
  ASSERT_EQ(iCurLevel, 4);
  EXPECT_FALSE(Floating());
  iCurLevel = 3;  // back, without loading: it stays dropped
  EXPECT_FALSE(Floating());
  EXPECT_EQ(ShownOpen().iChanged, 0);
}

}  // namespace
