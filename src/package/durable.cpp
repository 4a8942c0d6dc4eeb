// The editor's writes that must survive a kill or a power cut. A file that
// replaces another is written whole beside it under its temporary name, put
// on the disk, renamed over it, and the rename put on the disk in turn, so
// the target always holds its old bytes or its new ones. Every flush, rename
// and link of the save path goes through the functions of this file, and
// from here through the platform's (app/platform.h).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/platform.h"
#include "package/package.h"

namespace {

// Flushes the folder that holds path, after a rename into it.
int SyncFolderOf(const char* path) {
  char folder[kTemporaryPathSize];
  snprintf(folder, sizeof folder, "%s", path);
  char* slash = strrchr(folder, '/');
  if (slash == nullptr) return SyncPath(".");
  *slash = '\0';
  return SyncPath(folder);
}

}  // namespace

int OpenTemporary(const char* target) {
  char temporary[kTemporaryPathSize];
  if (TemporaryPath(target, temporary, sizeof temporary) != 0) return -1;
  int fd = OpenBytes(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // A temporary file left by a killed run may have had another mode.
  if (fd != -1 && SetFileMode(fd, 0600) != 0) {
    int error = errno;
    close(fd);
    unlink(temporary);
    errno = error;
    return -1;
  }
  return fd;
}

int WriteAllBytes(int fd, const void* bytes, size_t count) {
  const char* at = static_cast<const char*>(bytes);
  while (count > 0) {
    ssize_t written = write(fd, at, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    // A write that takes nothing means the medium is full.
    if (written == 0) return ENOSPC;
    at += written;
    count -= static_cast<size_t>(written);
  }
  return 0;
}

void DropTemporary(const char* target) {
  char temporary[kTemporaryPathSize];
  if (TemporaryPath(target, temporary, sizeof temporary) == 0) unlink(temporary);
}

int CloseTemporary(int fd, const char* target, int error) {
  if (close(fd) != 0 && error == 0) error = errno;
  if (error != 0) DropTemporary(target);
  return error;
}

int RenameTemporary(const char* target) {
  char temporary[kTemporaryPathSize];
  if (TemporaryPath(target, temporary, sizeof temporary) != 0) return errno;
  return RenameOver(temporary, target) == 0 ? 0 : errno;
}

int CommitTemporary(const char* target) {
  char temporary[kTemporaryPathSize];
  if (TemporaryPath(target, temporary, sizeof temporary) != 0) return errno;
  int error = SyncPath(temporary) == 0 ? RenameTemporary(target) : errno;
  if (error != 0) {
    unlink(temporary);
    return error;
  }
  // The new name is on the disk only once its folder is.
  return SyncFolderOf(target) == 0 ? 0 : errno;
}

int CopyToTemporary(const char* from, const char* to) {
  int source = OpenBytes(from, O_RDONLY);
  if (source == -1) return errno;
  int copy = OpenTemporary(to);
  if (copy == -1) {
    int error = errno;
    close(source);
    return error;
  }
  char block[64 * 1024];
  int error = 0;
  while (error == 0) {
    ssize_t got = read(source, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    error = WriteAllBytes(copy, block, static_cast<size_t>(got));
  }
  close(source);
  return CloseTemporary(copy, to, error);
}

int CopyDurably(const char* from, const char* to) {
  const int error = CopyToTemporary(from, to);
  return error != 0 ? error : CommitTemporary(to);
}

int WriteDurably(const char* target, const void* bytes, size_t count) {
  const int fd = OpenTemporary(target);
  if (fd < 0) return errno;
  const int error = CloseTemporary(fd, target, WriteAllBytes(fd, bytes, count));
  return error != 0 ? error : CommitTemporary(target);
}

int MoveDurably(const char* from, const char* to) {
  if (RenameOver(from, to) != 0) return errno;
  if (SyncFolderOf(to) != 0) return errno;
  return SyncFolderOf(from) == 0 ? 0 : errno;
}

int RemoveDurably(const char* path) {
  if (unlink(path) != 0) return errno == ENOENT ? 0 : errno;
  return SyncFolderOf(path) == 0 ? 0 : errno;
}

int LinkDurably(const char* from, const char* to) {
  if (LinkFile(from, to) != 0) return errno;
  return SyncFolderOf(to) == 0 ? 0 : errno;
}
