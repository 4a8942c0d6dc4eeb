// The debug dump of a level (--debug): its tables on the console in the
// order of the level file.
//
// Layer rule: as level/tables.h.
#pragma once

#include "level/tables.h"

void LevelDump(const Level& level);
