// Given to every source of the Windows build of the tests (-include): the
// POSIX calls that the portable tests use and the Windows C runtime names
// differently or lacks. The cases that need what Windows lacks (links,
// permission bits, mounts) are left out of the run under Wine by
// tests/windows_unit_test.sh, so these only have to build.
#pragma once

#ifdef __cplusplus
#include <direct.h>
#include <io.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// Folders have no modes.
inline int mkdir(const char* path, int) { return _mkdir(path); }
// No links to the C runtime.
inline int symlink(const char*, const char*) {
  errno = EPERM;
  return -1;
}
#endif
