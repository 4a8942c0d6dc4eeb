// The editor's temporary files. A file that replaces another is written
// beside it under the target's name plus a suffix of the editor's own, which
// no game file has, and renamed over it only when it is whole; a run that is
// killed before the rename leaves such a file behind, which the rebuild never
// packs and the next start removes. The archive library writes the JAR's
// temporary file under that name and six characters more.
#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/platform.h"
#include "package/package.h"

namespace {

// The archive library's own temporary name: "." and six letters or digits.
constexpr size_t kLibrarySuffix = 7;

bool LibrarySuffix(const char* rest) {
  if (rest[0] != '.' || strlen(rest) != kLibrarySuffix) return false;
  for (size_t i = 1; i < kLibrarySuffix; i++) {
    if (isalnum(static_cast<unsigned char>(rest[i])) == 0) return false;
  }
  return true;
}

void RemoveLeftover(const char* path) {
  if (unlink(path) == 0) {
    ConsoleInfo("Removed %s, left by a save that did not finish.", path);
  } else {
    ConsoleWarn("Could not remove %s: %s!", path, strerror(errno));
  }
}

// Removes every temporary file in folder (a path on disk), and with deep in
// the folders below it too; the listing is walked before anything inside it
// is removed.
void RemoveIn(const char* folder, bool deep) {
  DIR* listing = opendir(folder);
  if (listing == nullptr) return;
  for (const dirent* item = readdir(listing); item != nullptr; item = readdir(listing)) {
    const char* name = item->d_name;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
    char path[kTemporaryPathSize];
    if (snprintf(path, sizeof path, "%s%s%s", folder, kDirSep, name) >=
        static_cast<int>(sizeof path)) {
      continue;
    }
    const PathKind kind = KindOf(path);
    if (kind == PathKind::kFolder) {
      if (deep) RemoveIn(path, deep);
    } else if (kind == PathKind::kFile && IsTemporaryName(name)) {
      RemoveLeftover(path);
    }
  }
  closedir(listing);
}

}  // namespace

int TemporaryPath(const char* target, char* path, size_t size) {
  if (snprintf(path, size, "%s%s", target, kTemporarySuffix) < static_cast<int>(size)) return 0;
  errno = ENAMETOOLONG;
  return -1;
}

bool IsTemporaryName(const char* name) {
  const char* found = nullptr;
  for (const char* at = strstr(name, kTemporarySuffix); at != nullptr;
       at = strstr(at + 1, kTemporarySuffix)) {
    found = at;
  }
  if (found == nullptr || found == name) return false;
  const char* rest = found + strlen(kTemporarySuffix);
  return rest[0] == '\0' || LibrarySuffix(rest);
}

void RemoveLeftovers() {
  RemoveIn(kWorkFolder, true);
  // Beside the JAR lie the temporary files of the JAR, its backup and its
  // original copy.
  RemoveIn(kJarFolder, false);
  // The record lies in the work folder itself, among the user's files.
  char record[kTemporaryPathSize];
  if (TemporaryPath(kSourceRecord, record, sizeof record) == 0 &&
      KindOf(record) == PathKind::kFile) {
    RemoveLeftover(record);
  }
}
