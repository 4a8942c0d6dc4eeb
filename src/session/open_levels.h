// All seven levels open at once: each open level is one value, with its
// tables, its undo history, its count of unsaved changes, its selection, its
// view and its recovery state. The level shown is one of them (iCurLevel);
// showing another changes which one is shown, and code that needs another
// level's tables takes that level's.
//
// Layer rule: as session/edit.h.
#pragma once

#include <cstddef>
#include <vector>

#include "app/app.h"
#include "level/check.h"
#include "level/grid.h"
#include "level/paint.h"
#include "level/tables.h"
#include "session/history.h"
#include "session/recovery_state.h"

struct LevelProblem;

// The view of the main screen on a level as it was left: zoom, drag
// offsets, Home's view (fit) and the reach beyond the level's edges. A level
// shown the first time starts at its origin (no drag, no Home's view, no
// reach) with the zoom of the level left.
struct LevelView {
  bool seen;
  int zoom, xOffset, yOffset, fit;
  MapBox reach;
};

constexpr CellRect kNoSelection = {1, 1, 0, 0};

struct OpenLevel {
  LevelPointer level = NewLevel();  // its tables
  History history;
  int iChanged = 0;  // unsaved changes; 0 means none
  CellRect selection = kNoSelection;  // the main screen's, on its cells
  LevelView view = {};
  RecoveryState recovery;
};

// Editing state shared by every screen.
extern int iCurLevel;  // the level shown
// The paste tile: the back value the picker chose last (or P picked from the
// map); Shift+click, a stroke, a fill and a rectangle paint it.
extern int iLastBack;

// Open level n (0 to kLevels - 1).
OpenLevel& OpenLevelOf(int level);
// The level shown, and its tables: those the screens show and edit.
OpenLevel& ShownOpen();
Level& ShownLevel();


// Unsaved changes of a level.
int LevelChanges(int level);
// The levels with unsaved changes, in ascending order, into levels; returns
// how many.
int UnsavedLevels(int levels[kLevels]);
// The numbers as a phrase: "3", "0 and 3", "0, 3 and 5".
void LevelNumbers(const int* levels, int count, char* text, size_t size);
// Shows another level: the one left keeps its tables, unsaved changes and
// undo history as they are; the other comes back as it was left, or from
// uncomp/ the first time. The delete mark is dropped.
void ShowLevel(int level);
// The tables of a level, read from uncomp/ when it was never shown; nullptr
// with the reason in sError when its level file could not be read (it is
// then read again at its next use).
Level* LevelOf(int level);
// The level now matches its level file: no unsaved changes, its history's
// saved step is the present one.
void MarkLevelSaved(int level);
// Reads the level file at path as the level's tables, as one undo step
// "restore unsaved edits" of that level (which is then unsaved unless the
// file is what it had). Returns 0, or -1 with sError set and the level as it
// was when the file cannot be read whole.
int RestoreUnsavedEdits(int level, const char* path);

// Reads uncomp/<level>.lvl into the level's tables (ending the program when
// it cannot) and starts a new, empty history with no unsaved changes.
void LevelLoad(int level);
// The problems of level n as it is in memory (read from uncomp/ when it was
// never shown); 0, or -1 as LevelOf.
int CheckLevelOf(int level, std::vector<LevelProblem>* problems);
// The numbers after the noun, its plural by an s for more than one:
// "level 2", "levels 2 and 5", "raise buttons 1, 2 and 5" (session/open_levels.cpp).
void CountedList(const char* noun, const std::vector<int>& numbers, char* text, size_t size);
