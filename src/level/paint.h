// Painting the back grid: one cell, a straight line of cells, a flood fill and
// a rectangle, all with one tile. Cells are 1-based, [row][column] as in
// ulBack; cells outside the level are never touched. Each operation returns
// the number of cells it changed, so the caller counts an edit (and plays its
// sound) only when the level changed.
#pragma once

#include <cstdint>

#include "level/tables.h"

// A rectangle of cells, rows row1..row2 and columns column1..column2, both
// ends included. Empty when row1 > row2 or column1 > column2.
struct CellRect {
  int row1, column1, row2, column2;
};

bool RectEmpty(const CellRect& rect);
// The rectangle between two corners given in any order, clipped to the level.
CellRect LevelRect(Level& level, int row0, int column0, int row1, int column1);

int PaintCell(Level& level, int row, int column, uint32_t tile);
// Every cell on the straight line from (row0, column0) to (row1, column1),
// both ends included, one cell per step along the longer axis; the ends may
// lie outside the level.
int PaintLine(Level& level, int row0, int column0, int row1, int column1, uint32_t tile);
// The 4-connected region of cells holding the tile of (row, column).
int FloodFill(Level& level, int row, int column, uint32_t tile);
int FillRect(Level& level, int row0, int column0, int row1, int column1, uint32_t tile);
