// --check: every level of the unpacked game checked on the console, one line
// per problem and a summary, with the status a modder's script can test.
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "session/open_levels.h"
#include "start/start.h"

namespace {

// "Checked 7 levels: 3 problems in levels 2 and 5." and, when level files
// could not be read, "Checked 6 of 7 levels: no problems found; level 4
// could not be read."
void PrintSummary(int total, const std::vector<int>& withProblems, const std::vector<int>& unread) {
  char found[kMessageSize + 1] = "no problems found";
  char levels[kMessageSize + 1];
  if (total != 0) {
    CountedList("level", withProblems, levels, sizeof levels);
    snprintf(found, sizeof found, "%d problem%s in %s", total, total == 1 ? "" : "s", levels);
  }
  if (unread.empty()) {
    printf("Checked %d levels: %s.\n", kLevels, found);
    return;
  }
  CountedList("level", unread, levels, sizeof levels);
  printf("Checked %d of %d levels: %s; %s could not be read.\n",
         kLevels - static_cast<int>(unread.size()), kLevels, found, levels);
}

}  // namespace

int CheckEveryLevel() {
  // No level is open: each one is read from its file into the tables. A
  // level whose counts do not fit its tables is refused, a problem of the
  // level; one whose file cannot be opened is not checked at all.
  int total = 0;
  std::vector<int> withProblems, unread;
  char path[kMessageSize + 1];
  for (int level = 0; level < kLevels; level++) {
    LevelFilePath(level, path, sizeof path);
    const int read = LevelReadFile(ShownLevel(), path);
    if (read != 0) ConsoleFailed("Level %d: %s", level, sError);
    if (read < 0) {
      unread.push_back(level);
      continue;
    }
    int found = 1;  // a refused file is one problem
    if (read == 0) {
      const std::vector<LevelProblem> problems = CheckLevel(ShownLevel());
      for (const LevelProblem& problem : problems) ConsoleWarn("Level %d: %s", level, problem.text);
      found = static_cast<int>(problems.size());
    }
    if (found != 0) withProblems.push_back(level);
    total += found;
  }
  PrintSummary(total, withProblems, unread);
  // Levels that could not be read end as a fatal error of --check does.
  if (!unread.empty()) return FatalStatus();
  return total == 0 ? 0 : 1;
}
