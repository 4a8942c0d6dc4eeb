// Reading a level file into a Level, by the level file layout
// (level/format.h).
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "level/tables.h"

// The level file of level n in the work folder: uncomp/<n>.lvl.
void LevelFilePath(int level, char* path, size_t size);
// Reads the level file at path into the tables. Returns 0 when read, -1
// with the reason in sError when the file cannot be opened or read, or 1
// with the reason in sError when a count does not fit its table (the tables
// then hold a partly read level). Neither ends the program nor prints the
// debug dump; LevelLoad does both.
int LevelReadFile(Level& level, const char* path);
// Reads a level file's bytes (name in the messages) as LevelReadFile reads
// the file: 0, or 1 when a count does not fit.
int LevelReadBytes(Level& level, const unsigned char* bytes, size_t size, const char* name);
// The little-endian number of the first count bytes of buffer.
uint32_t BytesAsLU(const unsigned char* buffer, int count);
