// The text form of a level: a JSON document that holds everything its level
// file holds, under the names of the level file layout, written so that one
// changed cell or object is one changed line in a diff.
#pragma once

#include <string>

#include "level/tables.h"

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
