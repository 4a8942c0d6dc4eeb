// The platform functions on Linux and other POSIX systems (app/platform.h).
// The editor starts in the folder it was started in (kelvora.sh starts it in
// its own; package/work_folder.cpp may move it to the user's data folder),
// finds its own files beside the program when it is installed, and its
// console is standard output.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "app/platform.h"

extern char** environ;

const char kPathSeparators[] = "/";
const char kSearchPathSeparator = ':';
const char kProgramSuffix[] = "";

bool StartPlatform() {
  // A log piped to a file stays complete line by line, even on a crash.
  setvbuf(stdout, nullptr, _IOLBF, 0);
  return false;
}

bool ConsoleSeen() { return fcntl(1, F_GETFD) != -1; }

const char* ErrorReason(int error) { return strerror(error); }

int CheckReadWrite(const char* path) { return access(path, R_OK | W_OK); }

namespace {

// The installed program's files, relative to the folder of the program, and
// the font of the package it depends on.
constexpr const char kInstalledData[] = "../share/kelvora";
constexpr const char kSystemFont[] = "/usr/share/fonts/truetype/ttf-bitstream-vera/VeraBd.ttf";

// The folder of the program's share/kelvora/ in full (links resolved) into
// found, which holds PATH_MAX bytes; false when it is not there.
bool InstalledDataFolder(char* found) {
  char program[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
  if (length <= 0) return false;
  program[length] = '\0';
  char* slash = strrchr(program, '/');
  if (slash == nullptr) return false;
  char candidate[PATH_MAX];
  snprintf(candidate, sizeof candidate, "%.*s/%s", static_cast<int>(slash - program), program,
           kInstalledData);
  return realpath(candidate, found) != nullptr && KindOf(found) == PathKind::kFolder;
}

}  // namespace

void FindDataFiles() {
  char folder[PATH_MAX];
  const bool installed = InstalledDataFolder(folder);
  if (!installed && getcwd(folder, sizeof folder) == nullptr) return;
  // The root needs no separator of its own.
  snprintf(sDataFolder, sizeof sDataFolder, "%s%s", folder, strcmp(folder, "/") != 0 ? "/" : "");
  static char copy[kMessageSize + 1];
  DataPath(kFontCopy, copy, sizeof copy);
  sFontFile = installed ? kSystemFont : copy;
}

int UserDataFolder(char* path, size_t size) {
  const char* data = getenv("XDG_DATA_HOME");
  const char* home = getenv("HOME");
  int length = -1;
  if (data != nullptr && data[0] == '/') {
    length = snprintf(path, size, "%s", data);
  } else if (home != nullptr && home[0] != '\0') {
    length = snprintf(path, size, "%s/.local/share", home);
  } else {
    errno = ENOENT;
    return -1;
  }
  if (length < 0 || static_cast<size_t>(length) >= size) {
    errno = ENAMETOOLONG;
    return -1;
  }
  return 0;
}

int ChangeFolder(const char* path) { return chdir(path); }

int OpenBytes(const char* path, int flags, int mode) {
  return open(path, flags | O_CLOEXEC, mode);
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

int RenameOver(const char* from, const char* to) { return rename(from, to); }

int LinkFile(const char* from, const char* to) { return link(from, to); }

int SetFileMode(int fd, int mode) { return fchmod(fd, static_cast<mode_t>(mode)); }

int MakeFolder(const char* path) { return mkdir(path, 0777); }

int MakeTemporaryFolder(const char* prefix, char* path, size_t size) {
  const char* folder = getenv("TMPDIR");
  if (folder == nullptr || folder[0] == '\0') folder = "/tmp";
  if (snprintf(path, size, "%s/%sXXXXXX", folder, prefix) >= static_cast<int>(size)) {
    errno = ENAMETOOLONG;
    return -1;
  }
  return mkdtemp(path) != nullptr ? 0 : -1;
}

PathKind KindOf(const char* path) {
  struct stat status;
  if (lstat(path, &status) == -1) return PathKind::kMissing;
  if (S_ISREG(status.st_mode)) return PathKind::kFile;
  if (S_ISDIR(status.st_mode)) return PathKind::kFolder;
  return PathKind::kOther;
}

// The child gets standard input and error, and /dev/null as its output:
// every other descriptor the editor holds (font and picture files, pipes of
// the libraries) is closed in it.
int RunAndWait(const char* const arguments[]) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  int result = -1;
  pid_t child = 0;
  if (posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) == 0 &&
      posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
      posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments),
                   environ) == 0) {
    int status = 0;
    while (waitpid(child, &status, 0) == -1 && errno == EINTR) {
    }
    result = 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

bool IsRunnable(const char* path) { return access(path, X_OK) == 0; }

int SetVariable(const char* name, const char* value) {
  return value != nullptr ? setenv(name, value, 1) : unsetenv(name);
}
