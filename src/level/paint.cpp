// Painting the back grid with one tile: single cells, lines, flood fills and
// rectangles. The fill keeps its own stack of cells instead of recursing, so
// the largest level (255 by 255 cells, one region) fills in one pass.
#include "level/paint.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "level/tables.h"

namespace {

bool InLevel(Level& level, const CellRect& clip, long row, long column) {
  return row >= std::max(1, clip.row1) && row <= std::min(static_cast<long>(level.ulHeight), long{clip.row2}) &&
         column >= std::max(1, clip.column1) &&
         column <= std::min(static_cast<long>(level.ulWidth), long{clip.column2});
}

int Set(Level& level, int row, int column, uint32_t tile) {
  if (level.ulBack[row][column] == tile) return 0;
  level.ulBack[row][column] = tile;
  return 1;
}

// Division rounding to the nearest integer, halves upward; d > 0.
long long RoundedQuotient(long long n, long long d) {
  long long q = (2 * n + d) / (2 * d);
  if ((2 * n + d) % (2 * d) < 0) q--;  // floor for negative numerators
  return q;
}

}  // namespace

bool RectEmpty(const CellRect& rect) {
  return rect.row1 > rect.row2 || rect.column1 > rect.column2;
}

CellRect RectsMeet(const CellRect& a, const CellRect& b) {
  return {std::max(a.row1, b.row1), std::max(a.column1, b.column1), std::min(a.row2, b.row2),
          std::min(a.column2, b.column2)};
}

CellRect LevelRect(Level& level, int row0, int column0, int row1, int column1) {
  CellRect rect;
  rect.row1 = std::max(std::min(row0, row1), 1);
  rect.row2 = std::min(std::max(row0, row1), static_cast<int>(level.ulHeight));
  rect.column1 = std::max(std::min(column0, column1), 1);
  rect.column2 = std::min(std::max(column0, column1), static_cast<int>(level.ulWidth));
  return rect;
}

int PaintCell(Level& level, int row, int column, uint32_t tile, const CellRect& clip) {
  return InLevel(level, clip, row, column) ? Set(level, row, column, tile) : 0;
}

int PaintLine(Level& level, int row0, int column0, int row1, int column1, uint32_t tile,
              const CellRect& clip) {
  // Walk the longer axis one cell at a time and round the other; only the
  // part of the walk inside the level is visited, however far the ends lie.
  const bool steep = std::labs(static_cast<long>(row1) - row0) >
                     std::labs(static_cast<long>(column1) - column0);
  const long long major0 = steep ? row0 : column0, major1 = steep ? row1 : column1;
  const long long minor0 = steep ? column0 : row0, minor1 = steep ? column1 : row1;
  const long long extent = steep ? level.ulHeight : level.ulWidth;
  const long long span = std::llabs(major1 - major0);
  const long long step = major1 >= major0 ? 1 : -1;
  const long long first = std::max(std::min(major0, major1), 1LL);
  const long long last = std::min(std::max(major0, major1), extent);
  int changed = 0;
  for (long long major = first; major <= last; major++) {
    const long long walked = (major - major0) * step;  // 0 .. span
    const long long minor =
        span == 0 ? minor0 : minor0 + RoundedQuotient(walked * (minor1 - minor0), span);
    const long long row = steep ? major : minor, column = steep ? minor : major;
    if (InLevel(level, clip, static_cast<long>(row), static_cast<long>(column))) {
      changed += Set(level, static_cast<int>(row), static_cast<int>(column), tile);
    }
  }
  return changed;
}

int FloodFill(Level& level, int row, int column, uint32_t tile, const CellRect& clip) {
  if (!InLevel(level, clip, row, column)) return 0;
  const uint32_t old = level.ulBack[row][column];
  if (old == tile) return 0;
  // Cells are painted when pushed, so each is pushed at most once.
  struct Cell {
    int row, column;
  };
  static std::vector<Cell> stack;
  stack.clear();
  level.ulBack[row][column] = tile;
  stack.push_back({row, column});
  int changed = 1;
  constexpr Cell kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  while (!stack.empty()) {
    const Cell cell = stack.back();
    stack.pop_back();
    for (const Cell& d : kNeighbours) {
      const int r = cell.row + d.row, c = cell.column + d.column;
      if (InLevel(level, clip, r, c) && level.ulBack[r][c] == old) {
        level.ulBack[r][c] = tile;
        stack.push_back({r, c});
        changed++;
      }
    }
  }
  return changed;
}

int FillRect(Level& level, int row0, int column0, int row1, int column1, uint32_t tile,
             const CellRect& clip) {
  const CellRect rect = RectsMeet(LevelRect(level, row0, column0, row1, column1), clip);
  int changed = 0;
  for (int row = rect.row1; row <= rect.row2; row++) {
    for (int column = rect.column1; column <= rect.column2; column++) {
      changed += Set(level, row, column, tile);
    }
  }
  return changed;
}
