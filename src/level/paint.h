// Painting the back grid: one cell, a straight line of cells, a flood fill,
// a rectangle and the replace of one tile everywhere, all with one tile, and
// the places of the copies a stamp drag puts down. Cells are 1-based,
// [row][column] as in ulBack; cells outside the level are never touched, nor
// those outside the clip rectangle each operation takes (the selection the
// tools keep inside; kEveryCell by default). Each operation returns the
// number of cells it changed, so the caller counts an edit (and plays its
// sound) only when the level changed.
#pragma once

#include <cstdint>
#include <vector>

#include "level/tables.h"

// A rectangle of cells, rows row1..row2 and columns column1..column2, both
// ends included. Empty when row1 > row2 or column1 > column2.
struct CellRect {
  int row1, column1, row2, column2;
};

// Every cell a level can have: the clip that leaves a painting whole.
constexpr CellRect kEveryCell = {1, 1, kMaxLevelSide, kMaxLevelSide};

bool RectEmpty(const CellRect& rect);
// The cells both rectangles hold.
CellRect RectsMeet(const CellRect& a, const CellRect& b);
// The rectangle between two corners given in any order, clipped to the level.
CellRect LevelRect(Level& level, int row0, int column0, int row1, int column1);

int PaintCell(Level& level, int row, int column, uint32_t tile, const CellRect& clip = kEveryCell);
// Every cell on the straight line from (row0, column0) to (row1, column1),
// both ends included, one cell per step along the longer axis; the ends may
// lie outside the level. A stroke joins its motion events so.
int PaintLine(Level& level, int row0, int column0, int row1, int column1, uint32_t tile,
              const CellRect& clip = kEveryCell);
// The 4-connected region of cells holding the tile of (row, column); it
// spreads only through cells of the clip.
int FloodFill(Level& level, int row, int column, uint32_t tile, const CellRect& clip = kEveryCell);
int FillRect(Level& level, int row0, int column0, int row1, int column1, uint32_t tile,
             const CellRect& clip = kEveryCell);

// ---- Lines, replace and stamps (level/paint_lines.cpp) --------------------

struct CellSpot {
  int row, column;
  bool operator==(const CellSpot& other) const { return row == other.row && column == other.column; }
};
// The cells the straight segment from the centre of one cell to the centre of
// the other passes through, in order from the first: each the side
// neighbour of the one before, or its corner neighbour where the segment goes
// exactly through the corner they share (so no gap and no doubled corner).
std::vector<CellSpot> SegmentCells(CellSpot from, CellSpot to);
// Paints those cells (the line tool); the ends may lie outside the level.
int PaintSegment(Level& level, CellSpot from, CellSpot to, uint32_t tile,
                 const CellRect& clip = kEveryCell);
// Every cell of the level holding tile old gets tile.
int ReplaceTile(Level& level, uint32_t old, uint32_t tile, const CellRect& clip = kEveryCell);
// A stamp drag: the pointer went from cell from to cell to, the last copy
// went down with its top-left cell at last. Walking the segment between them
// (SegmentCells, from itself left out), a copy of columns by rows cells goes
// down at each cell a whole copy's width or height away from the copy before
// it; returns those places in order.
std::vector<CellSpot> StampPlaces(CellSpot last, CellSpot from, CellSpot to, int columns, int rows);
