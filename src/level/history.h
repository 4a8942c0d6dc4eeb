// The undo history of each of the seven levels: a line of steps, each the
// tables as they were before and after one edit, the step that the level
// file on disk matches, and the level's state as it was last recorded. Every
// function works on the history of the level in the tables (iCurLevel).
//
// Usage: HistoryReset() after every load of the tables; EditBegin(name)
// before an edit and EditEnd() after it; Undo() and Redo() on the keys;
// HistoryMarkSaved() after a successful save, and iChanged set from
// HistoryAtSaved() after each of these.
//
// Brackets: EditBegin while an edit is open joins the outer edit (its name is
// ignored) and its EditEnd returns false; only the outermost EditEnd records
// the step and reports the change. EditEnd without an open edit does nothing
// and returns false. Undo and Redo refuse (return false) while an edit is
// open; HistoryReset drops an open edit.
#pragma once

#include <cstddef>

// Steps kept at most per level; beyond it the level's oldest go.
constexpr int kHistorySteps = 1000;
// What the histories of all levels together may hold, counted as
// HistoryBytes counts it; beyond it the oldest step of any level goes (never
// the step just recorded, and never a level's present state).
constexpr size_t kHistoryBudget = size_t{60} << 20;

// A new, empty history of the tables as they are now; that state is the saved one.
void HistoryReset();

void EditBegin(const char* name);
// Returns true when the tables changed since EditBegin and one step was recorded.
bool EditEnd();

// Restore the tables as they were before the last step / after the next one;
// false when there is nothing to undo / redo.
bool Undo();
bool Redo();
// The name of the step Undo / Redo would take, or nullptr.
const char* UndoName();
const char* RedoName();

// The tables now match the level file (after a save).
void HistoryMarkSaved();
// True when the tables are at the step the level file matches.
bool HistoryAtSaved();
// Steps between the tables and the step the level file matches; when that
// step is no longer kept, one more than the steps kept.
int HistoryStepsFromSaved();

// Whether the level has a history (it was loaded or restored before).
bool HistoryKept();
// Records the tables as the level's present state, outside any step (before
// the tables are given to another level). An open edit stays open: its step
// still starts from the tables at its EditBegin.
void HistoryKeep();
// Writes the level's present state back into the tables.
void HistoryRestore();
// Forgets the level's history and state: HistoryKept is false again.
void HistoryForget();

// Memory the histories of all levels hold: their table copies and their
// bookkeeping.
size_t HistoryBytes();
// Keeps the tables as they are now aside, and puts them back: around a
// drawing that shows an edit before it is made (the floating paste). No
// step is recorded and nothing counts as changed.
void TablesAside();
void TablesBack();
