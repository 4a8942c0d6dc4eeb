// Real media that refuse writes: tmpfs and read-only bind mounts.
#include "support/mounts.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

// Makes folders refuse writes through Linux mounts when the effective user is root, and through
// permissions otherwise. Each object records in its constructor what succeeded, and its destructor
// undoes just that, so tests check ok() first.
bool RunningAsRoot() { return geteuid() == 0; }

std::string ReadOnlyReason() { return strerror(RunningAsRoot() ? EROFS : EACCES); }

ScopedMount::ScopedMount(const std::string& path, int sizeKiB) : path_(path) {
  mkdir(path.c_str(), 0700);
  std::string options = "size=" + std::to_string(sizeKiB) + "k";
  // Without root the mount is not tried and ok() stays false.
  mounted_ = RunningAsRoot() && mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

ScopedMount::~ScopedMount() {
  if (mounted_) umount2(path_.c_str(), MNT_DETACH);
}

bool ScopedMount::MakeReadOnly() {
  return mounted_ &&
         mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

ReadOnlyFolder::ReadOnlyFolder(const std::string& path) : path_(path) {
  if (RunningAsRoot()) {
    // Two calls are needed, because Linux ignores MS_RDONLY while creating a bind mount and
    // applies it on the remount.
    mounted_ = mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    ok_ = mounted_;
  } else {
    ok_ = chmod(path.c_str(), 0500) == 0;
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (mounted_) {
    umount2(path_.c_str(), MNT_DETACH);
  } else if (ok_) {
    chmod(path_.c_str(), 0700);
  }
}
