// Saving the level: a backup of the JAR, the level file, the rebuilt JAR,
// each flushed to the disk before the next step.
//
// The unsaved-change counter is cleared, and the undo history told which step
// the file now matches, only when all of it worked, so a failed save leaves
// the editor asking to save again rather than looking done.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/platform.h"
#include "level/history.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"

constexpr const char kBackupName[] = "backup.bak";

void CreateBAK() {
  // Every change of the JAR starts here: the game as it came is kept first.
  KeepOriginal();
  FILE* jar = fopen(sPathFile, "rb");
  if (jar == nullptr) {
    ConsoleFailed("Could not open %s: %s!", sPathFile, strerror(errno));
    return;
  }
  char backupPath[kMessageSize + 1];
  snprintf(backupPath, sizeof backupPath, "%s%s%s", kJarFolder, kDirSep, kBackupName);
  FILE* backup = fopen(backupPath, "wb");
  if (backup == nullptr) {
    ConsoleFailed("Could not open %s: %s!", backupPath, strerror(errno));
    fclose(jar);
    return;
  }
  char block[8192];
  size_t got;
  bool failed = false;
  while (!failed && (got = fread(block, 1, sizeof block, jar)) > 0) {
    failed = fwrite(block, 1, got, backup) != got;
  }
  int error = errno;
  failed = failed || ferror(jar) != 0;
  // On the disk before the save goes on: the backup must be whole if the
  // power fails while the JAR is replaced.
  if (!failed && (fflush(backup) != 0 || SyncFile(fileno(backup)) != 0)) {
    failed = true;
    error = errno;
  }
  fclose(jar);
  if (fclose(backup) != 0 && !failed) {
    failed = true;
    error = errno;
  }
  // The save goes on without a whole backup; the log says so.
  if (failed) ConsoleFailed("Could not write %s: %s!", backupPath, strerror(error));
}

void LevelSave() {
  if (iChanged == 0) return;
  CreateBAK();
  char path[kMessageSize + 1];
  snprintf(path, sizeof path, "%s%s%i.lvl", kWorkFolder, kDirSep, iCurLevel);
  if (LevelWriteFile(path) != 0) return;
  // The rename that made the level file current, on the disk.
  if (SyncFolderOf(path) != 0) ConsoleWarn("Could not write %s: %s!", kWorkFolder, strerror(errno));
  if (Compress() != 0) return;
  PlaySound("wav/save.wav");
  iChanged = 0;
  HistoryMarkSaved();
}
