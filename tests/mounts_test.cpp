// The test media really refuse writes, so the fault tests that rely on them
// cannot pass by accident.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/mounts.h"
#include "support/testenv.h"

// Checks the two mount helpers that stand in for failing media, by trying real file system writes.
// A folder must refuse a new file while its guard is alive and take one afterwards, and a small
// disk must run out of room.
static bool CanCreate(const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}

TEST(Mounts, ReadOnlyFolderRefusesNewFiles) {
  TempWorkDir dir;
  ASSERT_EQ(mkdir("ro", 0700), 0);
  {
    ReadOnlyFolder readOnly("ro");
    ASSERT_TRUE(readOnly.ok());
    EXPECT_FALSE(CanCreate("ro/file"));
  }
  EXPECT_TRUE(CanCreate("ro/file"));
}

TEST(Mounts, TinyDiskFillsUp) {
  if (!RunningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
  TempWorkDir dir;
  ScopedMount disk("disk", 16);
  ASSERT_TRUE(disk.ok());
  int fd = open("disk/big", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  std::string block(4096, 'x');
  bool failed = false;
  // Stops at the first failing write, after at most 64 * 4096 = 262144 bytes.
  for (int i = 0; i < 64 && !failed; i++) failed = write(fd, block.data(), block.size()) < 0;
  close(fd);
  EXPECT_TRUE(failed);
}
