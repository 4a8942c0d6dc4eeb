// All seven levels open at once: the level shown is in the tables, every
// other one that was visited keeps its present state and its whole undo
// history in its own history (level/history.cpp) and its count of unsaved
// changes here. Showing another level puts the one left away exactly as it
// is and brings the other back as it was left, or from uncomp/ the first
// time.
#include <cstdio>

#include "app/app.h"
#include "level/history.h"
#include "level/level.h"
#include "level/recovery.h"

namespace {

// Unsaved changes of the levels not shown; the shown level's are iChanged.
int arChanges[kLevels] = {};

bool Valid(int level) { return level >= 0 && level < kLevels; }

// Runs f with iCurLevel naming the level, for the history functions, and
// nothing else changed.
template <typename F>
void AsLevel(int level, F f) {
  const int shown = iCurLevel;
  iCurLevel = level;
  f();
  iCurLevel = shown;
}

}  // namespace

int LevelChanges(int level) {
  if (level == iCurLevel) return iChanged;
  return Valid(level) ? arChanges[level] : 0;
}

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
  HistoryKeep();
  arChanges[iCurLevel] = iChanged;
  iCurLevel = level;
  DropDeleteMark();
  if (!HistoryKept()) {
    LevelLoad(level);
    iChanged = 0;
    return;
  }
  HistoryRestore();
  iChanged = arChanges[level];
  if (iDebug == 1) LevelDump(ShownLevel());
}

int InLevelTables(int level, const std::function<void()>& f) {
  if (level == iCurLevel || !Valid(level)) {
    f();
    return 0;
  }
  const int shown = iCurLevel;
  HistoryKeep();
  iCurLevel = level;
  int read = 0;
  if (HistoryKept()) {
    HistoryRestore();
  } else {
    char path[kMessageSize + 1];
    LevelFilePath(level, path, sizeof path);
    read = LevelReadFile(ShownLevel(), path);
  }
  if (read == 0) {
    f();
    HistoryKeep();
  }
  // A level whose file could not be read is not kept: its showing reads it again.
  iCurLevel = shown;
  HistoryRestore();
  return read;
}

void MarkLevelSaved(int level) {
  if (!Valid(level)) return;
  AsLevel(level, [] { HistoryMarkSaved(); });
  if (level == iCurLevel) {
    iChanged = 0;
  } else {
    arChanges[level] = 0;
  }
}

int RestoreUnsavedEdits(int level, const char* path) {
  if (!Valid(level)) return -1;
  int read = -1;
  const auto restore = [&] {
    HistoryKeep();
    BeginLevelEdit("restore unsaved edits");
    read = LevelReadFile(ShownLevel(), path);
    // A file that could not be read whole leaves the tables as they were.
    if (read != 0) HistoryRestore();
    EndLevelEdit();
  };
  if (level == iCurLevel) {
    restore();
    return read;
  }
  // The level's count of changes goes with it while it is in the tables.
  const int shownChanges = iChanged;
  InLevelTables(level, [&] {
    iChanged = arChanges[level];
    if (!HistoryKept()) HistoryReset();
    restore();
    arChanges[level] = iChanged;
  });
  iChanged = shownChanges;
  return read;
}

void DropLevelEdits(int level) {
  if (!Valid(level)) return;
  RecoveryLevelDropped(level);
  AsLevel(level, [] { HistoryForget(); });
  arChanges[level] = 0;
  if (level != iCurLevel) return;
  iChanged = 0;
  LevelLoad(level);
}

int CheckLevelOf(int level, std::vector<LevelProblem>* problems) {
  return InLevelTables(level, [&] { *problems = CheckLevel(ShownLevel()); });
}
