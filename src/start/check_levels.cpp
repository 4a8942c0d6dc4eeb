// --check: every level of the unpacked game checked on the console, one line
// per problem and a summary, with the status a modder's script can test.
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "start/start.h"

void PrintProblems(int level, const std::vector<LevelProblem>& problems) {
  for (const LevelProblem& problem : problems) ConsoleWarn("Level %d: %s", level, problem.text);
}

int CheckEveryLevel() {
  // No level is open: each one is read from its file into the tables.
  int total = 0;
  std::vector<int> withProblems;
  char path[kMessageSize + 1];
  for (int level = 0; level < kLevels; level++) {
    LevelFilePath(level, path, sizeof path);
    if (LevelReadFile(ShownLevel(), path) != 0) {
      ConsoleFailed("Level %d: %s", level, sError);
      withProblems.push_back(level);
      total++;
      continue;
    }
    const std::vector<LevelProblem> problems = CheckLevel(ShownLevel());
    PrintProblems(level, problems);
    if (!problems.empty()) withProblems.push_back(level);
    total += static_cast<int>(problems.size());
  }
  if (total == 0) {
    printf("Checked %d levels: no problems found.\n", kLevels);
    return 0;
  }
  char levels[kMessageSize + 1];
  CountedList("level", withProblems, levels, sizeof levels);
  printf("Checked %d levels: %d problem%s in %s.\n", kLevels, total, total == 1 ? "" : "s", levels);
  return 1;
}
