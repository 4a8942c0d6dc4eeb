// All seven levels open at once: one OpenLevel each, the shown one named by
// iCurLevel. A level keeps its tables, unsaved changes and undo history as
// they are while another is shown; one never shown is read from uncomp/ at
// its first use.
#include "session/open_levels.h"

#include <cstdio>

#include "app/app.h"
#include "level/level.h"
#include "session/delete_mark.h"
#include "session/edit.h"
#include "session/history.h"
#include "session/recovery.h"

int iCurLevel = 0;
int iLastBack = 4;

namespace {

bool Valid(int level) { return level >= 0 && level < kLevels; }

// Read whole, with a history of its own.
bool Opened(const OpenLevel& open) { return HistoryKept(open); }

}  // namespace

// Made on first use, so that tables set up before main may use them.
OpenLevel& OpenLevelOf(int level) {
  static OpenLevel levels[kLevels];
  return levels[level];
}

OpenLevel& ShownOpen() { return OpenLevelOf(iCurLevel); }

Level& ShownLevel() { return *ShownOpen().level; }

void LevelLoad(int level) {
  char path[kMessageSize + 1];
  LevelFilePath(level, path, sizeof path);
  OpenLevel& open = OpenLevelOf(level);
  if (LevelReadFile(*open.level, path) != 0) ErrorAndExit();
  HistoryReset(open);
  open.iChanged = 0;
  DropDeleteMark();
  if (iDebug == 1) LevelDump(*open.level);
}

Level* LevelOf(int level) {
  if (!Valid(level)) return nullptr;
  OpenLevel& open = OpenLevelOf(level);
  // The level shown is in use as it is, also before it was ever read.
  if (level == iCurLevel || Opened(open)) return open.level.get();
  char path[kMessageSize + 1];
  LevelFilePath(level, path, sizeof path);
  if (LevelReadFile(*open.level, path) != 0) return nullptr;
  HistoryReset(open);
  open.iChanged = 0;
  return open.level.get();
}

int LevelChanges(int level) { return Valid(level) ? OpenLevelOf(level).iChanged : 0; }

int UnsavedLevels(int levels[kLevels]) {
  int n = 0;
  for (int level = 0; level < kLevels; level++) {
    if (LevelChanges(level) != 0) levels[n++] = level;
  }
  return n;
}

void LevelNumbers(const int* levels, int count, char* text, size_t size) {
  size_t at = 0;
  text[0] = '\0';
  for (int i = 0; i < count && at < size; i++) {
    const char* gap = i == 0 ? "" : i == count - 1 ? " and " : ", ";
    const int made = snprintf(text + at, size - at, "%s%d", gap, levels[i]);
    if (made < 0) return;
    at += static_cast<size_t>(made);
  }
}

void CountedList(const char* noun, const std::vector<int>& numbers, char* text, size_t size) {
  char list[kLevels * 6 + kMessageSize];
  LevelNumbers(numbers.data(), static_cast<int>(numbers.size()), list, sizeof list);
  snprintf(text, size, "%s%s %s", noun, numbers.size() == 1 ? "" : "s", list);
}

void ShowLevel(int level) {
  if (!Valid(level) || level == iCurLevel) return;
  RecoveryLevelLeaving();
  iCurLevel = level;
  DropDeleteMark();
  if (!Opened(ShownOpen())) {
    LevelLoad(level);
    return;
  }
  if (iDebug == 1) LevelDump(ShownLevel());
}

void MarkLevelSaved(int level) {
  if (!Valid(level)) return;
  OpenLevel& open = OpenLevelOf(level);
  HistoryMarkSaved(open);
  open.iChanged = 0;
}

int RestoreUnsavedEdits(int level, const char* path) {
  Level* tables = LevelOf(level);
  if (tables == nullptr) return -1;
  OpenLevel& open = OpenLevelOf(level);
  HistoryKeep(open);
  BeginEdit(open, "restore unsaved edits");
  const int read = LevelReadFile(*tables, path);
  // A file that could not be read whole leaves the tables as they were.
  if (read != 0) HistoryRestore(open);
  EndLevelEdit();
  return read;
}

void DropLevelEdits(int level) {
  if (!Valid(level)) return;
  RecoveryLevelDropped(level);
  OpenLevel& open = OpenLevelOf(level);
  HistoryForget(open);
  open.iChanged = 0;
  if (level == iCurLevel) LevelLoad(level);
}

int CheckLevelOf(int level, std::vector<LevelProblem>* problems) {
  Level* tables = LevelOf(level);
  if (tables == nullptr) return -1;
  *problems = CheckLevel(*tables);
  return 0;
}
