// The tables of any level, not only the one in memory: the level shown is
// the one the tables hold; another is read from its level file in the work
// folder for the time of one call, and the shown level's tables are put back
// afterwards exactly as they were (its undo history and unsaved changes
// included). What looks at other levels (the check before a play-test and
// --check) goes through here.
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/app.h"
#include "level/level.h"
#include "package/package.h"

namespace {

// Every table the reader fills, copied whole (the back grid, the lists and
// the single positions through the level file's layout, and the text).
struct Tables {
  uint32_t width, height;
  uint32_t back[kBackSlots][kBackSlots];
  uint32_t columns[kLevelRecords][kMaxRecordFields][kListSlots];
  uint32_t counts[kLevelRecords];
  uint32_t nrText;
  char text[kTextSlots];
  char lines[kTextLines][kTextLineSize];
  int nrLines;
};

uint32_t Slots(const LevelRecord& record) { return record.shape == kPair ? 1 : record.capacity + 1; }

void Keep(Tables& t) {
  t.width = ulWidth;
  t.height = ulHeight;
  memcpy(t.back, ulBack, sizeof t.back);
  for (int r = 0; r < kLevelRecords; r++) {
    const LevelRecord& record = kLevelFormat[r];
    if (record.count != nullptr) t.counts[r] = *record.count;
    for (int f = 0; f < record.fields; f++) {
      memcpy(t.columns[r][f], record.field[f].column, Slots(record) * sizeof(uint32_t));
    }
  }
  t.nrText = ulNrText;
  memcpy(t.text, sText, sizeof t.text);
  memcpy(t.lines, arTextLine, sizeof t.lines);
  t.nrLines = iNrLines;
}

void PutBack(const Tables& t) {
  ulWidth = t.width;
  ulHeight = t.height;
  memcpy(ulBack, t.back, sizeof t.back);
  for (int r = 0; r < kLevelRecords; r++) {
    const LevelRecord& record = kLevelFormat[r];
    if (record.count != nullptr) *record.count = t.counts[r];
    for (int f = 0; f < record.fields; f++) {
      memcpy(record.field[f].column, t.columns[r][f], Slots(record) * sizeof(uint32_t));
    }
  }
  ulNrText = t.nrText;
  memcpy(sText, t.text, sizeof t.text);
  memcpy(arTextLine, t.lines, sizeof t.lines);
  iNrLines = t.nrLines;
}

}  // namespace

int WithLevelTables(int level, const std::function<void()>& work) {
  if (level == iCurLevel) {
    work();
    return 0;
  }
  auto shown = std::make_unique<Tables>();
  Keep(*shown);
  char path[kMessageSize + 1];
  LevelFilePath(level, path, sizeof path);
  const int read = LevelReadFile(path);
  if (read == 0) work();
  PutBack(*shown);
  return read;
}

int CheckLevelOf(int level, std::vector<LevelProblem>* problems) {
  return WithLevelTables(level, [&] { *problems = CheckLevel(); });
}

void CountedList(const char* noun, const std::vector<int>& numbers, char* text, size_t size) {
  int used = snprintf(text, size, "%s%s", noun, numbers.size() == 1 ? "" : "s");
  for (size_t n = 0; n < numbers.size() && used >= 0 && static_cast<size_t>(used) < size; n++) {
    const char* before = n == 0 ? " " : n + 1 == numbers.size() ? " and " : ", ";
    used += snprintf(text + used, size - static_cast<size_t>(used), "%s%d", before, numbers[n]);
  }
}
