// Times undo and redo of a full clear of the largest level (255 by 255 cells,
// every list full), and prints what the history holds after 300 full clears,
// each followed by a refill, so that every step changes the whole level.
#include <cstdio>
#include <random>
#include <vector>

#include "app/app.h"
#include "bench.h"
#include "level/level.h"
#include "session/history.h"
#include "session/open_levels.h"

namespace {

constexpr int kRepeats = 200;
constexpr int kClears = 300;

template <typename F>
double Ms(F f) {
  const auto start = BenchClock::now();
  f();
  return MillisecondsSince(start);
}

}  // namespace

int BenchUndo(int, char*[]) {
  iNoAudio = 1;
  std::mt19937 random(1);
  FillLargestLevel(random);
  HistoryReset(ShownOpen());
  std::vector<double> begin, end, undo, redo;
  begin.push_back(Ms([] { EditBegin(ShownOpen(), "clear level"); }));
  ClearLevel(ShownLevel());
  end.push_back(Ms([] { EditEnd(ShownOpen()); }));
  for (int n = 0; n < kRepeats; n++) {
    undo.push_back(Ms([] { Undo(ShownOpen()); }));
    redo.push_back(Ms([] { Redo(ShownOpen()); }));
  }
  printf("largest level, full clear: undo %.3f ms, redo %.3f ms (median of %d)\n", Median(undo),
         Median(redo), kRepeats);
  printf("largest level, recording an edit: EditBegin %.3f ms, EditEnd %.3f ms\n", begin[0],
         end[0]);

  FillLargestLevel(random);
  HistoryReset(ShownOpen());
  int kept = 0;
  for (int n = 0; n < kClears; n++) {
    EditBegin(ShownOpen(), "clear level");
    ClearLevel(ShownLevel());
    kept += EditEnd(ShownOpen());
    EditBegin(ShownOpen(), "refill");
    FillLargestLevel(random);
    kept += EditEnd(ShownOpen());
  }
  int undoable = 0;
  while (UndoName(ShownOpen()) != nullptr && undoable < 2 * kClears) {
    undoable++;
    Undo(ShownOpen());
  }
  printf("largest level, %d full clears and %d refills: history %.1f MB, %d of %d steps kept\n",
         kClears, kClears, static_cast<double>(HistoryBytes()) / (1 << 20), undoable, kept);
  return 0;
}
