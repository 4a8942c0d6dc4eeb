// The operations on a level's object lists that keep them whole: clearing a
// level, adding a decoration (with its type), and renumbering the raise
// buttons when a gate leaves. They count no change: their callers bracket
// them as one edit.
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstdint>

#include "level/tables.h"

void ClearLevel(Level& level);
// Returns 0 when the front was added, -1 when a full list refused it (after a Warning).
// a and b are the new front's values.
int AddFront(Level& level, int x, int y, int code, uint32_t a, uint32_t b);
// To be called by every removal of a gate, with the gate's 0-based number
// and the number of gates the list held before it left: the raise buttons of
// the later gates are lowered by one, so that each still opens the gate it
// opened. Several gates removed at once are told one by one, each by its
// number and the list's length at that moment.
void GateRemoved(Level& level, uint32_t gate, uint32_t gates);
