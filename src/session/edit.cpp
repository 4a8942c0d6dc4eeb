// The one bracket around every edit of the level tables, and the undo and
// redo of whole edits: it keeps the unsaved-change counter in step with the
// undo history, so that the counter is 0 exactly when the tables are at the
// state the level file on disk matches. After every change the delete mark
// is checked against the tables. It also notes whether an edit gave the
// level an object outside it, a raise button that names no gate or a value
// out of range, for the caller to say.
#include <algorithm>

#include "level/level.h"
#include "session/delete_mark.h"
#include "session/edit.h"
#include "session/history.h"
#include "session/open_levels.h"

namespace {

int iEditDepth = 0;
// The level of the open bracket.
OpenLevel* editing = nullptr;
// The counter at the outermost BeginLevelEdit: changes counted while an edit
// is open (the text editor counts each keystroke, so that quitting from it
// asks) are replaced by the one change of the whole edit.
int iChangedAtBegin = 0;
unsigned iEditSerial = 0;

void FollowHistory(OpenLevel& open) {
  iEditSerial++;
  open.iChanged = HistoryAtSaved(open) ? 0 : HistoryStepsFromSaved(open);
  DeleteMarkFollowTables();
}

// The problems an edit must not add silently, by what and whom they concern.
struct ProblemKey {
  int kind, objectKind;
  uint32_t index;
  bool operator==(const ProblemKey& other) const {
    return kind == other.kind && objectKind == other.objectKind && index == other.index;
  }
};
bool Watched(const LevelProblem& problem) { return problem.kind <= kProblemValue; }

std::vector<ProblemKey> keysAtBegin;
bool problemMade = false;
LevelProblem madeProblem;

void NoteProblemsAtBegin(Level& level) {
  keysAtBegin.clear();
  for (const LevelProblem& problem : CheckLevelObjects(level)) {
    if (Watched(problem)) keysAtBegin.push_back({problem.kind, problem.object.kind, problem.object.index});
  }
}

// A problem counts as made when there are more than before; the first one
// not among those before is the one said.
void FindProblemMade(Level& level) {
  problemMade = false;
  const std::vector<LevelProblem> now = CheckLevelObjects(level);
  const auto watched = static_cast<size_t>(std::count_if(now.begin(), now.end(), Watched));
  if (watched <= keysAtBegin.size()) return;
  for (const LevelProblem& problem : now) {
    const ProblemKey key = {problem.kind, problem.object.kind, problem.object.index};
    if (!Watched(problem) || std::find(keysAtBegin.begin(), keysAtBegin.end(), key) != keysAtBegin.end()) {
      continue;
    }
    madeProblem = problem;
    problemMade = true;
    return;
  }
}

}  // namespace

void BeginEdit(OpenLevel& open, const char* name) {
  if (iEditDepth++ == 0) {
    editing = &open;
    iChangedAtBegin = open.iChanged;
    NoteProblemsAtBegin(*open.level);
  }
  EditBegin(*editing, name);
}

bool EndLevelEdit() {
  if (iEditDepth == 0) return false;
  OpenLevel& open = *editing;
  const bool outermost = --iEditDepth == 0;
  const bool changed = EditEnd(open);
  if (outermost) {
    open.iChanged = iChangedAtBegin + (changed ? 1 : 0);
    problemMade = false;
    if (changed) FindProblemMade(*open.level);
    editing = nullptr;
  }
  if (outermost && changed) iEditSerial++;
  if (changed) DeleteMarkFollowTables();
  return changed;
}

void BeginLevelEdit(const char* name) { BeginEdit(ShownOpen(), name); }

const LevelProblem* ProblemMadeByLastEdit() { return problemMade ? &madeProblem : nullptr; }

const char* UndoLevelEdit() {
  OpenLevel& open = ShownOpen();
  const char* name = UndoName(open);
  if (name == nullptr || !Undo(open)) return nullptr;
  FollowHistory(open);
  return name;
}

const char* RedoLevelEdit() {
  OpenLevel& open = ShownOpen();
  const char* name = RedoName(open);
  if (name == nullptr || !Redo(open)) return nullptr;
  FollowHistory(open);
  return name;
}

unsigned LevelEditSerial() { return iEditSerial; }
