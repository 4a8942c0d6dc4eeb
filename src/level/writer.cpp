// The level file writer: the level tables in the layout the reader expects.
//
// The whole file is built in memory from the layout and written with as few
// calls as the system takes. It goes beside the old one under its temporary
// name and is renamed over it only once it is in and on disk, so a full disk
// or a read-only folder never leaves a half-written level behind.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "level/format.h"
#include "level/tables.h"
#include "level/writer.h"
#include "package/package.h"

namespace {

int WarnIfFailed(int error) {
  if (error == 0) return 0;
  snprintf(sWarning, sizeof sWarning, "Could not write: %s!", strerror(error));
  Warning();
  return -1;
}

// The length of the text block. Empty rows are left out: they would read
// back as lines of their own.
uint32_t TextBytes(const Level& level) {
  uint32_t bytes = 0;
  for (int row = 1; row <= kLevelLines; row++) {
    size_t length = strlen(level.arTextLine[row]);
    if (length > 0) bytes += static_cast<uint32_t>(length) + 1;
  }
  return bytes;
}

size_t RecordBytes(const Level& level, const LevelRecord& record) {
  switch (record.shape) {
    case kBackGrid:
      return 2 + static_cast<size_t>(level.ulWidth) * level.ulHeight;
    case kCountedList:
      return 2 + static_cast<size_t>(level.*record.count) * EntryBytes(record);
    case kPair:
      return EntryBytes(record);
    case kZeroWord:
      return 2;
    case kTextBlock:
      return 2 + static_cast<size_t>(level.*record.count);
  }
  return 0;
}

class Image {
 public:
  Image(const Level& level, std::vector<unsigned char>* bytes) : level_(level), bytes_(bytes) {}
  void Field(int width, uint32_t value) {
    bytes_->push_back(static_cast<unsigned char>(value & 0xFF));
    if (width == 2) bytes_->push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
  }
  void Record(const LevelRecord& record) {
    const Level& level = level_;
    switch (record.shape) {
      case kBackGrid:
        Field(1, level.ulWidth);
        Field(1, level.ulHeight);
        for (uint32_t row = 1; row <= level.ulHeight; row++) {
          for (uint32_t column = 1; column <= level.ulWidth; column++) Field(1, level.ulBack[row][column]);
        }
        break;
      case kCountedList:
        Field(2, level.*record.count);
        for (uint32_t i = 1; i <= level.*record.count; i++) Entry(record, i);
        break;
      case kPair:
        Entry(record, 0);
        break;
      case kZeroWord:
        Field(2, 0);
        break;
      case kTextBlock:
        Field(2, level.*record.count);
        for (int row = 1; row <= kLevelLines; row++) {
          if (level.arTextLine[row][0] == '\0') continue;
          for (const char* c = level.arTextLine[row]; *c != '\0'; c++) Field(1, static_cast<unsigned char>(*c));
          Field(1, '\\');
        }
        break;
    }
  }

 private:
  void Entry(const LevelRecord& record, uint32_t i) {
    for (int f = 0; f < record.fields; f++) Field(record.field[f].width, record.field[f].column.In(level_)[i]);
  }
  const Level& level_;
  std::vector<unsigned char>* bytes_;
};

}  // namespace

int WriteByte(int fd, int value) {
  unsigned char byte = static_cast<unsigned char>(value & 0xFF);
  return WarnIfFailed(WriteAllBytes(fd, &byte, 1));
}

std::vector<unsigned char> LevelFileImage(Level& level) {
  level.ulNrText = TextBytes(level);
  size_t size = 0;
  for (const LevelRecord& record : kLevelFormat) size += RecordBytes(level, record);
  std::vector<unsigned char> bytes;
  bytes.reserve(size);
  Image image(level, &bytes);
  for (const LevelRecord& record : kLevelFormat) image.Record(record);
  return bytes;
}

int LevelWriteTemporary(Level& level, const char* path) {
  int fd = OpenTemporary(path);
  if (fd < 0) {
    snprintf(sWarning, sizeof sWarning, "Could not open \"%s\": %s!", path, strerror(errno));
    Warning();
    return -1;
  }
  std::vector<unsigned char> bytes = LevelFileImage(level);
  return WarnIfFailed(CloseTemporary(fd, path, WriteAllBytes(fd, bytes.data(), bytes.size())));
}

int LevelWriteFile(Level& level, const char* path) {
  if (LevelWriteTemporary(level, path) != 0) return -1;
  return WarnIfFailed(CommitTemporary(path));
}
