// Painting the back grid: lines of a stroke and of the line tool, flood
// fills, rectangles, the replace of a tile, the places of a stamp drag, and
// each of them kept inside a clip rectangle.
// Levels are drawn as pictures, one string per row, one digit per cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/paint.h"
#include "session/open_levels.h"
#include "support/level_picture.h"

namespace {

using Picture = LevelPicture;

// The frame is placed from ulWidth and ulHeight as they stand once the picture is loaded, so the
// picture has to go in first. A test must not paint tile 9, or a write into the frame would go
// unnoticed.
void SetLevel(const Picture& rows) {
  SetLevelPicture(rows);
  // The cells around the level must never be touched.
  for (uint32_t i = 0; i <= ShownLevel().ulWidth + 1; i++) ShownLevel().ulBack[0][i] = ShownLevel().ulBack[ShownLevel().ulHeight + 1][i] = 9;
  // Together with the loop above this closes the frame at index 0 and one past the last row and
  // column; the four corners are written by both loops.
  for (uint32_t i = 0; i <= ShownLevel().ulHeight + 1; i++) ShownLevel().ulBack[i][0] = ShownLevel().ulBack[i][ShownLevel().ulWidth + 1] = 9;
}

// Holds only after SetLevel and while the level keeps its size, since the frame is looked up from
// the current width and height. A failing ASSERT leaves just this helper; the calling test carries
// on.
void ExpectBorderUntouched() {
  for (uint32_t i = 0; i <= ShownLevel().ulWidth + 1; i++) {
    ASSERT_EQ(ShownLevel().ulBack[0][i], 9u);
    ASSERT_EQ(ShownLevel().ulBack[ShownLevel().ulHeight + 1][i], 9u);
  }
  for (uint32_t i = 0; i <= ShownLevel().ulHeight + 1; i++) {
    ASSERT_EQ(ShownLevel().ulBack[i][0], 9u);
    ASSERT_EQ(ShownLevel().ulBack[i][ShownLevel().ulWidth + 1], 9u);
  }
}

// Rows and columns count from 1, and an end may lie outside the level. The tile painted is 1 in
// each case, and changed counts the cells that held something else before.
struct LineCase {
  const char* what;
  Picture before;
  int row0, column0, row1, column1;
  Picture after;
  int changed;
};

TEST(LevelPaint, LinesFillEveryCellBetweenTheEnds) {
  // Ties matter in the sloped cases: from (1,1) to (2,5), column 3 lies exactly halfway between
  // the two rows and is expected in row 2. In the steep case row 3 goes to column 2 likewise. Ends
  // outside the level do not bend the line: from (-1,-1) to (3,3) the cells at -1 and 0 are
  // dropped and three remain.
  const LineCase cases[] = {
      {"horizontal", {"00000", "00000", "00000"}, 2, 1, 2, 5, {"00000", "11111", "00000"}, 5},
      {"horizontal, right to left", {"00000", "00000"}, 1, 5, 1, 2, {"01111", "00000"}, 4},
      {"vertical", {"000", "000", "000", "000"}, 1, 3, 4, 3, {"001", "001", "001", "001"}, 4},
      {"diagonal", {"0000", "0000", "0000", "0000"}, 4, 4, 1, 1, {"1000", "0100", "0010", "0001"}, 4},
      {"shallow: one cell per column", {"00000", "00000"}, 1, 1, 2, 5, {"11000", "00111"}, 5},
      {"steep: one cell per row", {"00", "00", "00", "00", "00"}, 1, 1, 5, 2,
       {"10", "10", "01", "01", "01"}, 5},
      {"cells holding the tile already do not count", {"01010"}, 1, 1, 1, 5, {"11111"}, 3},
      {"one cell", {"000", "000"}, 2, 2, 2, 2, {"000", "010"}, 1},
      {"leaving at the right", {"00000", "00000", "00000"}, 2, 3, 2, 40, {"00000", "00111", "00000"}, 3},
      {"leaving at the bottom, diagonal", {"00000", "00000", "00000"}, 1, 1, 6, 6,
       {"10000", "01000", "00100"}, 3},
      {"coming from outside the top left", {"000", "000", "000"}, -1, -1, 3, 3, {"100", "010", "001"}, 3},
      {"wholly outside", {"000", "000"}, 0, 0, 0, 9, {"000", "000"}, 0},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetLevel(c.before);
    // The result is the number of cells changed, not the length of the line: over 01010 a line of
    // five cells gives 3.
    EXPECT_EQ(PaintLine(ShownLevel(), c.row0, c.column0, c.row1, c.column1, 1), c.changed);
    EXPECT_EQ(CurrentPicture(), c.after);
    ExpectBorderUntouched();
  }
}

TEST(LevelPaint, PaintCellChangesOnlyCellsOfTheLevel) {
  SetLevel({"000", "000"});
  EXPECT_EQ(PaintCell(ShownLevel(), 2, 3, 5), 1);
  // The cell holds 5 from the call before, so painting it again counts nothing. The next two calls
  // aim at the frame, at row 3 of a level with two rows and at column 0.
  EXPECT_EQ(PaintCell(ShownLevel(), 2, 3, 5), 0);
  EXPECT_EQ(PaintCell(ShownLevel(), 3, 1, 5), 0);
  EXPECT_EQ(PaintCell(ShownLevel(), 1, 0, 5), 0);
  EXPECT_EQ(CurrentPicture(), (Picture{"000", "005"}));
  ExpectBorderUntouched();
}

struct FillCase {
  const char* what;
  Picture before;
  int row, column;
  uint32_t tile;
  Picture after;
  int changed;
};

TEST(LevelPaint, FloodFillTakesTheFourConnectedRegion) {
  // In the first case the outer region is 25 cells less the 8 of the ring and the 1 of the hole,
  // which makes 16. The hole holds the same tile but touches the region only through the ring, so
  // it stays 0.
  const FillCase cases[] = {
      {"a ring around a hole",
       {"00000", "01110", "01010", "01110", "00000"}, 1, 1, 2,
       {"22222", "21112", "21012", "21112", "22222"}, 16},
      {"the ring itself", {"00000", "01110", "01010", "01110", "00000"}, 3, 2, 3,
       {"00000", "03330", "03030", "03330", "00000"}, 8},
      {"touching the edges; a diagonal-only neighbour stays", {"001", "010", "100"}, 1, 1, 2,
       {"221", "210", "100"}, 3},
      {"the clicked cell holds the tile already", {"001", "011"}, 2, 2, 1, {"001", "011"}, 0},
      {"the whole level one tile", {"5555", "5555", "5555"}, 2, 3, 6, {"6666", "6666", "6666"}, 12},
      {"outside the level", {"00", "00"}, 3, 1, 1, {"00", "00"}, 0},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetLevel(c.before);
    EXPECT_EQ(FloodFill(ShownLevel(), c.row, c.column, c.tile), c.changed);
    EXPECT_EQ(CurrentPicture(), c.after);
    ExpectBorderUntouched();
  }
}

// This test fills the grid directly and draws no frame of nines, so it checks counts and single
// cells only.
TEST(LevelPaint, FloodFillOfTheLargestLevel) {
  ShownLevel().ulWidth = ShownLevel().ulHeight = 255;
  for (uint32_t r = 1; r <= 255; r++) {
    for (uint32_t c = 1; c <= 255; c++) ShownLevel().ulBack[r][c] = 4;
  }
  // A wall across row 100, open at its last column: the fill winds round it.
  for (uint32_t c = 1; c <= 254; c++) ShownLevel().ulBack[100][c] = 7;
  // The 254 wall cells are all that stays. Cell (255,1) lies beyond the wall and can be reached
  // only through the gap at (100,255), so its tile proves that the fill went round.
  EXPECT_EQ(FloodFill(ShownLevel(), 1, 1, 2), 255 * 255 - 254);
  EXPECT_EQ(ShownLevel().ulBack[255][1], 2u);
  EXPECT_EQ(ShownLevel().ulBack[100][255], 2u);
  EXPECT_EQ(ShownLevel().ulBack[100][254], 7u);
}

TEST(LevelPaint, RectangleIsTheSameFromEachCornerAndClipped) {
  const Picture before = {"00000", "00000", "00000", "00000"};
  const Picture inner = {"00000", "01110", "01110", "00000"};
  // Each entry is row, column, row, column of two opposite corners. All four name rows 2 to 3 and
  // columns 2 to 4, hence 6 cells.
  const int corners[][4] = {{2, 2, 3, 4}, {3, 4, 2, 2}, {2, 4, 3, 2}, {3, 2, 2, 4}};
  for (const auto& k : corners) {
    SCOPED_TRACE(testing::Message() << k[0] << "," << k[1] << " to " << k[2] << "," << k[3]);
    SetLevel(before);
    EXPECT_EQ(FillRect(ShownLevel(), k[0], k[1], k[2], k[3], 1), 6);
    EXPECT_EQ(CurrentPicture(), inner);
  }
  SetLevel(before);
  // Cut to the level, this leaves rows 2 to 4 and columns 3 to 5, 9 cells. The calls below go on
  // from this picture without a reset.
  EXPECT_EQ(FillRect(ShownLevel(), 2, 3, 9, 40, 1), 9);
  EXPECT_EQ(CurrentPicture(), (Picture{"00000", "00111", "00111", "00111"}));
  EXPECT_EQ(FillRect(ShownLevel(), 0, -3, 1, 1, 1), 1);
  EXPECT_EQ(CurrentPicture(), (Picture{"10000", "00111", "00111", "00111"}));
  EXPECT_EQ(FillRect(ShownLevel(), -5, -5, 0, 0, 1), 0);
  // The whole level has 20 cells, of which 9 and 1 were painted by the calls above, so 10 are left
  // to change.
  EXPECT_EQ(FillRect(ShownLevel(), 1, 1, 4, 5, 1), 20 - 10);
  ExpectBorderUntouched();
}

struct SegmentCase {
  const char* what;
  CellSpot from, to;
  std::vector<CellSpot> cells;  // written out by hand, {row, column}
};

// The cells the segment between two cell centres passes: side steps, and a
// corner step only where it goes exactly through a corner.
TEST(LevelPaint, SegmentsPassEveryCellBetweenTheCentres) {
  // Unlike PaintLine, a segment may take several cells in one column. From (1,1) to (2,3) it
  // crosses into row 2 in the middle of column 2, so both (1,2) and (2,2) belong to it. From (1,1)
  // to (2,4) it meets the corner at row 1.5, column 2.5 and steps straight from (1,2) to (2,3).
  const SegmentCase cases[] = {
      {"right", {1, 1}, {1, 4}, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {"left", {2, 5}, {2, 3}, {{2, 5}, {2, 4}, {2, 3}}},
      {"down", {1, 2}, {3, 2}, {{1, 2}, {2, 2}, {3, 2}}},
      {"up", {3, 1}, {1, 1}, {{3, 1}, {2, 1}, {1, 1}}},
      {"down and right", {1, 1}, {3, 3}, {{1, 1}, {2, 2}, {3, 3}}},
      {"up and left", {3, 3}, {1, 1}, {{3, 3}, {2, 2}, {1, 1}}},
      {"down and left", {1, 3}, {3, 1}, {{1, 3}, {2, 2}, {3, 1}}},
      {"up and right", {3, 1}, {1, 3}, {{3, 1}, {2, 2}, {1, 3}}},
      {"one down in two across", {1, 1}, {2, 3}, {{1, 1}, {1, 2}, {2, 2}, {2, 3}}},
      {"two down in one across", {1, 1}, {3, 2}, {{1, 1}, {2, 1}, {2, 2}, {3, 2}}},
      {"one down in three across: through one corner", {1, 1}, {2, 4}, {{1, 1}, {1, 2}, {2, 3}, {2, 4}}},
      {"two up in three left", {3, 4}, {1, 1}, {{3, 4}, {3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 1}}},
      {"one cell", {2, 2}, {2, 2}, {{2, 2}}},
  };
  for (const SegmentCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The vectors are compared element by element, so the order from start to end is checked too,
    // with both ends included once.
    EXPECT_EQ(SegmentCells(c.from, c.to), c.cells);
  }
}

TEST(LevelPaint, PaintSegmentPaintsItsCellsInsideTheLevelAndTheClip) {
  SetLevel({"00000", "00000", "00000"});
  EXPECT_EQ(PaintSegment(ShownLevel(), {1, 1}, {3, 4}, 1), 6);
  EXPECT_EQ(CurrentPicture(), (Picture{"11000", "01100", "00110"}));
  EXPECT_EQ(PaintSegment(ShownLevel(), {1, 1}, {3, 4}, 1), 0) << "cells holding the tile do not count";
  // A clip is first row, first column, last row, last column, all inclusive. Here it allows
  // columns 2 and 3, so two cells of row 2 change although the segment starts and ends outside the
  // level.
  EXPECT_EQ(PaintSegment(ShownLevel(), {2, -3}, {2, 9}, 2, {1, 2, 3, 3}), 2);
  EXPECT_EQ(CurrentPicture(), (Picture{"11000", "02200", "00110"}));
  ExpectBorderUntouched();
}

TEST(LevelPaint, ReplaceChangesEveryCellOfTheTileInsideTheClip) {
  const Picture before = {"2102", "0222", "2220"};
  SetLevel(before);
  // No connection is needed, unlike a flood fill: the 2 at (1,1) has no neighbour of its kind and
  // changes as well.
  EXPECT_EQ(ReplaceTile(ShownLevel(), 2, 5), 8);
  EXPECT_EQ(CurrentPicture(), (Picture{"5105", "0555", "5550"}));
  SetLevel(before);
  // The clip may reach past the level: its last row 9 is cut to row 3, leaving the four cells in
  // rows 2 to 3, columns 2 to 3.
  EXPECT_EQ(ReplaceTile(ShownLevel(), 2, 5, {2, 2, 9, 3}), 4);
  EXPECT_EQ(CurrentPicture(), (Picture{"2102", "0552", "2550"}));
  EXPECT_EQ(ReplaceTile(ShownLevel(), 2, 2), 0);
  EXPECT_EQ(ReplaceTile(ShownLevel(), 7, 1), 0);
  ExpectBorderUntouched();
}

// Every painting keeps inside the clip: a fill spreads through no cell
// outside it, a line and a rectangle leave the cells outside as they were.
TEST(LevelPaint, EachPaintingKeepsInsideTheClip) {
  const Picture before = {"00000", "00000", "00000", "00000"};
  const CellRect clip = {2, 2, 3, 4};
  SetLevel(before);
  EXPECT_EQ(FloodFill(ShownLevel(), 2, 2, 1, clip), 6);
  EXPECT_EQ(CurrentPicture(), (Picture{"00000", "01110", "01110", "00000"}));
  EXPECT_EQ(FloodFill(ShownLevel(), 1, 1, 2, clip), 0) << "a click outside the clip";
  SetLevel(before);
  EXPECT_EQ(FillRect(ShownLevel(), 1, 1, 4, 3, 1, clip), 4);
  EXPECT_EQ(CurrentPicture(), (Picture{"00000", "01100", "01100", "00000"}));
  SetLevel(before);
  // The diagonal keeps the course it has without a clip; of its four cells only (2,2) and (3,3)
  // lie inside.
  EXPECT_EQ(PaintLine(ShownLevel(), 1, 1, 4, 4, 1, clip), 2);
  EXPECT_EQ(PaintCell(ShownLevel(), 1, 5, 1, clip), 0);
  EXPECT_EQ(CurrentPicture(), (Picture{"00000", "01000", "00100", "00000"}));
  ExpectBorderUntouched();
}

// last is where the latest copy lies, while from and to are the ends of one pointer motion; the
// two starts differ once a drag has moved on without placing a copy. places lists just the new
// copies, in order.
struct StampCase {
  const char* what;
  CellSpot last, from, to;
  std::vector<CellSpot> places;
};

// A copy of 3 by 2 cells: a new one at each cell a whole width or height from
// the copy before, so that copies tile the drag and none overlaps the last.
TEST(LevelPaint, StampPlacesLieAWholeCopyApart) {
  // Going right from column 5, copies 3 wide fall at 8 and 11; the next would be at 14, past the
  // end at 12. On the diagonal the height of 2 is reached at (3,3), before the width. With no
  // motion nothing is placed, even at 8 columns from the last copy.
  const StampCase cases[] = {
      {"right", {5, 5}, {5, 5}, {5, 12}, {{5, 8}, {5, 11}}},
      {"left", {2, 10}, {2, 10}, {2, 4}, {{2, 7}, {2, 4}}},
      {"down", {1, 1}, {1, 1}, {6, 1}, {{3, 1}, {5, 1}}},
      {"up", {9, 4}, {9, 4}, {6, 4}, {{7, 4}}},
      {"diagonal: the height is reached first", {1, 1}, {1, 1}, {5, 5}, {{3, 3}, {5, 5}}},
      {"within one copy of the last", {1, 1}, {1, 1}, {2, 3}, {}},
      {"a drag going on from the last motion", {1, 1}, {1, 3}, {1, 6}, {{1, 4}}},
      {"no motion", {1, 1}, {1, 9}, {1, 9}, {}},
  };
  for (const StampCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StampPlaces(c.last, c.from, c.to, 3, 2), c.places);
  }
}

}  // namespace
