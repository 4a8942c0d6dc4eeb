// Painting the back grid: lines of a stroke, flood fills and rectangles.
// Levels are drawn as pictures, one string per row, one digit per cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level.h"
#include "level/paint.h"
#include "session/open_levels.h"
#include "support/level_picture.h"

namespace {

using Picture = LevelPicture;

void SetLevel(const Picture& rows) {
  SetLevelPicture(rows);
  // The cells around the level must never be touched.
  for (uint32_t i = 0; i <= ShownLevel().ulWidth + 1; i++) ShownLevel().ulBack[0][i] = ShownLevel().ulBack[ShownLevel().ulHeight + 1][i] = 9;
  for (uint32_t i = 0; i <= ShownLevel().ulHeight + 1; i++) ShownLevel().ulBack[i][0] = ShownLevel().ulBack[i][ShownLevel().ulWidth + 1] = 9;
}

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

struct LineCase {
  const char* what;
  Picture before;
  int row0, column0, row1, column1;
  Picture after;
  int changed;
};

TEST(LevelPaint, LinesFillEveryCellBetweenTheEnds) {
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
    EXPECT_EQ(PaintLine(ShownLevel(), c.row0, c.column0, c.row1, c.column1, 1), c.changed);
    EXPECT_EQ(CurrentPicture(), c.after);
    ExpectBorderUntouched();
  }
}

TEST(LevelPaint, PaintCellChangesOnlyCellsOfTheLevel) {
  SetLevel({"000", "000"});
  EXPECT_EQ(PaintCell(ShownLevel(), 2, 3, 5), 1);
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

TEST(LevelPaint, FloodFillOfTheLargestLevel) {
  ShownLevel().ulWidth = ShownLevel().ulHeight = 255;
  for (uint32_t r = 1; r <= 255; r++) {
    for (uint32_t c = 1; c <= 255; c++) ShownLevel().ulBack[r][c] = 4;
  }
  // A wall across row 100, open at its last column: the fill winds round it.
  for (uint32_t c = 1; c <= 254; c++) ShownLevel().ulBack[100][c] = 7;
  EXPECT_EQ(FloodFill(ShownLevel(), 1, 1, 2), 255 * 255 - 254);
  EXPECT_EQ(ShownLevel().ulBack[255][1], 2u);
  EXPECT_EQ(ShownLevel().ulBack[100][255], 2u);
  EXPECT_EQ(ShownLevel().ulBack[100][254], 7u);
}

TEST(LevelPaint, RectangleIsTheSameFromEachCornerAndClipped) {
  const Picture before = {"00000", "00000", "00000", "00000"};
  const Picture inner = {"00000", "01110", "01110", "00000"};
  const int corners[][4] = {{2, 2, 3, 4}, {3, 4, 2, 2}, {2, 4, 3, 2}, {3, 2, 2, 4}};
  for (const auto& k : corners) {
    SCOPED_TRACE(testing::Message() << k[0] << "," << k[1] << " to " << k[2] << "," << k[3]);
    SetLevel(before);
    EXPECT_EQ(FillRect(ShownLevel(), k[0], k[1], k[2], k[3], 1), 6);
    EXPECT_EQ(CurrentPicture(), inner);
  }
  SetLevel(before);
  EXPECT_EQ(FillRect(ShownLevel(), 2, 3, 9, 40, 1), 9);
  EXPECT_EQ(CurrentPicture(), (Picture{"00000", "00111", "00111", "00111"}));
  EXPECT_EQ(FillRect(ShownLevel(), 0, -3, 1, 1, 1), 1);
  EXPECT_EQ(CurrentPicture(), (Picture{"10000", "00111", "00111", "00111"}));
  EXPECT_EQ(FillRect(ShownLevel(), -5, -5, 0, 0, 1), 0);
  EXPECT_EQ(FillRect(ShownLevel(), 1, 1, 4, 5, 1), 20 - 10);
  ExpectBorderUntouched();
}

}  // namespace
