// The level file reader: fills the level tables from uncomp/<n>.lvl.
//
// A file is a plain run of fields (1- or 2-byte little-endian numbers) with
// counted lists and a text block at the end. A short file reads as zeros from
// where it ends. A count that does not fit its table refuses the whole file:
// keeping part of the list would silently drop the rest at the next save.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "app/platform.h"
#include "level/level.h"
#include "package/package.h"

uint32_t BytesAsLU(const unsigned char* buffer, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; i--) value = (value << 8) | buffer[i];
  return value;
}

uint32_t ReadFromFile(int fd, int count, unsigned char* buffer) {
  int got = 0;
  while (got < count) {
    ssize_t n = read(fd, buffer + got, 1);
    if (n < 0) {
      if (errno == EINTR) continue;
      snprintf(sError, sizeof sError, "Could not read (1): %s!", strerror(errno));
      FailedAndExit();
    }
    if (n == 0) {
      ConsoleInfo("End of file");
      break;
    }
    got++;
  }
  memset(buffer + got, 0, static_cast<size_t>(count - got) + 1);
  return count > 4 ? 0 : BytesAsLU(buffer, count);
}

namespace {

int fd = -1;
char sPath[kMessageSize + 1];
unsigned char field[5];

uint32_t Byte() { return ReadFromFile(fd, 1, field); }
uint32_t Word() { return ReadFromFile(fd, 2, field); }

// Reads a list count into count; false, with the refusal in sError, when the
// list cannot hold it.
bool Count(uint32_t capacity, const char* list, uint32_t* count) {
  *count = Word();
  if (*count <= capacity) return true;
  snprintf(sError, sizeof sError, "Cannot load \"%s\": %lu %s do not fit (at most %lu)!", sPath,
           static_cast<unsigned long>(*count), list, static_cast<unsigned long>(capacity));
  *count = 0;
  return false;
}

// Splits level.sText into rows 1 to 12 of level.arTextLine: a backslash ends a line,
// other bytes fill the line up to 24 characters, zero bytes add nothing.
void SplitText(Level& level) {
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
  if (dropped) ConsoleWarn("Text after line %i of \"%s\" is dropped.", kLevelLines, sPath);
}

uint32_t Field(int width) { return width == 1 ? Byte() : Word(); }

// Reads the whole file into the tables, record by record as the layout
// says; false once a count was refused.
bool ReadFields(Level& level) {
  for (const LevelRecord& record : kLevelFormat) {
    switch (record.shape) {
      case kBackGrid:
        level.ulWidth = Byte();
        level.ulHeight = Byte();
        for (uint32_t row = 1; row <= level.ulHeight; row++) {
          unsigned char cells[kBackSlots];
          ReadFromFile(fd, static_cast<int>(level.ulWidth), cells);
          for (uint32_t column = 1; column <= level.ulWidth; column++) {
            level.ulBack[row][column] = cells[column - 1];
          }
        }
        break;
      case kCountedList:
        if (!Count(record.capacity, record.name, &(level.*record.count))) return false;
        for (uint32_t i = 1; i <= level.*record.count; i++) {
          for (int f = 0; f < record.fields; f++) {
            record.field[f].column.In(level)[i] = Field(record.field[f].width);
          }
        }
        break;
      case kPair:
        for (int f = 0; f < record.fields; f++) record.field[f].column.In(level)[0] = Field(record.field[f].width);
        break;
      case kZeroWord:
        Word();
        break;
      case kTextBlock:
        if (!Count(record.capacity, record.name, &(level.*record.count))) return false;
        ReadFromFile(fd, static_cast<int>(level.*record.count), reinterpret_cast<unsigned char*>(level.sText));
        SplitText(level);
        break;
    }
  }
  return true;
}

}  // namespace

int LevelReadFile(Level& level, const char* path) {
  snprintf(sPath, sizeof sPath, "%s", path);
  fd = OpenBytes(sPath, O_RDONLY);
  if (fd < 0) {
    snprintf(sError, sizeof sError, "Could not open \"%s\": %s!", sPath, strerror(errno));
    return -1;
  }
  bool whole = ReadFields(level);
  close(fd);
  fd = -1;
  return whole ? 0 : 1;
}

void LevelFilePath(int level, char* path, size_t size) {
  snprintf(path, size, "%s%s%i.lvl", kWorkFolder, kDirSep, level);
}
