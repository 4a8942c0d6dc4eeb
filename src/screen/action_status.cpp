// What an action did, said in the status line: an edit in the past tense of
// its undo step's name ("add a guard" becomes "Added a guard"), and a level
// save that worked, with the JAR it went into.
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

void SaveLevelSaying() {
  if (iChanged == 0) return;
  LevelSave();
  // A failed save keeps the change counted; its warning has said why.
  if (iChanged != 0) return;
  const size_t folder = strlen(kJarFolder) + strlen(kDirSep);
  ShowStatus("Saved level %i into %s", iCurLevel, strlen(sPathFile) > folder ? sPathFile + folder : sPathFile);
}
