// Saving the level: a backup of the JAR, the level file, the rebuilt JAR,
// then the level file put in place, each on the disk before the next step.
//
// The new level file goes into the JAR from its temporary file and is renamed
// into uncomp/ only once the JAR holds it, so a save that fails leaves
// uncomp/ as it was and uncomp/ always matches the JAR for every level that
// is not changed in memory. A save killed after the JAR was replaced leaves
// the old file in uncomp/, which the next start unpacks anew from the JAR.
//
// The unsaved-change counter is cleared, and the undo history told which step
// the file now matches, only when all of it worked, so a failed save leaves
// the editor asking to save again rather than looking done.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "level/history.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"

void LevelSave() {
  if (iChanged == 0) return;
  // Refused when the original game cannot be kept and the user said no.
  if (CreateBAK() != 0) return;
  char entry[kMessageSize + 1];
  char path[kMessageSize + 1];
  snprintf(entry, sizeof entry, "%i.lvl", iCurLevel);
  snprintf(path, sizeof path, "%s%s%s", kWorkFolder, kDirSep, entry);
  if (LevelWriteTemporary(path) != 0) return;
  if (Compress(entry) != 0) {
    DropTemporary(path);
    return;
  }
  int error = CommitTemporary(path);
  if (error != 0) {
    snprintf(sWarning, sizeof sWarning, "Could not write \"%s\": %s!", path, strerror(error));
    Warning();
    return;
  }
  PlaySound("wav/save.wav");
  iChanged = 0;
  HistoryMarkSaved();
}
