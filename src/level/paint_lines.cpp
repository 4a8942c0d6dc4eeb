// The painting operations that work at the scale of a level: the straight
// line of the line tool, the replace of one tile in every cell, and the places
// a stamp drag puts its copies down at.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "level/paint.h"

std::vector<CellSpot> SegmentCells(CellSpot from, CellSpot to) {
  // The segment crosses a column edge at (1 + 2 * acrossed) / (2 * across)
  // of its length and a row edge at (1 + 2 * downed) / (2 * down): whichever
  // comes first is the next step, both at once a step through the corner.
  // Compared cross-multiplied, in whole numbers.
  const long long across = std::llabs(static_cast<long long>(to.column) - from.column);
  const long long down = std::llabs(static_cast<long long>(to.row) - from.row);
  const int stepColumn = to.column >= from.column ? 1 : -1, stepRow = to.row >= from.row ? 1 : -1;
  std::vector<CellSpot> cells;
  cells.reserve(static_cast<size_t>(across + down + 1));
  CellSpot at = from;
  cells.push_back(at);
  for (long long acrossed = 0, downed = 0; acrossed < across || downed < down;) {
    const long long first = (1 + 2 * acrossed) * down - (1 + 2 * downed) * across;
    if (first <= 0) {
      at.column += stepColumn;
      acrossed++;
    }
    if (first >= 0) {
      at.row += stepRow;
      downed++;
    }
    cells.push_back(at);
  }
  return cells;
}

int PaintSegment(Level& level, CellSpot from, CellSpot to, uint32_t tile, const CellRect& clip) {
  int changed = 0;
  for (const CellSpot& cell : SegmentCells(from, to)) changed += PaintCell(level, cell.row, cell.column, tile, clip);
  return changed;
}

int ReplaceTile(Level& level, uint32_t old, uint32_t tile, const CellRect& clip) {
  if (old == tile) return 0;
  const CellRect rect = RectsMeet(
      LevelRect(level, 1, 1, static_cast<int>(level.ulHeight), static_cast<int>(level.ulWidth)), clip);
  int changed = 0;
  for (int row = rect.row1; row <= rect.row2; row++) {
    uint32_t* cells = level.ulBack[row];
    for (int column = rect.column1; column <= rect.column2; column++) {
      if (cells[column] != old) continue;
      cells[column] = tile;
      changed++;
    }
  }
  return changed;
}

std::vector<CellSpot> StampPlaces(CellSpot last, CellSpot from, CellSpot to, int columns, int rows) {
  std::vector<CellSpot> places;
  if (from == to) return places;
  const std::vector<CellSpot> path = SegmentCells(from, to);
  for (size_t k = 1; k < path.size(); k++) {
    const CellSpot& cell = path[k];
    if (std::abs(cell.column - last.column) < columns && std::abs(cell.row - last.row) < rows) continue;
    places.push_back(cell);
    last = cell;
  }
  return places;
}
