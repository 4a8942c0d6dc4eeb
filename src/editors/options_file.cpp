// The three game options live as single bytes inside the game's compiled
// class uncomp/F.class. This file reads and patches them in place; the rest of
// the class file is never touched.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/platform.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"
#include "screen/screen.h"

namespace {

constexpr const char kOptionsClass[] = "F.class";

struct OptionByte {
  int* value;
  off_t offset;
};

// In the order they are read and written.
constexpr OptionByte kOptionBytes[] = {
    {&iEXEMenuInitialSelection, 20182},
    {&iEXECutscenesFontEmphasis, 23290},
    {&iEXECutscenesTextLines, 23270},
};

// A class file must reach past the last option byte; writing to a shorter one
// would make it longer and break it.
constexpr off_t kOptionsClassMinimum = 23291;

void ClassPath(char* path, size_t size) {
  snprintf(path, size, "%s%s%s", kWorkFolder, kDirSep, kOptionsClass);
}

// Opens F.class and checks that all three option bytes lie inside it.
// Returns the open file, or -1 after a warning.
int OpenOptionsClass(char mode) {
  int fd = OpenClass(kOptionsClass, mode);
  if (fd == -1) return -1;
  struct stat status;
  if (fstat(fd, &status) == 0 && status.st_size >= kOptionsClassMinimum) return fd;
  char path[kMessageSize + 1];
  ClassPath(path, sizeof(path));
  snprintf(sWarning, sizeof(sWarning), "\"%s\" is too short to hold the game options!", path);
  Warning();
  close(fd);
  return -1;
}

}  // namespace

int OpenClass(const char* file, char mode) {
  int flags = 0;
  switch (mode) {
    case 'r':
      flags = O_RDONLY;
      break;
    case 'w':
      flags = O_WRONLY;
      break;
    default:
      snprintf(sError, sizeof(sError), "Unknown open() char: %c!", mode);
      ErrorAndExit();
  }
  char path[kMessageSize + 1];
  snprintf(path, sizeof(path), "%s%s%s", kWorkFolder, kDirSep, file);
  int fd = OpenBytes(path, flags);
  if (fd == -1) {
    snprintf(sWarning, sizeof(sWarning), "Could not open \"%s\": %s!", path, strerror(errno));
    Warning();
  }
  return fd;
}

int EXELoad() {
  int fd = OpenOptionsClass('r');
  if (fd == -1) return -1;
  for (const OptionByte& option : kOptionBytes) {
    int8_t byte = 0;
    if (lseek(fd, option.offset, SEEK_SET) != option.offset || read(fd, &byte, 1) != 1) {
      char path[kMessageSize + 1];
      ClassPath(path, sizeof(path));
      snprintf(sWarning, sizeof(sWarning), "Could not read \"%s\": %s!", path, strerror(errno));
      Warning();
      close(fd);
      return -1;
    }
    *option.value = byte;
  }
  close(fd);
  return 0;
}

void EXESave() {
  // Nothing is patched when the JAR must not be changed.
  if (CreateBAK() != 0) return;
  int fd = OpenOptionsClass('w');
  if (fd == -1) return;
  // A byte that fails is reported by WriteByte; the others and the repacking
  // still go ahead, but the save sound is kept for a save that fully worked.
  bool written = true;
  for (const OptionByte& option : kOptionBytes) {
    if (lseek(fd, option.offset, SEEK_SET) != option.offset || WriteByte(fd, *option.value) != 0) {
      written = false;
    }
  }
  close(fd);
  if (Compress() != 0 || !written) return;
  PlaySound("wav/save.wav");
  // The JAR is rebuilt from uncomp/, which holds the levels as last saved:
  // unsaved edits stay in memory only, and the status line says so.
  int levels[kLevels];
  const int unsaved = UnsavedLevels(levels);
  if (unsaved == 0) {
    ShowStatus("Game options saved");
    return;
  }
  char numbers[kLevels * 6];
  LevelNumbers(levels, unsaved, numbers, sizeof numbers);
  ShowStatus("Game options saved; the unsaved edits of level%s %s are not in the JAR",
             unsaved == 1 ? "" : "s", numbers);
}
