// The program's entry and its start-up chain: the options, the
// JAR found, unpacked and checked, the start level read, the window opened,
// then the main screen's loop.
//
// Layer rule: a folder includes only folders below it. start/ is the top and
// may include every folder.
#pragma once

#include <vector>

struct LevelProblem;

// The entry proper; main() only calls it. Never returns normally.
extern "C" int SDL_main(int argc, char* argv[]);

// --check, after the JAR was found, unpacked and checked: prints every
// problem of every level and a summary; returns the program's status, 0
// when no level has one, 1 when one has, 2 when a level file could not be
// read (as for every fatal error on the way with --check).
int CheckEveryLevel();
// The level check's line of each problem: "[ WARN ] Level 2: ...".
void PrintProblems(int level, const std::vector<LevelProblem>& problems);

// --export=FILE: level NR (--level) as text (.json) or picture (.png), or
// every level as both into FOLDER/. Returns the program's status: 0 when
// written, 2 when a file could not be written.
int ExportLevels();
// --import=FILE: the level the text FILE describes saved into level NR of
// the JAR. Returns the program's status: 0 when imported (or already the
// same), 1 when the level check refused it, 2 when the file could not be
// read, its text was refused or the save failed.
int ImportLevel();
