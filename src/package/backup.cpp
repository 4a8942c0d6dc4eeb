// The two copies of the JAR that a change of it leaves behind: the game as
// it came, "jar/<name of the JAR>.original.bak", made before the editor first
// changes the JAR and never replaced or removed, so the unmodded game can
// always be had back; and "jar/backup.bak", the JAR as it was before the
// latest save, replaced at every save.
//
// When no original can be made the user is asked before each save, and a
// yes holds for that save only. A save that then changes the JAR first
// leaves "jar/<name of the JAR>.no-original" beside it, so that no later
// save, in this run or another, makes an "original" of a JAR the editor has
// already changed.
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

#include "app/platform.h"
#include "package/package.h"

namespace {

constexpr const char kBackupName[] = "backup.bak";

// Fills path with the JAR's path and the suffix; false when it does not fit.
bool BesideTheJar(const char* suffix, char* path, size_t size) {
  return snprintf(path, size, "%s%s", sPathFile, suffix) < static_cast<int>(size);
}

// Makes the original copy; 0 when it is kept (a run that raced us to it
// counts), else the errno of the last way tried.
int MakeOriginal(const char* original) {
  int error = LinkDurably(sPathFile, original);
  if (error == 0 || error == EEXIST) return 0;
  ConsoleInfo("Could not link %s to %s (%s), copying it.", original, sPathFile, ErrorReason(error));
  return CopyDurably(sPathFile, original);
}

// True when the editor once changed the JAR without its original: the JAR
// is then no longer the game as it came, and no copy of it may pass for it.
bool ChangedWithoutOriginal() {
  char mark[kTemporaryPathSize];
  return BesideTheJar(kChangedSuffix, mark, sizeof mark) && access(mark, F_OK) == 0;
}

}  // namespace

int KeepOriginal() {
  iWithoutOriginal = 0;
  char original[kTemporaryPathSize];
  int error = ENAMETOOLONG;
  if (BesideTheJar(kOriginalSuffix, original, sizeof original)) {
    if (access(original, F_OK) == 0) return 0;
    if (ChangedWithoutOriginal()) {
      ConsoleInfo("%s was changed without its original; no original is made from it.", sPathFile);
      return 0;
    }
    error = MakeOriginal(original);
  }
  if (error == 0) return 0;
  char reason[kMessageSize + 1];
  snprintf(reason, sizeof reason, "%s", ErrorReason(error));
  ConsoleFailed("Could not keep the original of %s: %s!", sPathFile, reason);
  if (AskChangeWithoutOriginal == nullptr || !AskChangeWithoutOriginal(reason)) return -1;
  iWithoutOriginal = 1;
  return 0;
}

int MarkChangedWithoutOriginal() {
  if (iWithoutOriginal == 0 || ChangedWithoutOriginal()) return 0;
  char mark[kTemporaryPathSize];
  BesideTheJar(kChangedSuffix, mark, sizeof mark);
  char text[kTemporaryPathSize + 64];
  const int length = snprintf(text, sizeof text,
                              "%s was changed by the editor without its original copy.\n",
                              sPathFile);
  const int error = WriteDurably(mark, text, static_cast<size_t>(length));
  if (error == 0) return 0;
  snprintf(sWarning, sizeof sWarning, "Could not write %s: %s!", mark, strerror(error));
  Warning();
  return -1;
}

int CreateBAK() {
  // Every change of the JAR starts here: the game as it came is kept first.
  if (KeepOriginal() != 0) return -1;
  char backup[kMessageSize + 1];
  snprintf(backup, sizeof backup, "%s%s%s", kJarFolder, kDirSep, kBackupName);
  // The save goes on without a whole backup; the log says so, and the old
  // backup stays as it was.
  int error = CopyDurably(sPathFile, backup);
  if (error != 0) ConsoleFailed("Could not write %s: %s!", backup, ErrorReason(error));
  return 0;
}
