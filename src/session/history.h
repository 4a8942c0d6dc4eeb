// The undo history of each of the seven levels: a line of steps, each the
// tables as they were before and after one edit, the step that the level
// file on disk matches, and the level's state as it was last recorded. Every
// function works on the history of the open level it is given, over that
// level's own tables.
//
// Usage: HistoryReset(open) after every load of its tables; EditBegin(open,
// name) before an edit and EditEnd(open) after it; Undo and Redo on the keys;
// HistoryMarkSaved after a successful save, and the level's count of unsaved
// changes set from HistoryAtSaved after each of these.
//
// Brackets: EditBegin while an edit is open joins the outer edit (its name is
// ignored) and its EditEnd returns false; only the outermost EditEnd records
// the step and reports the change. EditEnd without an open edit does nothing
// and returns false. Undo and Redo refuse (return false) while an edit is
// open; HistoryReset drops an open edit.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <memory>

#include "level/tables.h"

struct OpenLevel;

// Steps kept at most per level; beyond it the level's oldest go.
constexpr int kHistorySteps = 1000;
// What the histories of all levels together may hold, counted as
// HistoryBytes counts it; beyond it the oldest step of any level goes (never
// the step just recorded, and never a level's present state).
constexpr size_t kHistoryBudget = size_t{60} << 20;

// A state of the tables is one compact copy per section (level/history.cpp):
// the grid's size, the bands of grid rows, each record of the level file and
// the text's two forms.
constexpr int kGridBandRows = 16;
constexpr int kHistorySections = 1 + (kBackSlots - 1 + kGridBandRows - 1) / kGridBandRows + 19 + 2;
struct HistorySection;
using HistoryState = std::array<std::shared_ptr<const HistorySection>, kHistorySections>;
constexpr size_t kStepNameSize = 48;
struct HistoryStep {
  char name[kStepNameSize];
  unsigned long serial;
  HistoryState before, after;
};
// Step k (1-based) leads from state k - 1 to state k; the first `step` steps
// are applied. The steps of all levels share one budget: the oldest step of
// any level goes first, found by the serial number every step gets when it
// is recorded.
struct History {
  std::deque<HistoryStep> steps;
  int step = 0;
  int savedStep = 0;  // the state the level file matches; -1 when no longer kept
  HistoryState now;      // the tables as they were last recorded or restored
  HistoryState pending;  // the tables at the open edit's EditBegin
  int depth = 0;
  char pendingName[kStepNameSize] = {};
};

// A new, empty history of the tables as they are now; that state is the saved one.
void HistoryReset(OpenLevel& open);

void EditBegin(OpenLevel& open, const char* name);
// Returns true when the tables changed since EditBegin and one step was recorded.
bool EditEnd(OpenLevel& open);

// Restore the tables as they were before the last step / after the next one;
// false when there is nothing to undo / redo.
bool Undo(OpenLevel& open);
bool Redo(OpenLevel& open);
// The name of the step Undo / Redo would take, or nullptr.
const char* UndoName(const OpenLevel& open);
const char* RedoName(const OpenLevel& open);

// The tables now match the level file (after a save).
void HistoryMarkSaved(OpenLevel& open);
// True when the tables are at the step the level file matches.
bool HistoryAtSaved(const OpenLevel& open);
// Steps between the tables and the step the level file matches; when that
// step is no longer kept, one more than the steps kept.
int HistoryStepsFromSaved(const OpenLevel& open);

// Whether the level has a history (its tables were read or restored before).
bool HistoryKept(const OpenLevel& open);
// Records the tables as the level's present state, outside any step. An
// open edit stays open: its step still starts from the tables at its
// EditBegin.
void HistoryKeep(OpenLevel& open);
// Writes the level's present state back into its tables.
void HistoryRestore(OpenLevel& open);
// Forgets the level's history and state: HistoryKept is false again.
void HistoryForget(OpenLevel& open);

// Memory the histories of all levels hold: their table copies and their
// bookkeeping.
size_t HistoryBytes();
// Keeps the tables of the level shown as they are now aside, and puts them
// back: around a drawing that shows an edit before it is made (the floating
// paste). No step is recorded and nothing counts as changed.
void TablesAside();
void TablesBack();
