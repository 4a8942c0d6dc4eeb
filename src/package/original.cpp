// Keeping the game as it came: before the editor first changes the JAR, a
// copy of it goes to "jar/<name of the JAR>.original.bak". That file is made
// once and never replaced or removed, so the unmodded game can always be had
// back, however many saves follow.
//
// The copy is written whole to a temporary file, flushed to disk and only
// then linked to its name (link fails rather than replaces) and its folder
// flushed, so a copy cut short by a full disk never stands as the original.
// Where links are refused (Windows, some file systems) the whole copy is
// written again under the name, which is made new, never replaced.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/platform.h"
#include "package/package.h"

namespace {

constexpr const char kOriginalSuffix[] = ".original.bak";

// Copies the open file from into to; returns 0, or the errno of the failure.
int CopyInto(int from, int to) {
  char block[8192];
  for (;;) {
    ssize_t got = read(from, block, sizeof block);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    for (ssize_t done = 0; done < got;) {
      ssize_t put = write(to, block + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return put < 0 ? errno : ENOSPC;
      done += put;
    }
  }
  return SyncFile(to) == 0 ? 0 : errno;
}

// The path of the copy; -1 when it does not fit size.
int OriginalPath(char* path, size_t size) {
  return snprintf(path, size, "%s%s", sPathFile, kOriginalSuffix) < static_cast<int>(size) ? 0
                                                                                           : -1;
}

// Copies the file at from to the new file to; returns 0 or the errno.
int CopyToNew(const char* from, const char* to) {
  int source = OpenBytes(from, O_RDONLY);
  if (source == -1) return errno;
  int target = OpenBytes(to, O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (target == -1) {
    int error = errno;
    close(source);
    return error;
  }
  int error = CopyInto(source, target);
  close(source);
  if (close(target) != 0 && error == 0) error = errno;
  if (error != 0) unlink(to);
  return error;
}

// Gives the finished temporary copy the original's name.
int Publish(const char* temporary, const char* original) {
  if (LinkFile(temporary, original) == 0) return 0;
  return errno == EPERM ? CopyToNew(temporary, original) : errno;
}

}  // namespace

int KeepOriginal() {
  char original[kMessageSize + 1];
  char temporary[kMessageSize + 1];
  if (OriginalPath(original, sizeof original) != 0 ||
      snprintf(temporary, sizeof temporary, "%s.new", original) > kMessageSize) {
    ConsoleFailed("Could not keep the original of %s: the path is too long!", sPathFile);
    return -1;
  }
  if (access(original, F_OK) == 0) return 0;
  int from = OpenBytes(sPathFile, O_RDONLY);
  if (from == -1) {
    ConsoleFailed("Could not keep the original of %s: %s!", sPathFile, strerror(errno));
    return -1;
  }
  int to = OpenBytes(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (to == -1) {
    ConsoleFailed("Could not open %s: %s!", temporary, strerror(errno));
    close(from);
    return -1;
  }
  int error = CopyInto(from, to);
  close(from);
  if (close(to) != 0 && error == 0) error = errno;
  if (error == 0) error = Publish(temporary, original);
  // The new name is on the disk only once its folder is.
  if (error == 0 && SyncFolderOf(original) != 0) error = errno;
  unlink(temporary);
  if (error != 0) {
    ConsoleFailed("Could not write %s: %s!", original, strerror(error));
    return -1;
  }
  ConsoleOK("Kept the original game as %s.", original);
  return 0;
}
