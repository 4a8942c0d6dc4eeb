// What an action did, said in the status line: an edit in the past tense of
// its undo step's name ("add a guard" becomes "Added a guard"), and a save
// of one level or of all that worked, with the JAR they went into ("Saved
// levels 0, 3 and 5 into game.jar").
#include <cstdio>
#include <cstring>

#include "level/level.h"
#include "package/package.h"
#include "screen/screen.h"

namespace {

// The verbs edit steps start with and their past tense.
struct PastTense {
  const char* verb;
  const char* done;
};
constexpr PastTense kPastTenses[] = {
    {"add ", "Added "},     {"move ", "Moved "},   {"delete ", "Deleted "},
    {"edit ", "Edited "},   {"clear ", "Cleared "}, {"paste ", "Pasted "},
};

void ShowDone(const char* step) {
  for (const PastTense& tense : kPastTenses) {
    const size_t length = strlen(tense.verb);
    if (strncmp(step, tense.verb, length) == 0) {
      ShowStatus("%s%s", tense.done, step + length);
      return;
    }
  }
  ShowStatus("%s", step);
}

}  // namespace

bool EndLevelEditSaying(const char* step) {
  if (!EndLevelEdit()) return false;
  ShowDone(step);
  return true;
}

namespace {

const char* JarName() {
  const size_t folder = strlen(kJarFolder) + strlen(kDirSep);
  return strlen(sPathFile) > folder ? sPathFile + folder : sPathFile;
}

void TellSaved(const int* levels, int count) {
  char numbers[kLevels * 6];
  LevelNumbers(levels, count, numbers, sizeof numbers);
  ShowStatus("Saved level%s %s into %s", count == 1 ? "" : "s", numbers, JarName());
}

}  // namespace

void SaveLevelSaying() {
  if (iChanged == 0) return;
  LevelSave();
  // A failed save keeps the change counted; its warning has said why.
  if (iChanged != 0) return;
  TellSaved(&iCurLevel, 1);
}

void SaveAllSaying() {
  int levels[kLevels];
  const int saved = LevelSaveAll(levels);
  if (saved == 0) ShowStatus("No level has unsaved changes");
  // A failed save keeps every level unsaved; its warning has said why.
  if (saved > 0) TellSaved(levels, saved);
}
