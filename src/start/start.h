// The program's entry and its start-up chain: the options, the
// JAR found, unpacked and checked, the start level read, the window opened,
// then the main screen's loop.
//
// Layer rule: a folder includes only folders below it. start/ is the top and
// may include every folder.
#pragma once

// The entry proper; main() only calls it. Never returns normally.
extern "C" int SDL_main(int argc, char* argv[]);

// --check, after the JAR was found, unpacked and checked: prints every
// problem of every level and a summary; returns the program's status, 0
// when no level has one, 1 when one has, 2 when a level file could not be
// read (as for every fatal error on the way with --check).
int CheckEveryLevel();
