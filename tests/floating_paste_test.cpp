// The floating paste through the main screen's real handlers: Ctrl+V lifts
// the clipboard into a copy drawn at the pointer, the level unchanged until
// a click, Return or a second Ctrl+V puts it down as one edit; Escape, a
// right click or a level switch drops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "level/history.h"
#include "level/level.h"
#include "level/region.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"

namespace {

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
