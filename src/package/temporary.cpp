// The editor's temporary files and durable renames. A file that replaces
// another is written beside it under the target's name plus ".tmp" and
// renamed over it only when it is whole; a run that is killed before the
// rename leaves such a file behind, which the rebuild never packs and the
// next start removes.
#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/platform.h"
#include "package/package.h"

namespace {

void RemoveLeftover(const char* path) {
  if (unlink(path) == 0) {
    ConsoleInfo("Removed %s, left by a save that did not finish.", path);
  } else {
    ConsoleWarn("Could not remove %s: %s!", path, strerror(errno));
  }
}

// Removes every temporary file below folder (a path on disk), folders
// included; the listing is walked before anything inside it is removed.
void RemoveBelow(const char* folder) {
  DIR* listing = opendir(folder);
  if (listing == nullptr) return;
  for (const dirent* item = readdir(listing); item != nullptr; item = readdir(listing)) {
    const char* name = item->d_name;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
    char path[kMessageSize + 1];
    if (snprintf(path, sizeof path, "%s%s%s", folder, kDirSep, name) > kMessageSize) continue;
    const PathKind kind = KindOf(path);
    if (kind == PathKind::kFolder) {
      RemoveBelow(path);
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
  size_t length = strlen(name);
  size_t suffix = strlen(kTemporarySuffix);
  return length > suffix && strcmp(name + length - suffix, kTemporarySuffix) == 0;
}

void RemoveLeftovers() {
  RemoveBelow(kWorkFolder);
  // The JAR's own temporary file, and those the archive library makes of it
  // (its name and six more characters), lie beside the JAR.
  char temporary[kTemporaryPathSize];
  if (TemporaryPath(sPathFile, temporary, sizeof temporary) != 0) return;
  const char* base = strrchr(temporary, '/') + 1;
  DIR* listing = opendir(kJarFolder);
  if (listing == nullptr) return;
  for (const dirent* item = readdir(listing); item != nullptr; item = readdir(listing)) {
    size_t length = strlen(base);
    const char* rest = item->d_name + length;
    if (strncmp(item->d_name, base, length) != 0) continue;
    if (rest[0] != '\0' && !(rest[0] == '.' && strlen(rest) == 7)) continue;
    char path[kTemporaryPathSize + 8];
    snprintf(path, sizeof path, "%s%s%s", kJarFolder, kDirSep, item->d_name);
    RemoveLeftover(path);
  }
  closedir(listing);
}

int SyncFolderOf(const char* path) {
  char folder[kTemporaryPathSize];
  snprintf(folder, sizeof folder, "%s", path);
  char* slash = strrchr(folder, '/');
  if (slash == nullptr) return SyncPath(".");
  *slash = '\0';
  return SyncPath(folder);
}
