// Where the object editor puts objects (level/snap.cpp): each kind sits on
// the game's cell grid at remainders of its own, and the places that snap
// reaches from the level's pixels are the places inside the level.
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstdint>

#include "level/grid.h"
#include "level/objects.h"
#include "level/tables.h"

// The snapped coordinate: as is on a kAsIs axis.
int SnapX(int x, const Snap& snap);
int SnapY(int y, const Snap& snap);
// The snap of an object of the kind whose value that picks among the kind's
// forms is pick (PickOf, level/object_kinds.h); a pick the kind has no form
// for is placed as is.
Snap SnapOf(int kind, uint32_t pick);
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
