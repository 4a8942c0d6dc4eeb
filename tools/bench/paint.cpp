// Times the painting tools on the largest level (255 by 255 cells): a flood
// fill of the whole level, one region of one tile, and a stroke from one
// corner to the other; then each tool for a whole level as the edit it makes,
// its undo step recorded (EditBegin to EditEnd) and the undo itself: a line
// across the level, a replace of every cell, a stamp drag of 100 copies and
// the removal of 8,000 objects (every list full, the whole level selected).
// Prints the median of many runs of each.
#include <cstdio>
#include <random>
#include <vector>

#include "bench.h"
#include "level/paint.h"
#include "level/region.h"
#include "session/history.h"
#include "session/open_levels.h"

namespace {

constexpr int kSide = 255;
constexpr int kRuns = 200;
constexpr int kEditRuns = 40;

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

// The medians of kEditRuns edits made by work on the level that start makes,
// each recorded as an undo step, and of their undos, in ms.
template <typename Start, typename Work>
void EditMs(const char* what, Start start, Work work) {
  std::vector<double> edits, undos;
  for (int run = 0; run < kEditRuns; run++) {
    start();
    HistoryReset(ShownOpen());
    const auto begin = BenchClock::now();
    EditBegin(ShownOpen(), what);
    work();
    EditEnd(ShownOpen());
    edits.push_back(MillisecondsSince(begin));
    const auto undo = BenchClock::now();
    Undo(ShownOpen());
    undos.push_back(MillisecondsSince(undo));
  }
  printf("%s: edit with its undo step %.3f ms, undo %.3f ms\n", what, Median(edits), Median(undos));
}

// The places of a stamp drag of a 2 by 2 copy from the top-left corner to
// the right edge and back a row of copies lower, until 100 copies lie down.
std::vector<CellSpot> StampDrag() {
  std::vector<CellSpot> places = {{1, 1}};
  for (int row = 1; places.size() < 100; row += 2) {
    const bool right = (row / 2) % 2 == 0;
    const CellSpot from = {row, right ? 1 : kSide}, to = {row, right ? kSide : 1};
    for (const CellSpot& at : StampPlaces(places.back(), from, to, 2, 2)) places.push_back(at);
    places.push_back({row + 2, to.column});
  }
  places.resize(100);
  return places;
}

}  // namespace

int BenchPaint(int, char*[]) {
  int filled = 0, stroked = 0;
  const double fillMs = MedianMs([&] { filled = FloodFill(ShownLevel(), 1, 1, 7); });
  const double strokeMs = MedianMs([&] { stroked = PaintLine(ShownLevel(), 1, 1, kSide, kSide, 7); });
  printf("fill of the whole %dx%d level: %d cells, %.3f ms\n", kSide, kSide, filled, fillMs);
  printf("stroke across it: %d cells, %.4f ms\n", stroked, strokeMs);

  std::mt19937 random(1);
  const auto largest = [&] { FillLargestLevel(random); };
  EditMs("a line from corner to corner", largest,
         [] { PaintSegment(ShownLevel(), {1, 1}, {kSide, 200}, 7); });
  EditMs("a replace of every cell", [] { PlainLevel(4); }, [] { ReplaceTile(ShownLevel(), 4, 7); });
  FillLargestLevel(random);
  RegionCopy(ShownLevel(), {1, 1, 2, 2});
  const std::vector<CellSpot> places = StampDrag();
  EditMs("a stamp drag of 100 copies of 2 by 2 cells", largest, [&] {
    int changes = 0;
    for (const CellSpot& at : places) RegionPaste(ShownLevel(), at.row, at.column, &changes, true);
  });
  // Every object of the eight lists at a place inside the level.
  const auto inside = [&] {
    FillLargestLevel(random);
    for (int k = kKindFront; k <= kObjectKinds; k++) {
      const ObjectList list = ListOf(ShownLevel(), k);
      for (uint32_t i = 1; i <= *list.count; i++) {
        list.x[i] = random() % (kSide * kCellWidth);
        list.y[i] = random() % (kSide * kCellHeight);
      }
    }
  };
  int removed = 0;
  EditMs("a removal of 8,000 objects", inside, [&] {
    bool kept[kObjectKinds + 1];
    removed = RegionRemoveObjects(ShownLevel(), {1, 1, kSide, kSide}, kept);
  });
  printf("(the removal took %d objects, the last of each kind a level keeps stayed)\n", removed);
  return 0;
}
