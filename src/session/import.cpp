// Importing a level's text into the level shown: read, checked as the level
// check checks a level, compared with the level as it is, and put in as one
// edit, so that an undo takes it back and a save writes it.
#include "session/import.h"

#include <algorithm>
#include <vector>

#include "level/tables.h"
#include "level/text_form.h"
#include "session/edit.h"
#include "session/open_levels.h"

bool BarsImport(int problemKind) { return problemKind >= kProblemOutside && problemKind <= kProblemValue; }

ImportOutcome ImportLevelText(const char* path, std::vector<LevelProblem>* problems) {
  problems->clear();
  const LevelPointer imported = NewLevel();
  if (ReadLevelText(path, *imported) != 0) return kImportRefused;
  *problems = CheckLevel(*imported);
  std::stable_partition(problems->begin(), problems->end(),
                        [](const LevelProblem& problem) { return BarsImport(problem.kind); });
  if (!problems->empty() && BarsImport(problems->front().kind)) return kImportBarred;
  // Equal texts are equal level files: the text holds every field of it.
  if (LevelText(*imported) == LevelText(ShownLevel())) return kImportSame;
  BeginLevelEdit("import level");
  ShownLevel() = *imported;
  EndLevelEdit();
  return kImported;
}
