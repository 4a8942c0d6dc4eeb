// The two copies of the JAR that a change of it leaves behind: the game as
// it came, "jar/<name of the JAR>.original.bak", made before the editor first
// changes the JAR and never replaced or removed, so the unmodded game can
// always be had back; and "jar/backup.bak", the JAR as it was before the
// latest save, replaced at every save.
//
// The original is a hard link to the JAR, which costs nothing: the JAR is
// only ever replaced by a rename, so the linked file keeps the old bytes.
// Where the file system refuses the link it is a full copy. Both copies are
// written whole under their temporary name and renamed, so a kill never
// leaves a copy cut short.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "package/package.h"

namespace {

constexpr const char kBackupName[] = "backup.bak";

// Makes the original copy unless it exists; 0 when it is kept (now or
// before), else the errno of the last way tried.
int MakeOriginal(const char* original) {
  if (access(original, F_OK) == 0) return 0;
  int error = LinkDurably(sPathFile, original);
  if (error == 0 || error == EEXIST) return 0;
  ConsoleInfo("Could not link %s to %s (%s), copying it.", original, sPathFile, strerror(error));
  return CopyDurably(sPathFile, original);
}

}  // namespace

int KeepOriginal() {
  if (iWithoutOriginal == 1) return 0;
  char original[kTemporaryPathSize];
  int error = ENAMETOOLONG;
  if (snprintf(original, sizeof original, "%s%s", sPathFile, kOriginalSuffix) <
      static_cast<int>(sizeof original)) {
    error = MakeOriginal(original);
  }
  if (error == 0) return 0;
  char reason[kMessageSize + 1];
  snprintf(reason, sizeof reason, "%s", strerror(error));
  ConsoleFailed("Could not keep the original of %s: %s!", sPathFile, reason);
  if (AskChangeWithoutOriginal == nullptr || !AskChangeWithoutOriginal(reason)) return -1;
  iWithoutOriginal = 1;
  return 0;
}

int CreateBAK() {
  // Every change of the JAR starts here: the game as it came is kept first.
  if (KeepOriginal() != 0) return -1;
  char backup[kMessageSize + 1];
  snprintf(backup, sizeof backup, "%s%s%s", kJarFolder, kDirSep, kBackupName);
  // The save goes on without a whole backup; the log says so, and the old
  // backup stays as it was.
  int error = CopyDurably(sPathFile, backup);
  if (error != 0) ConsoleFailed("Could not write %s: %s!", backup, strerror(error));
  return 0;
}
