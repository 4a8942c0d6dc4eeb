// Which JAR uncomp/ was unpacked from. Beside uncomp/ (never inside it, so it
// is never packed) lies uncomp.source, one line for each JAR that uncomp/
// belongs to: its name, its count of entries and a checksum of their stamps
// (name, size and CRC-32 of each). The unpack at start writes it; every
// rebuild adds the new JAR's line before the new JAR replaces the old one,
// so a save killed at any moment leaves a record that names the JAR found
// next. When the JAR found at start has no line (another game, or another
// version of it, was put into jar/), uncomp/ is moved aside whole and the
// JAR unpacked afresh, so that the build check and every rebuild see only
// this JAR's files; with the same JAR, files the user added stay. An
// uncomp/ without a record (from before records were kept) is taken as the
// JAR's and recorded.
#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/platform.h"
#include "package/package.h"

namespace {

// A record holds two lines at most; anything longer is no record of ours.
constexpr size_t kRecordSize = 2 * (kMessageSize + 64);
// Tries of "uncomp.old-<date>-<time>-<n>" when a folder of the plain name exists.
constexpr int kAsideTries = 100;

// The line of the JAR uncomp/ holds now, empty before the first unpack; and
// the line of the JAR a rebuild is about to put in its place.
std::string sSourceLine, sNewLine;

// FNV-1a over the bytes, continued from hash.
uint64_t Fold(uint64_t hash, const std::string& bytes) {
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

// The record's line for the archive at path, under the JAR's name; empty
// when the archive cannot be opened.
std::string SourceLine(const char* path) {
  int error = 0;
  zip_t* archive = zip_open(path, ZIP_RDONLY, &error);
  if (archive == nullptr) return "";
  std::vector<std::string> stamps;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t index = 0; index < count; index++) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) == -1 ||
        (stat.valid & ZIP_STAT_NAME) == 0) {
      continue;
    }
    std::string stamp = stat.name;
    stamp += '\0' + std::to_string(stat.size) + '\0' + std::to_string(stat.crc) + '\0';
    stamps.push_back(stamp);
  }
  zip_discard(archive);
  // The order of the directory is no part of the game.
  std::sort(stamps.begin(), stamps.end());
  uint64_t hash = 14695981039346656037ull;
  for (const std::string& stamp : stamps) hash = Fold(hash, stamp);
  const char* name = strrchr(sPathFile, '/');
  char line[kMessageSize + 64];
  snprintf(line, sizeof line, "%s %zu %016" PRIx64, name != nullptr ? name + 1 : sPathFile,
           stamps.size(), hash);
  return line;
}

// True when the record names the line, or when there is none: uncomp/ was
// then made before records were kept (or by hand), and nothing tells that it
// is another game's.
bool Recorded(const std::string& line) {
  FILE* file = fopen(kSourceRecord, "rb");
  if (file == nullptr) return errno == ENOENT;
  char record[kRecordSize + 1];
  const size_t size = fread(record, 1, kRecordSize, file);
  fclose(file);
  record[size] = '\0';
  for (char* at = record; *at != '\0';) {
    char* end = strchr(at, '\n');
    if (end == nullptr) return false;
    *end = '\0';
    if (line == at) return true;
    at = end + 1;
  }
  return false;
}

// Writes the record with the given lines, on the disk; 0 or the errno.
int WriteRecord(const std::string& lines) {
  return WriteDurably(kSourceRecord, lines.data(), lines.size());
}

// True when uncomp/ holds anything at all.
bool WorkFolderHoldsFiles() {
  DIR* listing = opendir(kWorkFolder);
  if (listing == nullptr) return false;
  bool holds = false;
  for (const dirent* item = readdir(listing); item != nullptr && !holds; item = readdir(listing)) {
    holds = strcmp(item->d_name, ".") != 0 && strcmp(item->d_name, "..") != 0;
  }
  closedir(listing);
  return holds;
}

// Renames uncomp/ to a free "uncomp.old-<date>-<time>" and says so in a
// warning; ends the program when it cannot.
void MoveWorkFolderAside() {
  char stamp[32];
  const time_t now = time(nullptr);
  strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", localtime(&now));
  char aside[kMessageSize + 1];
  snprintf(aside, sizeof aside, "%s.old-%s", kWorkFolder, stamp);
  for (int n = 2; KindOf(aside) != PathKind::kMissing && n <= kAsideTries; n++) {
    snprintf(aside, sizeof aside, "%s.old-%s-%d", kWorkFolder, stamp, n);
  }
  const int error = KindOf(aside) != PathKind::kMissing ? EEXIST : MoveDurably(kWorkFolder, aside);
  if (error != 0) {
    snprintf(sError, sizeof sError, "Could not move %s%s aside to %s%s: %s!", kWorkFolder, kDirSep,
             aside, kDirSep, strerror(error));
    ErrorAndExit();
  }
  snprintf(sWarning, sizeof sWarning,
           "%s%s was not unpacked from %s as it is now: moved it whole to %s%s, and the JAR is "
           "unpacked afresh.",
           kWorkFolder, kDirSep, sPathFile, aside, kDirSep);
  Warning();
}

}  // namespace

void SetAsideOtherGame() {
  sSourceLine = SourceLine(sPathFile);
  // A JAR that cannot be opened is refused by the unpack; nothing moves.
  if (sSourceLine.empty() || Recorded(sSourceLine) || !WorkFolderHoldsFiles()) return;
  MoveWorkFolderAside();
}

void RecordUnpacked() {
  const int error = WriteRecord(sSourceLine + '\n');
  // Without the record the next start sets uncomp/ aside: nothing is lost.
  if (error != 0) ConsoleWarn("Could not write %s: %s!", kSourceRecord, strerror(error));
}

int RecordNewJar(const char* temporary) {
  sNewLine = SourceLine(temporary);
  // The old JAR's line stays until the next rebuild, for a kill before the
  // new JAR is in place or a rebuild that fails after this.
  std::string lines = sNewLine + '\n';
  if (!sSourceLine.empty()) lines += sSourceLine + '\n';
  const int error = sNewLine.empty() ? EINVAL : WriteRecord(lines);
  if (error == 0) return 0;
  snprintf(sWarning, sizeof sWarning, "Could not write %s: %s!", kSourceRecord, strerror(error));
  Warning();
  return -1;
}

void NewJarInPlace() { sSourceLine = sNewLine; }
