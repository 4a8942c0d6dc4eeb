// Where the object editor puts objects (level/snap.cpp): each kind sits on
// the game's cell grid at remainders of its own, and the places that snap
// reaches from the level's pixels are the places inside the level.
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstdint>

#include "level/objects.h"
#include "level/tables.h"

constexpr int kCellWidth = 16, kCellHeight = 24;  // a back cell in map pixels
// The remainders, modulo a cell's width and height, at which an object sits;
// kAsIs for an axis on which it sits wherever it was put.
constexpr int kAsIs = -1;
struct Snap {
  int x, y;
};
// The snapped coordinate: as is on a kAsIs axis.
int SnapX(int x, const Snap& snap);
int SnapY(int y, const Snap& snap);
// The snap of an object of the kind: a front's by its kind code (first),
// a potion's by its type and a loose floor's by its side (first); first is
// not used for the other kinds. A code or value the editor has no tile for
// is placed as is.
Snap SnapOf(int kind, uint32_t first);
// Where the object editor would put the object at map point (x, y).
void SnapObject(Level& level, const ObjectRef& object, int x, int y, int* snappedX, int* snappedY);
// Whether (x, y) is a place for the object inside the level: the snap of a
// point of the level's pixels, which may lie up to half a cell past an edge.
bool PlaceInside(Level& level, const ObjectRef& object, int x, int y);
// The same for a level of width by height cells.
bool PlaceInsideSize(Level& level, const ObjectRef& object, int x, int y, int width, int height);
// Moves an object that lies outside the level to the snapped place of the
// nearest pixel inside it; leaves one inside as it is.
void PlaceIntoLevel(Level& level, const ObjectRef& object);
