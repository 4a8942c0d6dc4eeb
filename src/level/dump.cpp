// The debug dump of the level tables, printed after a level is read with
// --debug: every field in the order of the level file, as its layout says.
#include <cstdio>

#include "app/app.h"
#include "level/dump.h"
#include "level/format.h"
#include "level/object_kinds.h"
#include "level/tables.h"

namespace {

unsigned long LU(uint32_t value) { return value; }

void PrintFrontKind(uint32_t code) {
  if (FrontName(code) != nullptr) {
    fputs(FrontName(code), stdout);
  } else {
    printf("%lu (0x%02X)", LU(code), static_cast<unsigned>(code));
  }
}

// "X: 1, Y: 2": the fields of entry i of the record.
void FormatEntry(const Level& level, const LevelRecord& record, uint32_t i, char* text, size_t size) {
  size_t used = 0;
  text[0] = '\0';
  for (int f = 0; f < record.fields && used < size; f++) {
    int n = snprintf(text + used, size - used, "%s%s: %lu", f == 0 ? "" : ", ",
                     record.field[f].label, LU(record.field[f].column.In(level)[i]));
    if (n > 0) used += static_cast<size_t>(n);
  }
}

void DumpList(const Level& level, const LevelRecord& record) {
  ConsoleInfo("%s: %lu", record.heading, LU(level.*record.count));
  char text[kMessageSize + 1];
  for (uint32_t i = 1; i <= level.*record.count; i++) {
    FormatEntry(level, record, i, text, sizeof text);
    if (record.entry != nullptr) {
      printf("%s %s\n", record.entry, text);
      continue;
    }
    // A type past the table has no kind; it shows as code 0 rather than
    // reading a slot that does not exist.
    uint32_t slot = level.ulFrontType[i] + 1;
    putchar('(');
    PrintFrontKind(slot < kSmallListSlots ? level.ulFrontTypeNr[slot] : 0);
    printf(") %s\n", text);
  }
  fflush(stdout);
}

void DumpRecord(const Level& level, const LevelRecord& record) {
  char text[kMessageSize + 1];
  switch (record.shape) {
    case kBackGrid:
      ConsoleInfo("%s: %lux%lu", record.heading, LU(level.ulWidth), LU(level.ulHeight));
      for (uint32_t row = 1; row <= level.ulHeight; row++) {
        for (uint32_t column = 1; column <= level.ulWidth; column++) {
          printf("%02X ", static_cast<unsigned>(level.ulBack[row][column]));
        }
        putchar('\n');
      }
      fflush(stdout);
      break;
    case kCountedList:
      DumpList(level, record);
      break;
    case kPair:
      FormatEntry(level, record, 0, text, sizeof text);
      ConsoleInfo("%s %s", record.name, text);
      break;
    case kZeroWord:
      break;
    case kTextBlock: {
      ConsoleInfo("%s: %lu chars; %i lines", record.heading, LU(level.*record.count), level.iNrLines);
      int stored = level.iNrLines < kLevelLines ? level.iNrLines : kLevelLines;
      for (int line = 1; line <= stored; line++) printf("(Text) >%s<\n", level.arTextLine[line]);
      fflush(stdout);
      break;
    }
  }
}

}  // namespace

void LevelDump(const Level& level) {
  for (const LevelRecord& record : kLevelFormat) DumpRecord(level, record);
}
