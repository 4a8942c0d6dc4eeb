// The object marked for deletion on the level shown, and the deletion.
//
// Layer rule: as session/edit.h.
#pragma once

#include <cstdint>

#include "level/level.h"

// The object marked for deletion: its kind (a list) and entry, its position
// in map pixels as marked (-1 for both: nothing is marked), and the pointer's
// screen position at the marking. Only the functions below change it.
struct DeleteMark {
  int what;
  uint32_t index;
  int x, y;
  int pointerX, pointerY;
};
extern DeleteMark deleteMark;
// How far (in map pixels, across plus down) the delete search looks.
constexpr int kDeleteReach = 10000;
bool DeleteMarked();
void DropDeleteMark();
// Marks the object of the eight lists nearest to map point (x, y) when it
// lies nearer than kDeleteReach (as NearestObject measures), noting the
// pointer's screen position; with none that near the mark stays as it was.
void MarkNearest(int x, int y, int pointerX, int pointerY);
// Marks that object of the eight lists, as a Delete from the pointer's
// screen position would have marked it.
void MarkObject(const struct ObjectRef& object, int pointerX, int pointerY);
// After any change of the tables: the mark is kept only while its entry still
// exists at the marked position, otherwise dropped.
void DeleteMarkFollowTables();
// Removes the first object of the marked kind at the marked position;
// removing a gate goes through GateRemoved. The mark itself stays.
void Del();
