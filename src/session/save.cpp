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
#include <cstdint>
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

// The entries the new JAR will hold for the levels: the stamps of their
// temporary files. A file that cannot be read gives an absent stamp, which
// the JAR then will not match either.
void NewEntryStamps(const int* levels, int count, LevelEntryStamp* stamps) {
  char path[kMessageSize + 1], temporary[kTemporaryPathSize];
  std::vector<unsigned char> bytes;
  for (int i = 0; i < count; i++) {
    LevelFilePath(levels[i], path, sizeof path);
    stamps[i] = {false, 0, 0};
    if (TemporaryPath(path, temporary, sizeof temporary) == 0 &&
        ReadPlainFile(temporary, UINT32_MAX, &bytes) == 0) {
      stamps[i] = StampOf(bytes);
    }
  }
}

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
  // The recovery set must fit the JAR on disk at every moment: before the
  // JAR is replaced its description accepts the new entries too, and after
  // it names the JAR as it then is.
  std::vector<LevelEntryStamp> stamps(static_cast<size_t>(count));
  NewEntryStamps(levels, count, stamps.data());
  RecoverySaving(levels, stamps.data(), count);
  const int packed = Compress(entries);
  RecoverySaved();
  if (packed != 0) {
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
