// Saving levels: the level shown, every unsaved one, or a list of them,
// into their level files and one rebuilt JAR.
//
// Layer rule: as session/edit.h.
#pragma once

#include "app/app.h"

// LevelSave saves the level shown when it has unsaved changes;
// LevelSaveAll every level that has, into levels, returning how many (0 for
// none, -1 when the save failed: all of them stay unsaved).
void LevelSave();
int LevelSaveAll(int levels[kLevels]);
// Saves the listed levels' files and rebuilds the JAR once; true when all of
// it worked.
bool SaveLevels(const int* levels, int count);
