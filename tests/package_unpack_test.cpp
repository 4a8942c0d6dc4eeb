// Unpacking the JAR into uncomp/: folders, empty entries, names that must
// not land outside uncomp/, and entries that cannot be read or written.
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <string>

#include "package/package.h"
#include "support/mounts.h"
#include "support/package_jar.h"
#include "support/testenv.h"
#include "jarwriter.h"

namespace fs = std::filesystem;

namespace {

// Unpacks jar/game.jar (written from entries) and returns the console lines.
std::string Unpack(const std::vector<JarEntry>& entries) {
  EXPECT_EQ(CreateDir("jar"), 0);
  EXPECT_TRUE(WriteJar("jar/game.jar", entries));
  snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");
  iDebug = 0;
  testing::internal::CaptureStdout();
  Decompress();
  return testing::internal::GetCapturedStdout();
}

bool IsFolder(const char* path) { return fs::is_directory(path); }

// Every file and folder below the working folder, outside uncomp/ included.
std::vector<std::string> AllPaths() {
  std::vector<std::string> paths;
  for (const auto& item : fs::recursive_directory_iterator(".")) paths.push_back(item.path().generic_string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

TEST(Decompress, FoldersFilesAndEmptyEntries) {
  TempWorkDir dir;
  ASSERT_EQ(mkdir("uncomp", 0700), 0);
  ASSERT_TRUE(WriteFile("uncomp/old.txt", "left from an earlier run"));
  ASSERT_TRUE(WriteFile("uncomp/0.lvl", "stale level"));
  std::string output = Unpack({
      {"META-INF/", ""},
      {"META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n"},
      {"res/", ""},
      {"res/a.png", "picture"},
      {"deep/er/file.txt", "no folder entries before me"},
      {"empty.bin", ""},
      {"0.lvl", std::string("level\0zero", 10)},
  });
  EXPECT_EQ(output, "");
  EXPECT_TRUE(IsFolder("uncomp/META-INF"));
  EXPECT_TRUE(IsFolder("uncomp/res"));
  EXPECT_TRUE(IsFolder("uncomp/deep/er"));
  EXPECT_EQ(ReadFile("uncomp/META-INF/MANIFEST.MF"), "Manifest-Version: 1.0\n");
  EXPECT_EQ(ReadFile("uncomp/res/a.png"), "picture");
  EXPECT_EQ(ReadFile("uncomp/deep/er/file.txt"), "no folder entries before me");
  EXPECT_TRUE(fs::is_regular_file("uncomp/empty.bin"));
  EXPECT_EQ(fs::file_size("uncomp/empty.bin"), 0u);
  EXPECT_EQ(ReadFile("uncomp/0.lvl"), std::string("level\0zero", 10));
  EXPECT_EQ(ReadFile("uncomp/old.txt"), "left from an earlier run");
  EXPECT_EQ(fs::status("uncomp/res/a.png").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(zip, nullptr);
}

TEST(Decompress, NamesOutsideUncompAreRefused) {
  TempWorkDir dir;
  fs::create_directory("uncomp");
  fs::create_directory("uncomp/a");
  // "uncomp/" and the name: 201 characters are refused, 200 fit.
  const std::string tooLong = std::string(186, 'x') + "/abc.txt";
  const std::string fits = std::string(185, 'y') + "/abc.txt";
  const std::vector<std::string> refused = {
      "../evil.txt", "a/../../evil.txt", "..", "/abs.txt", "", "/", ".", "./", "././/", tooLong};
  std::vector<JarEntry> entries;
  for (const std::string& name : refused) entries.push_back({name, "bad"});
  entries.push_back({fits, "fits"});
  entries.push_back({"./inside.txt", "good"});
  entries.push_back({"a/./b.txt", "good"});
  std::vector<std::string> before = AllPaths();
  std::string output = Unpack(entries);

  std::string expected;
  for (const std::string& name : refused) {
    if (name == tooLong) {
      expected += "[ WARN ] Skipped \"" + name + "\": its path is longer than 200 characters!\n";
    } else {
      expected += "[ WARN ] Skipped \"" + name + "\": it does not name a path inside uncomp/!\n";
    }
  }
  expected += "[ WARN ] Could not unpack 10 entries of \"jar/game.jar\"; uncomp/ keeps what it held "
              "for them!\n";
  EXPECT_EQ(output, expected);
  EXPECT_EQ(ReadFile("uncomp/" + fits), "fits");
  EXPECT_EQ(ReadFile("uncomp/inside.txt"), "good");
  EXPECT_EQ(ReadFile("uncomp/a/b.txt"), "good");
  EXPECT_FALSE(fs::exists("evil.txt"));
  EXPECT_FALSE(fs::exists("../evil.txt"));
  EXPECT_FALSE(fs::exists("/abs.txt"));
  EXPECT_FALSE(fs::exists(std::string("uncomp/") + tooLong.substr(0, 186)));
  // Nothing new outside uncomp/ but the JAR itself.
  std::vector<std::string> after;
  for (const std::string& path : AllPaths()) {
    if (path.rfind("./uncomp", 0) != 0 && path.rfind("./jar", 0) != 0) after.push_back(path);
  }
  std::vector<std::string> beforeOutside;
  for (const std::string& path : before) {
    if (path.rfind("./uncomp", 0) != 0) beforeOutside.push_back(path);
  }
  EXPECT_EQ(after, beforeOutside);
}

TEST(Decompress, AnEntryThatCannotBeWrittenIsReportedAndTheRestUnpacked) {
  TempWorkDir dir;
  fs::create_directories("uncomp/taken");  // a folder where the archive has a file
  ASSERT_TRUE(WriteFile("uncomp/plain", "a file where the archive has a folder"));
  std::string output = Unpack({
      {"taken", "file"},
      {"plain/inner.txt", "inside"},
      {"after.txt", "still unpacked"},
  });
  EXPECT_EQ(output,
            "[ WARN ] Could not create uncomp/taken: Is a directory!\n"
            "[ WARN ] Could not create uncomp/plain/inner.txt: Not a directory!\n"
            "[ WARN ] Could not unpack 2 entries of \"jar/game.jar\"; uncomp/ keeps what it held "
            "for them!\n");
  EXPECT_EQ(ReadFile("uncomp/after.txt"), "still unpacked");
  EXPECT_EQ(ReadFile("uncomp/plain"), "a file where the archive has a folder");
  EXPECT_EQ(ListingOrder("uncomp/taken"), std::vector<std::string>{});
}

// A damaged entry makes the archive library report an error while reading;
// the copy of that entry ends instead of waiting for the byte total, and the
// copy that an earlier run left in uncomp/ stays as it was.
TEST(Decompress, ADamagedEntryKeepsTheEarlierCopyAndTheRestIsUnpacked) {
  TempWorkDir dir;
  fs::create_directory("jar");
  fs::create_directory("uncomp");
  const std::string earlier = std::string("the good level\0from before", 26);
  ASSERT_TRUE(WriteFile("uncomp/3.lvl", earlier));
  // Longer than one read of the unpacker, so that a partial copy would show.
  std::string content;
  for (int i = 0; i < 40; i++) content += "level data that will be damaged " + std::to_string(i);
  {
    int error = 0;
    zip_t* archive = zip_open("jar/game.jar", ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    zip_source_t* damaged = zip_source_buffer(archive, content.data(), content.size(), 0);
    ASSERT_EQ(zip_file_add(archive, "3.lvl", damaged, 0), 0);
    ASSERT_EQ(zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0), 0);
    zip_source_t* good = zip_source_buffer(archive, "fine", 4, 0);
    ASSERT_EQ(zip_file_add(archive, "1.lvl", good, 0), 1);
    ASSERT_EQ(zip_close(archive), 0);
  }
  std::string bytes = ReadFile("jar/game.jar");
  size_t at = bytes.find(content);
  ASSERT_NE(at, std::string::npos);
  bytes[at + content.size() - 3] ^= 0x20;
  ASSERT_TRUE(WriteFile("jar/game.jar", bytes));
  snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");
  testing::internal::CaptureStdout();
  Decompress();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ WARN ] Could not unpack \"3.lvl\": CRC error!\n"
            "[ WARN ] Could not unpack 1 entry of \"jar/game.jar\"; uncomp/ keeps what it held for "
            "it!\n");
  EXPECT_EQ(ReadFile("uncomp/3.lvl"), earlier);
  EXPECT_EQ(ReadFile("uncomp/1.lvl"), "fine");
  std::vector<std::string> names = ListingOrder("uncomp");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"1.lvl", "3.lvl"}));
}

TEST(Decompress, AFullDiskEndsTheCopyOfTheEntryThatDoesNotFit) {
  TempWorkDir dir;
  if (!RunningAsRoot()) GTEST_SKIP() << "a tmpfs needs root";
  ScopedMount disk("uncomp", 16);
  ASSERT_TRUE(disk.ok());
  std::string big(64 * 1024, '\0');
  for (size_t i = 0; i < big.size(); i++) big[i] = static_cast<char>((i * 2654435761u) >> 13);
  std::string output = Unpack({{"small.txt", "fits"}, {"big.bin", big}});
  EXPECT_EQ(output,
            "[ WARN ] Could not write uncomp/big.bin: " + ErrorText(ENOSPC) +
                "!\n"
            "[ WARN ] Could not unpack 1 entry of \"jar/game.jar\"; uncomp/ keeps what it held for "
            "it!\n");
  EXPECT_EQ(ReadFile("uncomp/small.txt"), "fits");
  EXPECT_EQ(ListingOrder("uncomp"), std::vector<std::string>{"small.txt"});
}

TEST(Decompress, AFolderThatCannotBeMadeIsNamed) {
  TempWorkDir dir;
  ASSERT_EQ(CreateDir("uncomp"), 0);
  ReadOnlyFolder readOnly("uncomp");
  ASSERT_TRUE(readOnly.ok());
  std::string output = Unpack({{"res/a.png", "picture"}, {"top.txt", "x"}});
  const std::string reason = ReadOnlyReason();
  EXPECT_EQ(output, std::string("[ WARN ] Could not create uncomp/res: ") + reason +
                        "!\n[ WARN ] Could not create uncomp/top.txt: " + reason +
                        "!\n[ WARN ] Could not unpack 2 entries of \"jar/game.jar\"; uncomp/ "
                        "keeps what it held for them!\n");
}

// What a killed save leaves: the rebuild packs none of it, and the next start
// removes it, while names that only look alike stay.
TEST(Decompress, TheLeftoversOfAKilledSaveAreNeverPackedAndRemovedAtStart) {
  TempWorkDir dir;
  fs::create_directories("uncomp/res");
  fs::create_directory("jar");
  const std::vector<std::string> leftovers = {
      "uncomp/2.lvl.tmp", "uncomp/res/a.png.tmp", "jar/game.jar.tmp", "jar/game.jar.tmp.Ab12Cd"};
  const std::vector<std::string> kept = {"uncomp/notes.tmpl", "jar/game.jar.tmp.old-copy",
                                         "jar/other.jar.tmp"};
  for (const std::string& path : leftovers) ASSERT_TRUE(WriteFile(path, "partial"));
  for (const std::string& path : kept) ASSERT_TRUE(WriteFile(path, "the user's"));
  ASSERT_TRUE(WriteFile("uncomp/2.lvl", "level"));
  ASSERT_TRUE(WriteFile("uncomp/res/a.png", "picture"));
  ASSERT_TRUE(WriteJar("jar/game.jar", {{"2.lvl", "level"}}));
  snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");

  testing::internal::CaptureStdout();
  iDebug = 1;
  Decompress();
  iDebug = 0;
  std::string output = testing::internal::GetCapturedStdout();
  for (const std::string& path : leftovers) {
    EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_NE(output.find("[ INFO ] Removed " + path + ", left by a save that did not finish.\n"),
              std::string::npos)
        << path << "\n" << output;
  }
  for (const std::string& path : kept) EXPECT_EQ(ReadFile(path), "the user's") << path;
  EXPECT_EQ(ReadFile("uncomp/res/a.png"), "picture");

  // Left again by the next save killed before its rename:
  ASSERT_TRUE(WriteFile("uncomp/2.lvl.tmp", "partial"));
  ASSERT_TRUE(WriteFile("uncomp/res/a.png.tmp", "partial"));
  EXPECT_EQ(Compress(), 0);
  std::vector<std::string> names = JarNames("jar/game.jar");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"2.lvl", "META-INF/", "META-INF/MANIFEST.MF",
                                             "notes.tmpl", "res/", "res/a.png"}));
}
