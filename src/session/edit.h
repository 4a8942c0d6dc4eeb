// The one bracket around every edit of a level's tables, and the undo and
// redo of whole edits of the level shown.
//
// Layer rule: session/ sits above level/ (the game's level) and below the
// screens: it is the editing session over the open levels.
#pragma once

#include "level/level.h"

struct OpenLevel;

// Every edit of the tables goes between BeginLevelEdit and EndLevelEdit.
// When the tables changed in between, one unsaved change is counted and one
// undo step is recorded under the name (it reads well after "Undone: ", as
// "clear the level"); when nothing changed, nothing counts and EndLevelEdit
// returns false. Brackets may nest: the outermost one makes the step.
void BeginLevelEdit(const char* name);
bool EndLevelEdit();
// The same bracket around an edit of the given open level's tables; a
// bracket opened inside it joins it, whatever level it names, and
// EndLevelEdit closes it.
void BeginEdit(OpenLevel& open, const char* name);
// Undo the last step / redo the next one; the level's count of unsaved
// changes then follows the history (0 exactly at the step the level file matches). Returns the step's name, or
// nullptr when there is nothing to undo / redo (then nothing changes).
// Every load of the tables (LevelLoad) starts a new, empty history.
const char* UndoLevelEdit();
const char* RedoLevelEdit();
// A number that moves on at every edit that changed the tables and at every
// undo and redo, so that a watcher sees each of them.
unsigned LevelEditSerial();
// The first problem of kinds 1 to 3 (an object outside the level, a raise
// button that names no gate, a value out of range) that the last outermost
// edit (BeginLevelEdit to EndLevelEdit) added to those the level had, or
// nullptr when it added none.
const LevelProblem* ProblemMadeByLastEdit();
