// What an action did, said in the status line: an edit in the past tense of
// its undo step's name ("add a guard" becomes "Added a guard") with the
// problem it gave the level, if any, and a save of one level or of all that
// worked, with the JAR they went into and how many problems the level check
// finds in the levels saved ("Saved levels 0, 3 and 5 into game.jar").
#include <cstdio>
#include <cstring>

#include "level/level.h"
#include "package/package.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "session/save.h"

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

namespace {

const char* JarName() {
  const size_t folder = strlen(kJarFolder) + strlen(kDirSep);
  return strlen(sPathFile) > folder ? sPathFile + folder : sPathFile;
}

// The problems the level check finds in the levels.
size_t ProblemsIn(const int* levels, int count) {
  size_t problems = 0;
  for (int i = 0; i < count; i++) {
    Level* level = LevelOf(levels[i]);
    if (level != nullptr) problems += CheckLevel(*level).size();
  }
  return problems;
}

void TellSaved(const int* levels, int count) {
  char numbers[kLevels * 6];
  LevelNumbers(levels, count, numbers, sizeof numbers);
  const char* plural = count == 1 ? "" : "s";
  const size_t problems = ProblemsIn(levels, count);
  if (problems == 0) {
    ShowStatus("Saved level%s %s into %s", plural, numbers, JarName());
  } else {
    // The bar's font has Latin-1 only: a hyphen stands for the dash.
    ShowStatus("Saved level%s %s into %s - %zu problem%s (K shows %s)", plural, numbers,
               JarName(), problems, problems == 1 ? "" : "s", problems == 1 ? "it" : "them");
  }
}

}  // namespace

void SaveLevelSaying() {
  if (ShownOpen().iChanged == 0) return;
  LevelSave();
  // A failed save keeps the change counted; its warning has said why.
  if (ShownOpen().iChanged != 0) return;
  TellSaved(&iCurLevel, 1);
}

void SaveAllSaying() {
  int levels[kLevels];
  const int saved = LevelSaveAll(levels);
  if (saved == 0) ShowStatus("No level has unsaved changes");
  // A failed save keeps every level unsaved; its warning has said why.
  if (saved > 0) TellSaved(levels, saved);
}
