// Real media that refuse writes, for the tests of failed saves: a small
// tmpfs that fills up, or a folder mounted read-only. Mounting needs root
// (as CI runs); without it, a read-only folder falls back to permissions,
// which a non-root user cannot bypass.
#pragma once

#include <string>

class ScopedMount {
 public:
  // Mounts a tmpfs of the given size in KiB on path (made if missing).
  ScopedMount(const std::string& path, int sizeKiB);
  ~ScopedMount();
  ScopedMount(const ScopedMount&) = delete;
  ScopedMount& operator=(const ScopedMount&) = delete;
  bool ok() const { return mounted_; }
  // Remounts the tmpfs read-only (its files stay readable).
  bool MakeReadOnly();

 private:
  std::string path_;
  bool mounted_ = false;
};

// Makes the folder (and what lies in it) refuse writes: as root by a
// read-only bind mount over it, otherwise by taking away write permission.
// The destructor undoes it.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::string& path);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string path_;
  bool mounted_ = false;
  bool ok_ = false;
};

bool RunningAsRoot();
// The reason a write into a ReadOnlyFolder fails, as strerror gives it: the
// read-only file system of the mount as root, the missing permission
// otherwise.
std::string ReadOnlyReason();
