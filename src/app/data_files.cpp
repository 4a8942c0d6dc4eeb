// Where the editor's own files are read from: the pictures, the sounds, the
// font and the sample game, which are the program's and not the game's, so
// that the work folder (the game's) may be anywhere.
#include <cstdio>

#include "app/app.h"

char sDataFolder[kMessageSize + 1];
const char* sFontFile = kFontCopy;

void DataPath(const char* name, char* path, size_t size) {
  snprintf(path, size, "%s%s", sDataFolder, name);
}
