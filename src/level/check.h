// The level check (level/check.cpp): what the game may trip over in a level
// and the editor itself would never have written.
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstddef>
#include <vector>

#include "level/objects.h"
#include "level/tables.h"

// The problems: an object outside the level's cells (beyond the places the
// object editor's snap reaches), a raise button whose gate number (counted
// from 0) names no gate, a value outside the object editor's range, a
// decoration or back code the tile tables do not know, a text line the text
// editor would not take, a list shorter than the delete command keeps or
// longer than a list holds.
enum ProblemKind {
  kProblemOutside = 1,
  kProblemNoGate,
  kProblemValue,
  kProblemUnknownTile,
  kProblemText,
  kProblemCount,
};
constexpr int kProblemTextSize = 120;
struct LevelProblem {
  int kind;          // a ProblemKind
  ObjectRef object;  // kind 0 when no one object is concerned
  int row, column;   // the back cell (1-based) of an unknown back code; 0 otherwise
  bool placed;       // whether x, y is a map position (text lines and counts have none)
  int x, y;          // the object's position, the cell's top-left pixel
  char text[kProblemTextSize];  // one sentence, without the level's number
};
// Every problem of the tables in memory, objects in list order, then the
// back grid row by row, the text lines and the counts.
std::vector<LevelProblem> CheckLevel(Level& level);
// The objects' part of the check alone: their places, gate numbers, values
// and decoration codes.
std::vector<LevelProblem> CheckLevelObjects(Level& level);
// Each entry of a list as the check names it: "raise button 3", "the prince".
void ObjectLabel(const ObjectRef& object, char* text, size_t size);
