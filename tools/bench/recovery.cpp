// The recovery case: what a recovery copy of the largest level (255 by 255
// cells, every list full) costs the main thread, the pass that builds its
// level file image and hands it to the writer, against the writer's own time
// to put the set on disk (the copy and the description, each flushed).
// Median of 200 edits, each copied, in a sample game in a folder of its own.
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench.h"
#include "level/level.h"
#include "media/media.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "session/recovery.h"

namespace {

constexpr int kRounds = 200;
Uint32 iNow = 0;
Uint32 Ticks() { return iNow; }
void Sleep(Uint32 ms) { iNow += ms; }

}  // namespace

int BenchRecovery(int, char*[]) {
  iDebug = 0;
  iNoAudio = 1;
  SampleGame game;
  if (!EnterSampleGame(game)) return 1;
  const LoopClock saved = loopClock;
  loopClock = {Ticks, Sleep};
  iCurLevel = 1;
  LevelLoad(1);
  std::mt19937 random(1);
  FillLargestLevel(random);
  RecoveryStart();
  std::vector<double> passes, writes;
  for (int round = 0; round < kRounds; round++) {
    BeginLevelEdit("paint a cell");
    for (uint32_t row = 1; row <= ShownLevel().ulHeight; row++) ShownLevel().ulBack[row][1 + round % 255] = 1 + round % 50;
    EndLevelEdit();
    RecoveryPass();
    iNow += kCopyDelayMs;
    const BenchClock::time_point pass = BenchClock::now();
    RecoveryPass();
    passes.push_back(MillisecondsSince(pass));
    const BenchClock::time_point write = BenchClock::now();
    RecoveryWait();
    writes.push_back(MillisecondsSince(write));
  }
  const bool copied = access("recovery/1.lvl", F_OK) == 0;
  RecoveryLevelDropped(1);
  RecoveryQuit();
  loopClock = saved;
  LeaveSampleGame(game);
  if (!copied) {
    fprintf(stderr, "No recovery copy was written.\n");
    return 1;
  }
  printf(
      "largest level: the copying pass on the main thread %.3f ms, the writer %.2f ms (median of "
      "%d)\n",
      Median(passes), Median(writes), kRounds);
  return 0;
}
