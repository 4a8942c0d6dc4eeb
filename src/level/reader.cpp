// The level file reader: fills the level tables from uncomp/<n>.lvl.
//
// The file is read in one piece and its fields taken from memory, so the
// largest level costs a few system calls rather than one per byte.
//
// A file is a plain run of fields (1- or 2-byte little-endian numbers) with
// counted lists and a text block at the end. A short file reads as zeros from
// where it ends. A count that does not fit its table refuses the whole file:
// keeping part of the list would silently drop the rest at the next save.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app.h"
#include "app/platform.h"
#include "level/format.h"
#include "level/reader.h"
#include "level/tables.h"
#include "package/package.h"

uint32_t BytesAsLU(const unsigned char* buffer, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; i--) value = (value << 8) | buffer[i];
  return value;
}

namespace {

// The file being read: its name for the messages, its bytes and the place
// of the next field. A field past the end reads as zero; the first such one
// is noted on the console.
struct Source {
  const char* name;
  const unsigned char* bytes;
  size_t size;
  size_t at;
};

// The next count bytes into buffer, zeros past the end; returns them as a
// number when they fit in one.
uint32_t Take(Source& source, int count, unsigned char* buffer) {
  const size_t wanted = static_cast<size_t>(count);
  const size_t got = source.at >= source.size ? 0 : std::min(wanted, source.size - source.at);
  if (got > 0) memcpy(buffer, source.bytes + source.at, got);
  memset(buffer + got, 0, wanted - got);
  if (got < wanted && source.at <= source.size) ConsoleInfo("End of file");
  source.at += wanted;
  return count > 4 ? 0 : BytesAsLU(buffer, count);
}

uint32_t Field(Source& source, int width) {
  unsigned char field[2];
  return Take(source, width, field);
}

// Reads a list count into count; false, with the refusal in sError, when the
// list cannot hold it.
bool Count(Source& source, uint32_t capacity, const char* list, uint32_t* count) {
  *count = Field(source, 2);
  if (*count <= capacity) return true;
  snprintf(sError, sizeof sError, "Cannot load \"%s\": %lu %s do not fit (at most %lu)!", source.name,
           static_cast<unsigned long>(*count), list, static_cast<unsigned long>(capacity));
  *count = 0;
  return false;
}

// Splits level.sText into rows 1 to 12 of level.arTextLine: a backslash ends a line,
// other bytes fill the line up to 24 characters, zero bytes add nothing.
void SplitText(Level& level, const char* name) {
  for (int row = 1; row <= kLevelLines; row++) memset(level.arTextLine[row], 0, kTextLineSize);
  int line = 1;
  int length = 0;
  bool dropped = false;
  level.iNrLines = 0;
  for (uint32_t i = 0; i < level.ulNrText; i++) {
    char c = level.sText[i];
    if (line > kLevelLines) dropped = true;
    if (c == '\\') {
      level.iNrLines++;
      line++;
      length = 0;
    } else if (c != '\0' && line <= kLevelLines && length < kMaxTextLine) {
      level.arTextLine[line][length++] = c;
    }
  }
  if (dropped) ConsoleWarn("Text after line %i of \"%s\" is dropped.", kLevelLines, name);
}

// Reads the whole file into the tables, record by record as the layout
// says; false once a count was refused.
bool ReadFields(Level& level, Source& source) {
  for (const LevelRecord& record : kLevelFormat) {
    switch (record.shape) {
      case kBackGrid:
        level.ulWidth = Field(source, 1);
        level.ulHeight = Field(source, 1);
        for (uint32_t row = 1; row <= level.ulHeight; row++) {
          unsigned char cells[kBackSlots];
          Take(source, static_cast<int>(level.ulWidth), cells);
          for (uint32_t column = 1; column <= level.ulWidth; column++) {
            level.ulBack[row][column] = cells[column - 1];
          }
        }
        break;
      case kCountedList:
        if (!Count(source, record.capacity, record.name, &(level.*record.count))) return false;
        for (uint32_t i = 1; i <= level.*record.count; i++) {
          for (int f = 0; f < record.fields; f++) {
            record.field[f].column.In(level)[i] = Field(source, record.field[f].width);
          }
        }
        break;
      case kPair:
        for (int f = 0; f < record.fields; f++) {
          record.field[f].column.In(level)[0] = Field(source, record.field[f].width);
        }
        break;
      case kZeroWord:
        Field(source, 2);
        break;
      case kTextBlock:
        if (!Count(source, record.capacity, record.name, &(level.*record.count))) return false;
        Take(source, static_cast<int>(level.*record.count), reinterpret_cast<unsigned char*>(level.sText));
        level.sText[level.*record.count] = '\0';
        SplitText(level, source.name);
        break;
    }
  }
  return true;
}

}  // namespace

int LevelReadBytes(Level& level, const unsigned char* bytes, size_t size, const char* name) {
  Source source = {name, bytes, size, 0};
  return ReadFields(level, source) ? 0 : 1;
}

int LevelReadFile(Level& level, const char* path) {
  std::string bytes;
  if (!ReadWholeFile(path, &bytes)) return -1;
  return LevelReadBytes(level, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), path);
}

void LevelFilePath(int level, char* path, size_t size) {
  snprintf(path, size, "%s%s%i.lvl", kWorkFolder, kDirSep, level);
}
