// The editor's temporary files and durable renames. A file that replaces
// another is written beside it under the target's name plus ".tmp" and
// renamed over it only when it is whole; a run that is killed before the
// rename leaves such a file behind, which the rebuild never packs and the
// next start removes.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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
    struct stat status;
    if (lstat(path, &status) == -1) continue;
    if (S_ISDIR(status.st_mode)) {
      RemoveBelow(path);
    } else if (S_ISREG(status.st_mode) && IsTemporaryName(name)) {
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

int WriteAll(int fd, const unsigned char* bytes, size_t count) {
  while (count > 0) {
    ssize_t written = write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    bytes += written;
    count -= static_cast<size_t>(written);
  }
  return 0;
}

int WriteWholeFile(const char* path, const unsigned char* bytes, size_t count, bool* opened) {
  char temporary[kTemporaryPathSize];
  int fd = -1;
  if (TemporaryPath(path, temporary, sizeof temporary) == 0) {
    fd = open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  }
  *opened = fd >= 0;
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes, count);
  // The data must be on disk before the rename makes it the file; an old
  // temporary file reused here may have had another mode.
  if (error == 0 && fchmod(fd, 0600) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary, path) != 0) error = errno;
  if (error != 0) unlink(temporary);
  return error;
}

int SyncPath(const char* path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd == -1) return -1;
  int result = fsync(fd);
  int error = errno;
  close(fd);
  errno = error;
  return result;
}

int SyncFolderOf(const char* path) {
  char folder[kTemporaryPathSize];
  snprintf(folder, sizeof folder, "%s", path);
  char* slash = strrchr(folder, '/');
  if (slash == nullptr) return SyncPath(".");
  *slash = '\0';
  return SyncPath(folder);
}
