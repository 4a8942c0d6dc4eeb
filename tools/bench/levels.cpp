// All seven levels open at once, each the largest level (255 by 255 cells,
// 1001 objects in every list), edited in turns: 200 steps on each, every
// step a refill of the whole level, with a level switch before each. Prints
// what the histories of all levels hold together against their budget, the
// steps each level kept, the peak memory, and the medians of a switch and
// of recording a step.
#include <sys/resource.h>

#include <cstdio>
#include <random>
#include <vector>

#include "app/app.h"
#include "bench.h"
#include "level/level.h"
#include "session/history.h"
#include "session/open_levels.h"

namespace {

constexpr int kStepsPerLevel = 200;

}  // namespace

int BenchLevels(int, char*[]) {
  iNoAudio = 1;
  std::mt19937 random(1);
  for (int level = 0; level < kLevels; level++) {
    iCurLevel = level;
    FillLargestLevel(random);
    HistoryReset(ShownOpen());
  }
  std::vector<double> switches, records;
  size_t most = 0;
  for (int step = 0; step < kStepsPerLevel; step++) {
    for (int level = 0; level < kLevels; level++) {
      const auto start = BenchClock::now();
      ShowLevel(level);
      switches.push_back(MillisecondsSince(start));
      EditBegin(ShownOpen(), "refill");
      FillLargestLevel(random);
      const auto recorded = BenchClock::now();
      EditEnd(ShownOpen());
      records.push_back(MillisecondsSince(recorded));
      if (HistoryBytes() > most) most = HistoryBytes();
    }
  }
  printf("seven largest levels, %d steps each: histories %.1f MB at the end, %.1f MB at most "
         "(budget %.1f MB)\n",
         kStepsPerLevel, static_cast<double>(HistoryBytes()) / (1 << 20),
         static_cast<double>(most) / (1 << 20), static_cast<double>(kHistoryBudget) / (1 << 20));
  printf("steps kept by level:");
  for (int level = 0; level < kLevels; level++) {
    ShowLevel(level);
    int kept = 0;
    while (UndoName(ShownOpen()) != nullptr) {
      Undo(ShownOpen());
      kept++;
    }
    while (RedoName(ShownOpen()) != nullptr) Redo(ShownOpen());
    printf(" %d", kept);
  }
  printf("\n");
  printf("a switch %.2f ms, recording a step %.2f ms (medians of %zu)\n", Median(switches),
         Median(records), switches.size());
  rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  printf("peak memory %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}
