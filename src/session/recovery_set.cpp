// The recovery set on disk: the level copies, the description that names
// them, and moving a whole set into a folder of its own.
//
// The description is a few lines of text:
//   kelvora recovery set
//   jar game.jar
//   game 0 1234 0x1a2b3c4d     (size and CRC-32 of 0.lvl in the JAR; "-" when absent)
//   ... one game line for each level ...
//   level 2 1798210920          (a held copy and when it was made, in seconds)
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/platform.h"
#include "session/recovery.h"

namespace {

constexpr const char kHeading[] = "kelvora recovery set";
constexpr int kLineSize = kMessageSize + 40;

// Writes the bytes as the file at path (in recovery/, made when missing)
// through its temporary file, on the disk.
int WriteInRecovery(const char* path, const void* bytes, size_t count) {
  if (CreateDir(kRecoveryFolder) != 0) return errno;
  return WriteDurably(path, bytes, count);
}

// Moves recovery/<name> into folder (a path), replacing what is there; with
// no such file in recovery/ the one in folder goes.
int MoveInto(const char* folder, const char* name) {
  char from[kMessageSize + 1], to[kMessageSize + 1];
  RecoveryPath(from, sizeof from, name);
  snprintf(to, sizeof to, "%s%s%s", folder, kDirSep, name);
  if (access(from, F_OK) != 0) return RemoveDurably(to);
  return MoveDurably(from, to);
}

bool ReadLine(FILE* file, char* line) {
  if (fgets(line, kLineSize, file) == nullptr) return false;
  line[strcspn(line, "\n")] = '\0';
  return true;
}

bool ParseGame(const char* line, int level, LevelEntryStamp* stamp) {
  int number = -1;
  char rest[kLineSize];
  if (sscanf(line, "game %d %[^\n]", &number, rest) != 2 || number != level) return false;
  if (strcmp(rest, "-") == 0) {
    *stamp = {false, 0, 0};
    return true;
  }
  unsigned long size = 0, crc = 0;
  if (sscanf(rest, "%lu 0x%lx", &size, &crc) != 2) return false;
  *stamp = {true, static_cast<uint32_t>(size), static_cast<uint32_t>(crc)};
  return true;
}

bool ParseLevel(const char* line, RecoveryDescription* description) {
  int level = -1;
  long long time = 0;
  if (sscanf(line, "level %d %lld", &level, &time) != 2 || level < 0 || level >= kLevels)
    return false;
  description->held[level] = true;
  description->time[level] = static_cast<time_t>(time);
  return true;
}

}  // namespace

void RecoveryPath(char* path, size_t size, const char* name) {
  snprintf(path, size, "%s%s%s", kRecoveryFolder, kDirSep, name);
}

void RecoveryCopyPath(char* path, size_t size, int level) {
  char name[16];
  snprintf(name, sizeof name, "%i.lvl", level);
  RecoveryPath(path, size, name);
}

int WriteRecoveryCopy(int level, const unsigned char* bytes, size_t count) {
  char path[kMessageSize + 1];
  RecoveryCopyPath(path, sizeof path, level);
  return WriteInRecovery(path, bytes, count);
}

int WriteRecoveryDescription(const RecoveryDescription& description) {
  char path[kMessageSize + 1];
  RecoveryPath(path, sizeof path, kRecoveryDescription);
  bool any = false;
  for (bool held : description.held) any = any || held;
  if (!any) return RemoveDurably(path);
  std::string text = std::string(kHeading) + "\njar " + description.jar + "\n";
  char line[kLineSize];
  for (int level = 0; level < kLevels; level++) {
    const LevelEntryStamp& stamp = description.game[level];
    if (stamp.present) {
      snprintf(line, sizeof line, "game %i %" PRIu32 " 0x%08" PRIx32 "\n", level, stamp.size,
               stamp.crc);
    } else {
      snprintf(line, sizeof line, "game %i -\n", level);
    }
    text += line;
  }
  for (int level = 0; level < kLevels; level++) {
    if (!description.held[level]) continue;
    snprintf(line, sizeof line, "level %i %lld\n", level,
             static_cast<long long>(description.time[level]));
    text += line;
  }
  return WriteInRecovery(path, text.data(), text.size());
}

int RemoveRecoveryCopy(int level) {
  char path[kMessageSize + 1];
  RecoveryCopyPath(path, sizeof path, level);
  DropTemporary(path);
  return RemoveDurably(path);
}

void RemoveRecoveryTemporaries() {
  char path[kMessageSize + 1];
  for (int level = 0; level < kLevels; level++) {
    RecoveryCopyPath(path, sizeof path, level);
    DropTemporary(path);
  }
  RecoveryPath(path, sizeof path, kRecoveryDescription);
  DropTemporary(path);
}

int ReadRecoveryDescription(RecoveryDescription* description) {
  *description = RecoveryDescription();
  char path[kMessageSize + 1];
  RecoveryPath(path, sizeof path, kRecoveryDescription);
  FILE* file = fopen(path, "r");
  if (file == nullptr) return errno;
  char line[kLineSize];
  bool valid = ReadLine(file, line) && strcmp(line, kHeading) == 0 && ReadLine(file, line) &&
               strncmp(line, "jar ", 4) == 0;
  if (valid) snprintf(description->jar, sizeof description->jar, "%s", line + 4);
  for (int level = 0; valid && level < kLevels; level++) {
    valid = ReadLine(file, line) && ParseGame(line, level, &description->game[level]);
  }
  bool any = false;
  while (valid && ReadLine(file, line)) {
    valid = ParseLevel(line, description);
    any = true;
  }
  fclose(file);
  return valid && any ? 0 : EINVAL;
}

bool SameGame(const RecoveryDescription& description, const char* jarName,
              const LevelEntryStamp* stamps) {
  if (strcmp(description.jar, jarName) != 0) return false;
  for (int level = 0; level < kLevels; level++) {
    const LevelEntryStamp& a = description.game[level];
    const LevelEntryStamp& b = stamps[level];
    if (a.present != b.present || (a.present && (a.size != b.size || a.crc != b.crc))) return false;
  }
  return true;
}

int MoveRecoverySet(const char* folder) {
  char target[kMessageSize + 1];
  RecoveryPath(target, sizeof target, folder);
  if (MakeFolder(target) != 0 && errno != EEXIST) return errno;
  int error = MoveInto(target, kRecoveryDescription);
  for (int level = 0; error == 0 && level < kLevels; level++) {
    char name[16];
    snprintf(name, sizeof name, "%i.lvl", level);
    error = MoveInto(target, name);
  }
  return error;
}
