// The delete mark after every edit that moves or removes objects: it is
// dropped, or it stays on the very object that was marked, never on the old
// coordinates of an object that moved or on another object.
#include <gtest/gtest.h>

#include "app/app.h"
#include "level/history.h"
#include "level/level.h"
#include "level/region.h"
#include "level/resize.h"
#include "sample.h"

namespace {

// Chompers tagged 1, 2 and 3 in their A field, a row apart from each other's
// cells; the kinds a level keeps lie far off, so that no cut touches them.
void ThreeChompers() {
  iNoAudio = 1;
  FillSampleLevel(3);  // 64 by 20 cells
  ulNrFront = ulNrSpikes = ulNrGates = ulNrRaise = ulNrGuards = ulNrPotions = ulNrLoose = 0;
  ulNrFront = ulNrSpikes = ulNrGates = ulNrPotions = 1;
  ulFrontX[1] = ulSpikeX[1] = ulGateX[1] = ulPotionX[1] = 900;
  ulFrontY[1] = ulSpikeY[1] = ulGateY[1] = ulPotionY[1] = 400;
  ulNrChompers = 3;
  for (uint32_t i = 1; i <= 3; i++) {
    ulChomperX[i] = 100 * i;
    ulChomperY[i] = 50;
    ulChomperA[i] = i;
  }
  HistoryReset();
  iChanged = 0;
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

void MoveSecond() { ulChomperX[2] = 250; }

}  // namespace

TEST(DeleteMark, FollowsEveryEditThatMovesOrRemovesObjects) {
  const struct {
    const char* what;
    void (*edit)();
    bool kept;  // on chomper 2, which it marked; otherwise dropped
  } cases[] = {
      {"a column added at the left", [] { Edit([] { ResizeLevel({1, 0, 0, 0}); }); }, false},
      {"a row removed at the top", [] { Edit([] { ResizeLevel({0, -1, 0, 0}); }); }, false},
      {"a column added at the right", [] { Edit([] { ResizeLevel({0, 0, 1, 0}); }); }, true},
      {"a paste", [] {
         RegionCopy(CellOf(100, 50));
         Edit([] {
           int changes = 0;
           RegionPaste(10, 30, &changes);
         });
       }, true},
      {"a cut of the marked chomper", [] { Edit([] { RegionCut(CellOf(200, 50)); }); }, false},
      {"a cut of the chomper before it", [] { Edit([] { RegionCut(CellOf(100, 50)); }); }, false},
      {"a cut of the chomper after it", [] { Edit([] { RegionCut(CellOf(300, 50)); }); }, true},
      {"a move of it", [] { Edit(MoveSecond); }, false},
      {"a move of another", [] { Edit([] { ulChomperY[3] = 74; }); }, true},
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
         Edit([] { ulBack[15][40] = 0x30; });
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
    const uint32_t before = ulNrChompers;
    Del();
    ASSERT_EQ(ulNrChompers, before - 1);
    for (uint32_t i = 1; i <= ulNrChompers; i++) EXPECT_NE(ulChomperA[i], 2u) << "entry " << i;
  }
}
