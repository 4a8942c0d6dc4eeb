// Times the painting tools on the largest level (255 by 255 cells): a flood
// fill of the whole level, one region of one tile, and a stroke from one
// corner to the other. Prints the median of many runs of each.
#include <cstdio>
#include <vector>

#include "bench.h"
#include "level/level.h"
#include "level/paint.h"
#include "session/open_levels.h"

namespace {

constexpr int kSide = 255;
constexpr int kRuns = 200;

void PlainLevel(uint32_t tile) {
  ShownLevel().ulWidth = ShownLevel().ulHeight = kSide;
  for (int r = 1; r <= kSide; r++) {
    for (int c = 1; c <= kSide; c++) ShownLevel().ulBack[r][c] = tile;
  }
}

// The median time of kRuns runs of work on a fresh plain level, in ms.
template <typename Work>
double MedianMs(Work work) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; run++) {
    PlainLevel(4);
    const auto start = BenchClock::now();
    work();
    times.push_back(MillisecondsSince(start));
  }
  return Median(times);
}

}  // namespace

int BenchPaint(int, char*[]) {
  int filled = 0, stroked = 0;
  const double fillMs = MedianMs([&] { filled = FloodFill(ShownLevel(), 1, 1, 7); });
  const double strokeMs = MedianMs([&] { stroked = PaintLine(ShownLevel(), 1, 1, kSide, kSide, 7); });
  printf("fill of the whole %dx%d level: %d cells, %.3f ms\n", kSide, kSide, filled, fillMs);
  printf("stroke across it: %d cells, %.4f ms\n", stroked, strokeMs);
  return 0;
}
