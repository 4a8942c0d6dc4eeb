// Importing a level's text into the level shown: the file read, the level
// checked as the level check checks one, and put in as one undo step.
#pragma once

#include <vector>

#include "level/check.h"
#include "level/tables.h"
#include "level/text_form.h"

// What an import did.
enum ImportOutcome {
  kImported = 0,  // the level shown is now the text's, one undo step "import level"
  kImportSame,    // the level already is what the text says: nothing changed
  kImportBarred,  // the level check found a problem that bars it: nothing changed
  kImportRefused, // the file could not be read or its text was refused (sError)
};
// Whether a problem of the level check bars a level from being imported: an
// object outside the level, a raise button that names no gate, a value
// outside what the object editor allows. Problems of the other kinds are
// listed and the level imported.
bool BarsImport(int problemKind);
// Reads the text file at path and, unless it is refused or barred or the
// same, puts its level into the level shown as one undo step "import level"
// (unsaved until a save). Every problem the check found in the text's level
// goes to problems, those that bar it first.
ImportOutcome ImportLevelText(const char* path, std::vector<LevelProblem>* problems);
