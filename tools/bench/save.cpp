// The save case: times LevelSave (the backup, the level file and the JAR
// rebuild) on the sample level 0 and on the largest level (255 by 255 cells,
// 1001 objects in every list), saved in turns into one unpacked sample game
// in a folder of its own under the temporary folder; then the level file
// write alone, the same way. Prints the median per level. An optional
// argument sets the number of rounds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"
#include "sample.h"
#include "session/open_levels.h"
#include "session/save.h"

namespace {

int iRounds = 20;
constexpr uint32_t kLargestSide = 255;  // cells a level file can hold across and down

void SampleLevel() { FillSampleLevel(0); }

void LargestLevel() {
  FillLevelToCapacity();
  std::mt19937 random(1);
  ShownLevel().ulWidth = ShownLevel().ulHeight = kLargestSide;
  for (uint32_t r = 1; r <= ShownLevel().ulHeight; r++)
    for (uint32_t c = 1; c <= ShownLevel().ulWidth; c++) ShownLevel().ulBack[r][c] = random() % kBackPictures;
}

struct SavedLevel {
  const char* name;
  void (*fill)();
  int number;  // the level file it is saved as
  std::vector<double> saves, writes;
};

// One save as the user makes it; false when it failed.
bool TimeSave(SavedLevel& level) {
  level.fill();
  iCurLevel = level.number;
  ShownOpen().iChanged = 1;
  const BenchClock::time_point start = BenchClock::now();
  LevelSave();
  level.saves.push_back(MillisecondsSince(start));
  if (ShownOpen().iChanged != 0) return false;

  char path[kMessageSize + 1];
  snprintf(path, sizeof path, "%s%s%i.lvl", kWorkFolder, kDirSep, level.number);
  const BenchClock::time_point write = BenchClock::now();
  const int failed = LevelWriteFile(ShownLevel(), path);
  level.writes.push_back(MillisecondsSince(write));
  return failed == 0;
}

bool SaveInTurns(SavedLevel (&levels)[2]) {
  for (int round = 0; round < iRounds; round++) {
    for (SavedLevel& level : levels) {
      if (!TimeSave(level)) {
        fprintf(stderr, "Saving the %s failed.\n", level.name);
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int BenchSave(int argc, char* argv[]) {
  if (argc > 0) iRounds = std::max(1, atoi(argv[0]));
  iDebug = 0;
  iNoAudio = 1;
  SampleGame game;
  if (!EnterSampleGame(game)) return 1;
  SavedLevel levels[2] = {{"sample level 0", SampleLevel, 0, {}, {}},
                          {"largest level", LargestLevel, 1, {}, {}}};
  const bool saved = SaveInTurns(levels);
  LeaveSampleGame(game);
  if (!saved) return 1;
  const double sample = Median(levels[0].saves), largest = Median(levels[1].saves);
  for (SavedLevel& level : levels) {
    printf("%s: save %.2f ms, level file alone %.2f ms (median of %d)\n", level.name,
           Median(level.saves), Median(level.writes), iRounds);
  }
  printf("largest / sample: %.1f\n", largest / sample);
  return 0;
}
