// The three game options live as single bytes inside the game's compiled
// class uncomp/F.class. This file reads them, and saves them by patching a
// temporary copy of the class, which the rebuilt JAR is packed from and which
// replaces uncomp/F.class only once the JAR holds it: a save whose rebuild
// fails leaves uncomp/F.class as it was, so no later save ships options the
// user was told were not saved. The rest of the class file is never touched.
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
#include "session/open_levels.h"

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

// Opens F.class, or with the mode 'w' its temporary copy, and checks that all
// three option bytes lie inside it. Returns the open file, or -1 after a
// warning.
int OpenOptionsClass(char mode) {
  char name[sizeof kOptionsClass + sizeof kTemporarySuffix];
  snprintf(name, sizeof name, "%s%s", kOptionsClass, mode == 'w' ? kTemporarySuffix : "");
  int fd = OpenClass(name, mode);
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

namespace {

void WarnUnwritten(const char* path, int error) {
  snprintf(sWarning, sizeof(sWarning), "Could not write \"%s\": %s!", path, strerror(error));
  Warning();
}

// Writes the three values into the temporary copy of F.class. Returns -1
// (after a warning) when there is no copy to pack, 1 when a byte failed
// (WriteByte warned; the copy is still packed, as the other bytes are in
// it), 0 when all three are in.
int PatchTemporaryClass(const char* path) {
  int fd = OpenOptionsClass('r');
  if (fd == -1) return -1;
  close(fd);
  int error = CopyToTemporary(path, path);
  if (error != 0) {
    WarnUnwritten(path, error);
    return -1;
  }
  fd = OpenOptionsClass('w');
  if (fd == -1) {
    DropTemporary(path);
    return -1;
  }
  int byteFailed = 0;
  for (const OptionByte& option : kOptionBytes) {
    if (lseek(fd, option.offset, SEEK_SET) != option.offset || WriteByte(fd, *option.value) != 0) {
      byteFailed = 1;
    }
  }
  if (close(fd) != 0) {
    WarnUnwritten(path, errno);
    DropTemporary(path);
    return -1;
  }
  return byteFailed;
}

}  // namespace

void EXESave() {
  // Nothing is patched when the JAR must not be changed.
  if (CreateBAK() != 0) return;
  char path[kMessageSize + 1];
  ClassPath(path, sizeof(path));
  const int patched = PatchTemporaryClass(path);
  if (patched == -1) return;
  // A byte that failed was reported; the others and the repacking still go
  // ahead, but the save sound is kept for a save that fully worked.
  if (Compress({kOptionsClass}) != 0) {
    DropTemporary(path);
    return;
  }
  // The JAR holds the patched class: now it goes into uncomp/.
  const int error = CommitTemporary(path);
  if (error != 0) {
    WarnUnwritten(path, error);
    return;
  }
  if (patched != 0) return;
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
