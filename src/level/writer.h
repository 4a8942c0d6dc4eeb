// Writing a Level in the level file layout (level/format.h): as bytes in
// memory, or to a file that is replaced only once the new one is whole.
//
// Layer rule: as level/tables.h.
#pragma once

#include <vector>

#include "level/tables.h"

// Writes one byte at the file's place and warns when it fails; returns 0, or
// -1 when the write failed.
int WriteByte(int fd, int value);
// The level file of the tables as they are now; also sets ulNrText to the
// length of the text block.
std::vector<unsigned char> LevelFileImage(Level& level);
// Writes the tables in the level file layout to path. The file at path is
// replaced only once the new one has been written whole and flushed (through
// its temporary file); on any failure it stays as it was. Reports through
// Warning, one message box at most. Returns 0 when written, -1 otherwise.
int LevelWriteFile(Level& level, const char* path);
// Writes the level file into path's temporary file only (package.h), for the
// save to pack and then rename; on failure no temporary file is left.
// Reports and returns as LevelWriteFile.
int LevelWriteTemporary(Level& level, const char* path);
