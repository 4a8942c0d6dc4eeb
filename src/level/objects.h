// One object of a level by reference (its kind and its entry), and the
// search for the object nearest to a map point (level/objects.cpp).
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstdint>

#include "level/object_kinds.h"
#include "level/tables.h"

// One object of the level: entry index (1-based) of the list of its kind, or
// index 0 for a single position; kind 0 is no object.
struct ObjectRef {
  int kind;
  uint32_t index;
};
// The object nearest to map point (x, y), measured as the delete mark's
// search measures (the sum of the distances along x and y, the first of
// equals kept), over the kinds 1 to lastKind in order: the lists, then the
// single positions. Its distance goes to *distance when that is given.
ObjectRef NearestObject(Level& level, int x, int y, int lastKind = kAllKinds, long* distance = nullptr);
// Whether the reference names an entry the lists hold.
bool ObjectExists(Level& level, const ObjectRef& object);
// The position columns of an existing object.
uint32_t& ObjectX(Level& level, const ObjectRef& object);
uint32_t& ObjectY(Level& level, const ObjectRef& object);
// The object's kind as a phrase, "a guard", "the prince".
const char* ObjectName(int kind);
