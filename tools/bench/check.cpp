// Times the level check on the largest level (255 by 255 cells, 1001 entries
// in every list): clean, and with every back cell and every object spoiled
// so that each one is a problem with its sentence. Prints the medians.
#include <cstdio>
#include <vector>

#include "bench.h"
#include "level/level.h"
#include "sample.h"
#include "session/open_levels.h"

namespace {

constexpr int kRuns = 200;

double MedianMs(size_t* problems) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; run++) {
    const auto start = BenchClock::now();
    *problems = CheckLevel(ShownLevel()).size();
    times.push_back(MillisecondsSince(start));
  }
  return Median(times);
}

// Every cell an unknown code, every object outside the level.
void SpoilEverything() {
  for (uint32_t r = 1; r <= ShownLevel().ulHeight; r++) {
    for (uint32_t c = 1; c <= ShownLevel().ulWidth; c++) ShownLevel().ulBack[r][c] = 0xFF;
  }
  for (int k = 1; k <= kAllKinds; k++) {
    const ObjectList kind = ListOf(ShownLevel(), k);
    const uint32_t count = kind.count != nullptr ? *kind.count : 0;
    for (uint32_t i = kind.count != nullptr ? 1 : 0; i <= count; i++) kind.y[i] = Stored(-100);
  }
}

}  // namespace

int BenchCheck(int, char*[]) {
  size_t problems = 0;
  FillLargestCleanLevel();
  const double cleanMs = MedianMs(&problems);
  printf("check of the largest clean level: %zu problems, %.3f ms\n", problems, cleanMs);
  SpoilEverything();
  const double spoiltMs = MedianMs(&problems);
  printf("check of the largest level, everything spoilt: %zu problems, %.3f ms\n", problems, spoiltMs);
  return 0;
}
