// The size of a level: growing or shrinking it at any of its four edges.
//
// None of these functions counts an unsaved change or plays a sound; they
// return what changed so that the caller does.
#pragma once

#include <vector>

#include "level/level.h"

// A change of the level's size: columns added (positive) or removed
// (negative) at the left and right edges, rows at the top and bottom.
// Objects and the single positions move with the left and top edges.
struct LevelResize {
  int left, top, right, bottom;
};
// What a resize does to objects that lie inside the level now (where the
// level check takes them to be inside) and would lie outside it after the
// change: removed, or (the last of a kind the level must keep) moved to the
// nearest cell inside; in all and by kind.
struct ResizeEffect {
  int removed, moved;
  int removedOf[kObjectKinds + 1], movedOf[kObjectKinds + 1];
};
// The size after the change.
int ResizedWidth(Level& level, const LevelResize& change);
int ResizedHeight(Level& level, const LevelResize& change);
// The effect of the change, without changing anything.
ResizeEffect ResizeOutcome(Level& level, const LevelResize& change);
// The raise buttons whose gate the change removes while they stay, by their
// numbers (1-based) after it; each then opens the gate that takes its
// gate's number, or none.
std::vector<int> RaiseButtonsLosingGate(Level& level, const LevelResize& change);
// Applies the change: new cells get tile 4, objects that fall outside are
// removed or moved as ResizeOutcome tells, single positions outside the
// new level move to its nearest cell. Returns -1 and changes nothing when
// the new width or height lies outside 1 to kMaxLevelSide, else 0.
int ResizeLevel(Level& level, const LevelResize& change);
