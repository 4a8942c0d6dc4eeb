// Saving the level shown, or every unsaved level in one go: a backup of the
// JAR, the level files, one rebuilt JAR, then the level files put in place,
// each on the disk before the next step.
//
// The new level files go into the JAR from their temporary files and are
// renamed into uncomp/ only once the JAR holds them, so a save that fails
// leaves uncomp/ as it was and uncomp/ always matches the JAR for every level
// that is not changed in memory. A save killed after the JAR was replaced
// leaves old files in uncomp/, which the next start unpacks anew from the JAR.
//
// The unsaved-change counters are cleared, and the undo histories told which
// step the files now match, only when all of it worked, so a failed save
// leaves every level it was to save asking to be saved again rather than
// looking done.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "session/recovery.h"
#include "session/save.h"

namespace {

// Drops the temporary files of the first count levels.
void DropTemporaries(const int* levels, int count) {
  char path[kMessageSize + 1];
  for (int i = 0; i < count; i++) {
    LevelFilePath(levels[i], path, sizeof path);
    DropTemporary(path);
  }
}

}  // namespace

bool SaveLevels(const int* levels, int count) {
  if (count <= 0) return false;
  // Refused when the original game cannot be kept and the user said no.
  if (CreateBAK() != 0) return false;
  char path[kMessageSize + 1];
  std::vector<std::string> entries;
  for (int i = 0; i < count; i++) {
    LevelFilePath(levels[i], path, sizeof path);
    Level* level = LevelOf(levels[i]);
    const int written = level != nullptr ? LevelWriteTemporary(*level, path) : -1;
    if (written != 0) {
      DropTemporaries(levels, i);
      return false;
    }
    entries.push_back(std::to_string(levels[i]) + ".lvl");
  }
  if (Compress(entries) != 0) {
    DropTemporaries(levels, count);
    return false;
  }
  // The JAR holds the new files: each goes into uncomp/ in its turn.
  for (int i = 0; i < count; i++) {
    LevelFilePath(levels[i], path, sizeof path);
    int error = CommitTemporary(path);
    if (error != 0) {
      snprintf(sWarning, sizeof sWarning, "Could not write \"%s\": %s!", path, strerror(error));
      Warning();
      DropTemporaries(levels + i + 1, count - i - 1);
      return false;
    }
  }
  PlaySound("wav/save.wav");
  for (int i = 0; i < count; i++) {
    MarkLevelSaved(levels[i]);
    RecoveryLevelSaved(levels[i]);
  }
  return true;
}

void LevelSave() {
  if (ShownOpen().iChanged == 0) return;
  const int shown = iCurLevel;
  SaveLevels(&shown, 1);
}

int LevelSaveAll(int levels[kLevels]) {
  const int count = UnsavedLevels(levels);
  return SaveLevels(levels, count) ? count : count == 0 ? 0 : -1;
}
