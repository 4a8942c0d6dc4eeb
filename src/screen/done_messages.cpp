// What an action did, said in the status line: an edit in the past tense of
// its undo step's name ("add a guard" becomes "Added a guard") with the
// problem it gave the level, if any, and a level
// save that worked, with the JAR it went into and how many problems the
// level check finds in the level saved.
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
  char done[kStatusLineSize];
  snprintf(done, sizeof done, "%s", step);
  for (const PastTense& tense : kPastTenses) {
    const size_t length = strlen(tense.verb);
    if (strncmp(step, tense.verb, length) == 0) {
      snprintf(done, sizeof done, "%s%s", tense.done, step + length);
      break;
    }
  }
  ShowEditDone(done);
}

}  // namespace

void ShowEditDone(const char* done) {
  const LevelProblem* problem = ProblemMadeByLastEdit();
  if (problem == nullptr) {
    ShowStatus("%s", done);
  } else {
    ShowStatus("%s - %s", done, problem->text);
  }
}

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
  const char* jar = strlen(sPathFile) > folder ? sPathFile + folder : sPathFile;
  // The bar's font has Latin-1 only: a hyphen stands for the dash.
  const size_t problems = CheckLevel().size();
  if (problems == 0) {
    ShowStatus("Saved level %i into %s", iCurLevel, jar);
  } else {
    ShowStatus("Saved level %i into %s - %zu problem%s (K shows %s)", iCurLevel, jar, problems,
               problems == 1 ? "" : "s", problems == 1 ? "it" : "them");
  }
}
