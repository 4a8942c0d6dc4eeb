// The platform functions, the same cases on every platform: built and run
// here, and cross-built for Windows and run under Wine
// (tests/windows_unit_test.sh).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <cerrno>
#include <filesystem>
#include <string>

#include "app/platform.h"
#include "support/testenv.h"

namespace {

// Every byte that a text-mode file would change: line ends, a lone carriage
// return, and the byte that ends a text-mode read on Windows.
const std::string kExactBytes("a\nb\r\nc\rd\x1a" "e\0f", 12);

TEST(PlatformFiles, OpenBytesWritesAndReadsExactBytes) {
  TempWorkDir work;
  int fd = OpenBytes("exact", O_WRONLY | O_CREAT | O_TRUNC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, kExactBytes.data(), kExactBytes.size()),
            static_cast<ssize_t>(kExactBytes.size()));
  ASSERT_EQ(close(fd), 0);
  EXPECT_EQ(ReadFile("exact"), kExactBytes);

  fd = OpenBytes("exact", O_RDONLY);
  ASSERT_GE(fd, 0);
  char back[32] = {};
  EXPECT_EQ(read(fd, back, sizeof back), static_cast<ssize_t>(kExactBytes.size()));
  close(fd);
  EXPECT_EQ(std::string(back, kExactBytes.size()), kExactBytes);

  errno = 0;
  EXPECT_EQ(OpenBytes("missing", O_RDONLY), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST(PlatformFiles, RenameOverReplacesTheTarget) {
  TempWorkDir work;
  ASSERT_TRUE(WriteFile("new", "the new level"));
  ASSERT_TRUE(WriteFile("level", "the old level, longer than the new one"));
  ASSERT_EQ(RenameOver("new", "level"), 0);
  EXPECT_EQ(ReadFile("level"), "the new level");
  EXPECT_EQ(KindOf("new"), PathKind::kMissing);
  // Onto a free name as well.
  ASSERT_EQ(RenameOver("level", "moved"), 0);
  EXPECT_EQ(ReadFile("moved"), "the new level");

  errno = 0;
  EXPECT_EQ(RenameOver("missing", "moved"), -1);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(ReadFile("moved"), "the new level");
}

TEST(PlatformFiles, LinkFileNeverReplacesAndOtherwiseLinksOrRefuses) {
  TempWorkDir work;
  ASSERT_TRUE(WriteFile("copy", "the whole copy"));
  ASSERT_TRUE(WriteFile("original", "the original"));
  errno = 0;
  EXPECT_EQ(LinkFile("copy", "original"), -1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(ReadFile("original"), "the original");

  // A free name: a link (POSIX file systems) or a refusal that makes
  // nothing, which the caller answers with a copy (Windows).
  errno = 0;
  const int linked = LinkFile("copy", "second");
  if (linked == 0) {
    EXPECT_EQ(ReadFile("second"), "the whole copy");
  } else {
    EXPECT_EQ(errno, EPERM);
    EXPECT_EQ(KindOf("second"), PathKind::kMissing);
  }
  EXPECT_EQ(ReadFile("copy"), "the whole copy");
}

TEST(PlatformFiles, FoldersKindsAndSyncs) {
  TempWorkDir work;
  ASSERT_EQ(MakeFolder("folder"), 0);
  errno = 0;
  EXPECT_EQ(MakeFolder("folder"), -1);
  EXPECT_EQ(errno, EEXIST);
  ASSERT_TRUE(WriteFile("folder/file", "x"));

  struct Case {
    const char* path;
    PathKind kind;
    int synced;
  };
  constexpr Case kCases[] = {
      {"folder", PathKind::kFolder, 0},
      {"folder/file", PathKind::kFile, 0},
      {".", PathKind::kFolder, 0},
      {"missing", PathKind::kMissing, -1},
      {"folder/missing/file", PathKind::kMissing, -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(KindOf(c.path), c.kind);
    errno = 0;
    EXPECT_EQ(SyncPath(c.path), c.synced);
    if (c.synced != 0) {
      EXPECT_EQ(errno, ENOENT);
    }
  }
}

TEST(PlatformFiles, MakeTemporaryFolderMakesANewFolderEachTime) {
  char first[512];
  char second[512];
  ASSERT_EQ(MakeTemporaryFolder("kelvora-platform-", first, sizeof first), 0);
  ASSERT_EQ(MakeTemporaryFolder("kelvora-platform-", second, sizeof second), 0);
  EXPECT_STRNE(first, second);
  for (const char* folder : {first, second}) {
    EXPECT_EQ(KindOf(folder), PathKind::kFolder);
    EXPECT_NE(std::string(folder).find("kelvora-platform-"), std::string::npos);
    rmdir(folder);
  }
  char tooSmall[8];
  errno = 0;
  EXPECT_EQ(MakeTemporaryFolder("kelvora-platform-", tooSmall, sizeof tooSmall), -1);
  EXPECT_EQ(errno, ENAMETOOLONG);
}

// The program is found on the search path; one that runs and fails has
// still been started. hostname is there on Linux and under Wine alike.
TEST(PlatformPrograms, RunAndWaitReportsOnlyAProgramThatCannotStart) {
  const char* const missing[] = {"kelvora-no-such-program", nullptr};
  EXPECT_EQ(RunAndWait(missing), -1);
  const char* const failing[] = {"hostname", "--kelvora-no-such-option", nullptr};
  EXPECT_EQ(RunAndWait(failing), 0);
}

// Each argument arrives whole, however it is made: Windows passes one
// command line that the child's C runtime splits again.
TEST(PlatformPrograms, RunAndWaitPassesEachArgumentWhole) {
  const std::filesystem::path self = std::filesystem::absolute(testing::internal::GetArgvs()[0]);
  const std::string child =
      (self.parent_path() / (std::string("kelvora_echo_arguments") + kProgramSuffix)).string();
  TempWorkDir work;
  const char* const arguments[] = {child.c_str(),     "plain",        "jar/my game.jar",
                                   "a \"quoted\" word", "trailing\\", "two\\\\\"mixed",
                                   "",                nullptr};
  ASSERT_EQ(RunAndWait(arguments), 0);
  EXPECT_EQ(ReadFile("arguments"),
            "plain\njar/my game.jar\na \"quoted\" word\ntrailing\\\ntwo\\\\\"mixed\n\n");
}

TEST(PlatformPrograms, SetVariableSetsAndRemoves) {
  ASSERT_EQ(SetVariable("KELVORA_PLATFORM_TEST", "one value"), 0);
  ASSERT_NE(getenv("KELVORA_PLATFORM_TEST"), nullptr);
  EXPECT_STREQ(getenv("KELVORA_PLATFORM_TEST"), "one value");
  ASSERT_EQ(SetVariable("KELVORA_PLATFORM_TEST", nullptr), 0);
  EXPECT_EQ(getenv("KELVORA_PLATFORM_TEST"), nullptr);
}

#ifdef _WIN32
constexpr char kHeldOpen[] = "the file is open in another program; close it there and try again";

// Held open as another program may hold a file: sharing only what share allows.
HANDLE Hold(const wchar_t* path, DWORD share) {
  return CreateFileW(path, GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);
}

// A file that another program holds open is said to be, by every function
// that meets it (a sharing violation, and a rename over it, which Windows
// refuses as access denied); a file that is only read-only is not, and once
// the other program lets go everything works.
TEST(PlatformFiles, AFileHeldOpenByAnotherProgramIsSaidToBe) {
  TempWorkDir work;
  ASSERT_TRUE(WriteFile("held", "the JAR"));
  ASSERT_TRUE(WriteFile("new", "the new JAR"));
  struct Case {
    DWORD share;
    bool readable;  // OpenBytes for reading passes
  };
  for (const Case& c : {Case{0, false}, Case{FILE_SHARE_READ, true},
                        Case{FILE_SHARE_READ | FILE_SHARE_WRITE, true}}) {
    SCOPED_TRACE(c.share);
    HANDLE held = Hold(L"held", c.share);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    errno = 0;
    EXPECT_EQ(CheckReadWrite("held"), -1);
    EXPECT_STREQ(ErrorReason(errno), kHeldOpen);
    errno = 0;
    const int fd = OpenBytes("held", O_RDONLY);
    if (fd != -1) close(fd);
    EXPECT_EQ(fd != -1, c.readable);
    if (!c.readable) EXPECT_STREQ(ErrorReason(errno), kHeldOpen);
    errno = 0;
    EXPECT_EQ(RenameOver("new", "held"), -1);
    EXPECT_STREQ(ErrorReason(errno), kHeldOpen);
    errno = 0;
    EXPECT_EQ(RenameOver("held", "moved"), -1);
    EXPECT_STREQ(ErrorReason(errno), kHeldOpen);
    CloseHandle(held);
    EXPECT_EQ(CheckReadWrite("held"), 0);
  }
  ASSERT_EQ(RenameOver("new", "held"), 0);
  EXPECT_EQ(ReadFile("held"), "the new JAR");

  // Read-only is no sharing violation: the reason stays the system's.
  ASSERT_TRUE(SetFileAttributesW(L"held", FILE_ATTRIBUTE_READONLY));
  errno = 0;
  EXPECT_EQ(CheckReadWrite("held"), -1);
  EXPECT_EQ(errno, EACCES);
  ASSERT_TRUE(SetFileAttributesW(L"held", FILE_ATTRIBUTE_NORMAL));
}
#endif

}  // namespace
