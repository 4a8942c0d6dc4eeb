// The text form of a level: a JSON document that holds everything its level
// file holds, under the names of the level file layout, written so that one
// changed cell or object is one changed line in a diff.
#pragma once

#include <string>
#include <vector>

#include "level/tables.h"

struct LevelProblem;

// What the first keys of every text say: its format and the version of that
// format it was written in. A text of a later version is refused.
constexpr const char kTextFormatName[] = "kelvora level";
constexpr int kTextFormatVersion = 1;

// The level as text: "format" and "version", "width", "height", "back" (one
// row of cells a line), then every record of the level file in file order,
// one entry a line, and "text" (one line of the level a line; a line that is
// not UTF-8 as the array of its byte codes).
std::string LevelText(const Level& level);
// Reads a text into level, which then holds what reading the level file
// written from it gives. Returns 0, or -1 with the refusal in sError, named
// by name and the line and column (a text that is not JSON) or the field and
// the object; level is then left as it was.
int LevelFromText(const std::string& text, const char* name, Level& level);

// ---- Text files (level/text_files.cpp) -------------------------------------

// Writes the level's text to path through its temporary file, durably.
// Returns 0, or -1 with the reason in sError.
int WriteLevelText(const Level& level, const char* path);
// Reads the text at path into level as LevelFromText does, the file's name
// naming it in a refusal. Returns 0, or -1 with the reason in sError (the
// file cannot be read, or its text is refused).
int ReadLevelText(const char* path, Level& level);

// ---- Importing a text (level/import.cpp) -----------------------------------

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
