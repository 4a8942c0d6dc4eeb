// The selection of the main screen: per level one rectangle of cells that
// the region commands (copy, cut) act on, outlined on the map until it is
// replaced or cleared. The level shown has its own; on a level where none
// was made there is none. A resize moves it with its cells.
//
// Layer rule: as screen/screen.h (above level/, below dialogs/).
#pragma once

#include "level/paint.h"
#include "level/resize.h"
#include "screen/screen.h"

// The selection clipped to the level; empty when there is none.
CellRect Selection();
// Replaces the selection with the cells between two corners in any order.
void Select(int row0, int column0, int row1, int column1);
void ClearSelection();
// After a resize of the level shown (the tables already at the new size):
// the selection moves with its cells at the left and top edges and is
// clipped to the new edges. When none of its cells is left it is cleared and
// false is returned (true otherwise, also with no selection).
bool SelectionFollowResize(const LevelResize& change);
// The map cell under a screen point, 1-based: the cell the back grid
// highlights when the point lies on the level, and one that Select clips to
// the nearest edge cell when it lies beside it.
int CellColumnAt(int x);
int CellRowAt(int y);
// Outlines the selection on the map of one drawing of the main screen.
void DrawSelection(const MapView& view);
// Outlines a rectangle of cells so: a light line outside a dark one.
void DrawCellOutline(const MapView& view, const CellRect& rect, SDL_Color light, SDL_Color dark);
