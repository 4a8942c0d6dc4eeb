// D, the play-test button and the pad's Start: every level is checked first.
// When any has problems, a prompt names those levels and offers to play
// anyway, to show the problems (the check screen on the first such level,
// switched to when another is shown) or to cancel.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "session/open_levels.h"

namespace {

// The levels whose check finds problems. A level file that cannot be read
// is said on the console; the start-up chain and a level switch report it.
std::vector<int> LevelsWithProblems() {
  std::vector<int> levels;
  for (int level = 0; level < kLevels; level++) {
    std::vector<LevelProblem> problems;
    if (CheckLevelOf(level, &problems) != 0) {
      ConsoleWarn("%s", sError);
      continue;
    }
    if (!problems.empty()) levels.push_back(level);
  }
  return levels;
}

}  // namespace

void CheckedPlaytest() {
  const std::vector<int> levels = LevelsWithProblems();
  if (levels.empty()) {
    Playtest();
    return;
  }
  char message[kMessageSize + 1];
  CountedList("level", levels, message, sizeof message);
  message[0] = static_cast<char>(toupper(static_cast<unsigned char>(message[0])));
  const size_t used = strlen(message);
  snprintf(message + used, sizeof message - used, " %s problems the game may trip over.",
           levels.size() == 1 ? "has" : "have");
  switch (ProblemPrompt(message)) {
    case kProblemPlay:
      Playtest();
      break;
    case kProblemShow:
      GoToLevel(levels[0]);
      // A switch cancelled at the save prompt stays where it was.
      if (iCurLevel == levels[0]) LevelCheck();
      break;
    case kProblemCancel:
      break;
  }
}
