// The file helpers: making a folder when it is missing, telling a JAR by its
// name, and reading a whole file in one piece.
#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/platform.h"

int IsJarName(const char* name) {
  const char* dot = strrchr(name, '.');
  if (dot == nullptr) return 0;
  constexpr char kExtension[] = "JAR";
  for (int i = 0; i < 3; i++) {
    // The terminator never matches, so a short extension stops the loop here.
    if (toupper(static_cast<unsigned char>(dot[1 + i])) != kExtension[i]) return 0;
  }
  return 1;
}

// An existing path, folder or not, is left as it is: a later open inside it
// reports the real problem.
int CreateDir(const char* path) {
  if (KindOf(path) != PathKind::kMissing) return 0;
  return MakeFolder(path);
}

bool EnsureFolder(const char* path) {
  if (CreateDir(path) == 0) return true;
  snprintf(sError, sizeof sError, "Could not make the folder \"%s\": %s!", path, strerror(errno));
  return false;
}

bool ReadWholeFile(const char* path, std::string* bytes) {
  const int fd = OpenBytes(path, O_RDONLY);
  if (fd < 0) {
    snprintf(sError, sizeof sError, "Could not open \"%s\": %s!", path, strerror(errno));
    return false;
  }
  bytes->clear();
  char chunk[1 << 16];
  int error = 0;
  for (;;) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    bytes->append(chunk, static_cast<size_t>(n));
  }
  close(fd);
  if (error == 0) return true;
  snprintf(sError, sizeof sError, "Could not read \"%s\": %s!", path, strerror(error));
  return false;
}
