// The one bracket around every edit of the level tables, and the undo and
// redo of whole edits: it keeps the unsaved-change counter in step with the
// undo history, so that the counter is 0 exactly when the tables are at the
// state the level file on disk matches. After every change the delete mark
// is checked against the tables.
#include "level/history.h"
#include "level/level.h"

namespace {

int iEditDepth = 0;
// The counter at the outermost BeginLevelEdit: changes counted while an edit
// is open (the text editor counts each keystroke, so that quitting from it
// asks) are replaced by the one change of the whole edit.
int iChangedAtBegin = 0;

void FollowHistory() {
  iChanged = HistoryAtSaved() ? 0 : HistoryStepsFromSaved();
  DeleteMarkFollowTables();
}

}  // namespace

void BeginLevelEdit(const char* name) {
  if (iEditDepth++ == 0) iChangedAtBegin = iChanged;
  EditBegin(name);
}

bool EndLevelEdit() {
  if (iEditDepth == 0) return false;
  const bool outermost = --iEditDepth == 0;
  const bool changed = EditEnd();
  if (outermost) iChanged = iChangedAtBegin + (changed ? 1 : 0);
  if (changed) DeleteMarkFollowTables();
  return changed;
}

const char* UndoLevelEdit() {
  const char* name = UndoName();
  if (name == nullptr || !Undo()) return nullptr;
  FollowHistory();
  return name;
}

const char* RedoLevelEdit() {
  const char* name = RedoName();
  if (name == nullptr || !Redo()) return nullptr;
  FollowHistory();
  return name;
}
