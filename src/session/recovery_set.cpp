// The recovery sets on disk: the level copies, the description that names
// them, reading both without trusting what lies in recovery/, and moving a
// whole set into a folder of its own.
//
// The description is a few lines of text:
//   kelvora recovery set 2
//   jar game.jar
//   game 0 1234 0x1a2b3c4d     (size and CRC-32 of 0.lvl in the JAR; "-" when absent)
//   game 1 1234 0x1a2b3c4d 1300 0x55667788   (a level being saved: the old JAR's or the new one's)
//   ... one game line for each level ...
//   level 2 1798210920 5012 0x0badf00d   (a held copy, when it was made, its size and CRC-32)
//
// Anything in recovery/ may have been put there by someone else: files are
// opened only when they are plain files (no link followed, never blocking on
// a pipe), read up to a bound, and a copy is used only when its size and
// CRC-32 are those its description names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/platform.h"
#include "session/recovery.h"

namespace {

constexpr const char kHeading[] = "kelvora recovery set 2";
constexpr int kLineSize = kMessageSize + 80;
// A description is a few hundred bytes.
constexpr size_t kMaxDescription = 4096;
// A level file of the largest level is well below a megabyte.
constexpr size_t kMaxCopy = 4 * 1024 * 1024;

#ifdef O_NOFOLLOW
constexpr int kSafeOpen = O_RDONLY | O_NOFOLLOW | O_NONBLOCK;
#else
constexpr int kSafeOpen = O_RDONLY;
#endif

constexpr std::array<uint32_t, 256> kCrcTable = [] {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; n++) {
    uint32_t c = n;
    for (int k = 0; k < 8; k++) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

// recovery/ made when missing; ENOTDIR when it is no real folder (a link,
// a file), which nothing is written through.
int RecoveryFolderReady() {
  if (CreateDir(kRecoveryFolder) != 0) return errno;
  return KindOf(kRecoveryFolder) == PathKind::kFolder ? 0 : ENOTDIR;
}

// Writes the bytes as the file at path in recovery/ through its temporary
// file, on the disk.
int WriteInRecovery(const char* path, const void* bytes, size_t count) {
  const int ready = RecoveryFolderReady();
  return ready != 0 ? ready : WriteDurably(path, bytes, count);
}

// The file name of a level's copy.
void CopyName(char* name, size_t size, int level) { snprintf(name, size, "%i.lvl", level); }

// Moves folder/<name> into target (a path), replacing what is there; with
// no such file in folder the one in target goes.
int MoveInto(const char* folder, const char* target, const char* name) {
  char from[kMessageSize + 1], to[kMessageSize + 1];
  snprintf(from, sizeof from, "%s%s%s", folder, kDirSep, name);
  snprintf(to, sizeof to, "%s%s%s", target, kDirSep, name);
  if (KindOf(from) == PathKind::kMissing) return RemoveDurably(to);
  return MoveDurably(from, to);
}

// Splits a line at single blanks into at most count words; the number of
// words, or count + 1 when there are more.
int Words(char* line, char** words, int count) {
  int found = 0;
  for (char* at = strtok(line, " "); at != nullptr; at = strtok(nullptr, " ")) {
    if (found == count) return count + 1;
    words[found++] = at;
  }
  return found;
}

// A number written as decimal digits only (no sign, no blank), at most max.
bool Decimal(const char* text, uint64_t max, uint64_t* value) {
  if (text[0] == '\0' || strspn(text, "0123456789") != strlen(text) || strlen(text) > 19) {
    return false;
  }
  *value = strtoull(text, nullptr, 10);
  return *value <= max;
}

// A CRC-32 written as 0x and eight hexadecimal digits.
bool Crc(const char* text, uint32_t* crc) {
  if (strncmp(text, "0x", 2) != 0 || strlen(text) != 10 ||
      strspn(text + 2, "0123456789abcdefABCDEF") != 8) {
    return false;
  }
  *crc = static_cast<uint32_t>(strtoul(text + 2, nullptr, 16));
  return true;
}

bool Stamp(const char* size, const char* crc, LevelEntryStamp* stamp) {
  uint64_t count = 0;
  stamp->present = Decimal(size, UINT32_MAX, &count) && Crc(crc, &stamp->crc);
  stamp->size = static_cast<uint32_t>(count);
  return stamp->present;
}

bool Level(const char* text, int* level) {
  uint64_t value = 0;
  if (!Decimal(text, kLevels - 1, &value)) return false;
  *level = static_cast<int>(value);
  return true;
}

bool ParseGame(char* line, int level, RecoveryDescription* description) {
  char* word[6];
  const int count = Words(line, word, 6);
  int number = -1;
  if (count < 3 || strcmp(word[0], "game") != 0 || !Level(word[1], &number) || number != level) {
    return false;
  }
  // The entry as the JAR had it ("-": none), then the one a save puts there.
  int at = 3;
  if (strcmp(word[2], "-") == 0) {
    description->game[level] = {false, 0, 0};
  } else if (count < 4 || !Stamp(word[2], word[3], &description->game[level])) {
    return false;
  } else {
    at = 4;
  }
  return count == at || (count == at + 2 && Stamp(word[at], word[at + 1], &description->next[level]));
}

bool ParseLevel(char* line, RecoveryDescription* description) {
  char* word[5];
  int level = -1;
  uint64_t time = 0;
  if (Words(line, word, 5) != 5 || strcmp(word[0], "level") != 0 || !Level(word[1], &level) ||
      description->held[level] || !Decimal(word[2], INT64_MAX, &time) ||
      !Stamp(word[3], word[4], &description->copy[level])) {
    return false;
  }
  description->held[level] = true;
  description->time[level] = static_cast<time_t>(time);
  return true;
}

// The next line of text (without its line feed) into line; false at the end.
bool NextLine(const std::string& text, size_t* at, char* line) {
  if (*at >= text.size()) return false;
  size_t end = text.find('\n', *at);
  if (end == std::string::npos) end = text.size();
  snprintf(line, kLineSize, "%.*s", static_cast<int>(end - *at), text.c_str() + *at);
  *at = end + 1;
  return true;
}

// " 1234 0x1a2b3c4d", or " -" for no entry.
void StampLine(char* line, size_t size, const LevelEntryStamp& stamp) {
  if (!stamp.present) {
    snprintf(line, size, " -");
    return;
  }
  snprintf(line, size, " %" PRIu32 " 0x%08" PRIx32, stamp.size, stamp.crc);
}

}  // namespace

uint32_t Crc32(const unsigned char* bytes, size_t count) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < count; i++) c = kCrcTable[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

LevelEntryStamp StampOf(const std::vector<unsigned char>& bytes) {
  return {true, static_cast<uint32_t>(bytes.size()), Crc32(bytes.data(), bytes.size())};
}

int ReadPlainFile(const char* path, size_t max, std::vector<unsigned char>* bytes) {
  bytes->clear();
  if (KindOf(path) != PathKind::kFile) return KindOf(path) == PathKind::kMissing ? ENOENT : EINVAL;
  const int fd = OpenBytes(path, kSafeOpen);
  if (fd < 0) return errno;
  struct stat status;
  int error = fstat(fd, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EINVAL;
  if (error == 0 && static_cast<unsigned long long>(status.st_size) > max) error = EFBIG;
  unsigned char block[16 * 1024];
  while (error == 0) {
    const ssize_t got = read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    bytes->insert(bytes->end(), block, block + got);
    if (bytes->size() > max) error = EFBIG;
  }
  close(fd);
  return error;
}

void RecoveryPath(char* path, size_t size, const char* name) {
  snprintf(path, size, "%s%s%s", kRecoveryFolder, kDirSep, name);
}

void RecoveryCopyPath(char* path, size_t size, const char* folder, int level) {
  char name[16];
  CopyName(name, sizeof name, level);
  snprintf(path, size, "%s%s%s", folder, kDirSep, name);
}

int StageRecoveryCopy(int level, const unsigned char* bytes, size_t count) {
  char path[kMessageSize + 1], temporary[kTemporaryPathSize];
  RecoveryCopyPath(path, sizeof path, kRecoveryFolder, level);
  const int ready = RecoveryFolderReady();
  if (ready != 0) return ready;
  const int fd = OpenTemporary(path);
  if (fd < 0) return errno;
  const int error = CloseTemporary(fd, path, WriteAllBytes(fd, bytes, count));
  if (error != 0) return error;
  if (TemporaryPath(path, temporary, sizeof temporary) != 0 || SyncPath(temporary) != 0) {
    DropTemporary(path);
    return errno;
  }
  return 0;
}

int CommitRecoveryCopy(int level) {
  char path[kMessageSize + 1];
  RecoveryCopyPath(path, sizeof path, kRecoveryFolder, level);
  return CommitTemporary(path);
}

void FinishRecoveryCopies() {
  RecoveryDescription description;
  if (ReadRecoveryDescription(kRecoveryFolder, &description) != 0) return;
  std::vector<unsigned char> bytes;
  for (int level = 0; level < kLevels; level++) {
    if (!description.held[level]) continue;
    if (ReadRecoveryCopy(kRecoveryFolder, level, description, &bytes) == 0) continue;
    char path[kMessageSize + 1], temporary[kTemporaryPathSize];
    RecoveryCopyPath(path, sizeof path, kRecoveryFolder, level);
    if (TemporaryPath(path, temporary, sizeof temporary) != 0) continue;
    const LevelEntryStamp& named = description.copy[level];
    if (ReadPlainFile(temporary, named.size, &bytes) != 0) continue;
    const LevelEntryStamp stamp = StampOf(bytes);
    if (stamp.size == named.size && stamp.crc == named.crc) CommitTemporary(path);
  }
}

int WriteRecoveryDescription(const RecoveryDescription& description) {
  char path[kMessageSize + 1];
  RecoveryPath(path, sizeof path, kRecoveryDescription);
  bool any = false;
  for (bool held : description.held) any = any || held;
  if (!any) return RemoveDurably(path);
  std::string text = std::string(kHeading) + "\njar " + description.jar + "\n";
  char line[kLineSize], stamp[40];
  for (int level = 0; level < kLevels; level++) {
    snprintf(line, sizeof line, "game %i", level);
    text += line;
    StampLine(stamp, sizeof stamp, description.game[level]);
    text += stamp;
    if (description.next[level].present) {
      StampLine(stamp, sizeof stamp, description.next[level]);
      text += stamp;
    }
    text += "\n";
  }
  for (int level = 0; level < kLevels; level++) {
    if (!description.held[level]) continue;
    snprintf(line, sizeof line, "level %i %lld", level,
             static_cast<long long>(description.time[level]));
    StampLine(stamp, sizeof stamp, description.copy[level]);
    text += std::string(line) + stamp + "\n";
  }
  return WriteInRecovery(path, text.data(), text.size());
}

int RemoveRecoveryCopy(int level) {
  char path[kMessageSize + 1];
  RecoveryCopyPath(path, sizeof path, kRecoveryFolder, level);
  DropTemporary(path);
  return RemoveDurably(path);
}

void RemoveRecoveryTemporaries() {
  char path[kMessageSize + 1];
  for (int level = 0; level < kLevels; level++) {
    RecoveryCopyPath(path, sizeof path, kRecoveryFolder, level);
    DropTemporary(path);
  }
  RecoveryPath(path, sizeof path, kRecoveryDescription);
  DropTemporary(path);
}

int ReadRecoveryDescription(const char* folder, RecoveryDescription* description) {
  *description = RecoveryDescription();
  char path[kMessageSize + 1];
  snprintf(path, sizeof path, "%s%s%s", folder, kDirSep, kRecoveryDescription);
  std::vector<unsigned char> bytes;
  const int read = ReadPlainFile(path, kMaxDescription, &bytes);
  if (read == ENOENT) return ENOENT;
  if (read != 0) return EINVAL;
  const std::string text(bytes.begin(), bytes.end());
  size_t at = 0;
  char line[kLineSize];
  bool valid = NextLine(text, &at, line) && strcmp(line, kHeading) == 0 &&
               NextLine(text, &at, line) && strncmp(line, "jar ", 4) == 0;
  if (valid) snprintf(description->jar, sizeof description->jar, "%s", line + 4);
  for (int level = 0; valid && level < kLevels; level++) {
    valid = NextLine(text, &at, line) && ParseGame(line, level, description);
  }
  bool any = false;
  while (valid && NextLine(text, &at, line)) {
    valid = ParseLevel(line, description);
    any = true;
  }
  return valid && any ? 0 : EINVAL;
}

bool SameLevelEntry(const RecoveryDescription& description, int level,
                    const LevelEntryStamp& stamp) {
  for (const LevelEntryStamp& a : {description.game[level], description.next[level]}) {
    if (a.present == stamp.present && (!a.present || (a.size == stamp.size && a.crc == stamp.crc)))
      return true;
  }
  return false;
}

int ReadRecoveryCopy(const char* folder, int level, const RecoveryDescription& description,
                     std::vector<unsigned char>* bytes) {
  char path[kMessageSize + 1];
  RecoveryCopyPath(path, sizeof path, folder, level);
  const LevelEntryStamp& named = description.copy[level];
  const int read = ReadPlainFile(path, named.size < kMaxCopy ? named.size : kMaxCopy, bytes);
  if (read != 0) return read;
  const LevelEntryStamp stamp = StampOf(*bytes);
  return stamp.size == named.size && stamp.crc == named.crc ? 0 : EINVAL;
}

int MoveRecoverySet(const char* folder, const char* into) {
  char target[kMessageSize + 1];
  RecoveryPath(target, sizeof target, into);
  if (KindOf(target) == PathKind::kMissing && MakeFolder(target) != 0) return errno;
  // Only into a folder of recovery/ itself, never through a link.
  if (KindOf(target) != PathKind::kFolder) return ENOTDIR;
  int error = MoveInto(folder, target, kRecoveryDescription);
  for (int level = 0; error == 0 && level < kLevels; level++) {
    char name[16];
    CopyName(name, sizeof name, level);
    error = MoveInto(folder, target, name);
  }
  // A set's own folder goes with it once empty; recovery/ itself stays.
  if (error == 0 && strcmp(folder, kRecoveryFolder) != 0) rmdir(folder);
  return error;
}
