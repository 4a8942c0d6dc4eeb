// The delete mark after every edit that moves or removes objects: it is
// dropped, or it stays on the very object that was marked, never on the old
// coordinates of an object that moved or on another object.
#include <gtest/gtest.h>

#include "app/app.h"
#include "level/level.h"
#include "level/region.h"
#include "level/resize.h"
#include "sample.h"
#include "session/delete_mark.h"
#include "session/edit.h"
#include "session/history.h"
#include "session/open_levels.h"

namespace {

// Chompers tagged 1, 2 and 3 in their A field, a row apart from each other's
// cells; the kinds a level keeps lie far off, so that no cut touches them.
void ThreeChompers() {
  iNoAudio = 1;
  FillSampleLevel(3);  // 64 by 20 cells
  ShownLevel().ulNrFront = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions = ShownLevel().ulNrLoose = 0;
  ShownLevel().ulNrFront = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrPotions = 1;
  ShownLevel().ulFrontX[1] = ShownLevel().ulSpikeX[1] = ShownLevel().ulGateX[1] = ShownLevel().ulPotionX[1] = 900;
  ShownLevel().ulFrontY[1] = ShownLevel().ulSpikeY[1] = ShownLevel().ulGateY[1] = ShownLevel().ulPotionY[1] = 400;
  ShownLevel().ulNrChompers = 3;
  for (uint32_t i = 1; i <= 3; i++) {
    ShownLevel().ulChomperX[i] = 100 * i;
    ShownLevel().ulChomperY[i] = 50;
    ShownLevel().ulChomperA[i] = i;
  }
  HistoryReset(ShownOpen());
  ShownOpen().iChanged = 0;
}

// The cell holding map point (x, y), as a one-cell rectangle.
CellRect CellOf(int x, int y) {
  const int row = y / 24 + 1, column = x / 16 + 1;
  return {row, column, row, column};
}

void Edit(void (*change)()) {
  BeginLevelEdit("an edit");
  change();
  EndLevelEdit();
}

void MoveSecond() { ShownLevel().ulChomperX[2] = 250; }

}  // namespace

TEST(DeleteMark, FollowsEveryEditThatMovesOrRemovesObjects) {
  const struct {
    const char* what;
    void (*edit)();
    bool kept;  // on chomper 2, which it marked; otherwise dropped
  } cases[] = {
      {"a column added at the left", [] { Edit([] { ResizeLevel(ShownLevel(), {1, 0, 0, 0}); }); }, false},
      {"a row removed at the top", [] { Edit([] { ResizeLevel(ShownLevel(), {0, -1, 0, 0}); }); }, false},
      {"a column added at the right", [] { Edit([] { ResizeLevel(ShownLevel(), {0, 0, 1, 0}); }); }, true},
      {"a paste", [] {
         RegionCopy(ShownLevel(), CellOf(100, 50));
         Edit([] {
           int changes = 0;
           RegionPaste(ShownLevel(), 10, 30, &changes);
         });
       }, true},
      {"a cut of the marked chomper", [] { Edit([] { RegionCut(ShownLevel(), CellOf(200, 50)); }); }, false},
      {"a cut of the chomper before it", [] { Edit([] { RegionCut(ShownLevel(), CellOf(100, 50)); }); }, false},
      {"a cut of the chomper after it", [] { Edit([] { RegionCut(ShownLevel(), CellOf(300, 50)); }); }, true},
      {"a move of it", [] { Edit(MoveSecond); }, false},
      {"a move of another", [] { Edit([] { ShownLevel().ulChomperY[3] = 74; }); }, true},
      {"an undo of its move", [] {
         Edit(MoveSecond);
         MarkNearest(250, 50, 7, 7);
         UndoLevelEdit();
       }, false},
      {"a redo of its move", [] {
         Edit(MoveSecond);
         UndoLevelEdit();
         MarkNearest(200, 50, 7, 7);
         RedoLevelEdit();
       }, false},
      {"an undo of a painted cell", [] {
         Edit([] { ShownLevel().ulBack[15][40] = 0x30; });
         MarkNearest(200, 50, 7, 7);
         UndoLevelEdit();
       }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ThreeChompers();
    DropDeleteMark();
    MarkNearest(200, 50, 7, 7);
    ASSERT_TRUE(DeleteMarked());
    c.edit();
    if (!c.kept) {
      EXPECT_FALSE(DeleteMarked());
      continue;
    }
    ASSERT_TRUE(DeleteMarked());
    const uint32_t before = ShownLevel().ulNrChompers;
    Del();
    ASSERT_EQ(ShownLevel().ulNrChompers, before - 1);
    for (uint32_t i = 1; i <= ShownLevel().ulNrChompers; i++) EXPECT_NE(ShownLevel().ulChomperA[i], 2u) << "entry " << i;
  }
}
