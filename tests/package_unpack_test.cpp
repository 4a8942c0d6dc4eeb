// Unpacking the JAR into uncomp/: folders, empty entries, names that must
// not land outside uncomp/, and entries that cannot be read or written.
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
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

// What a killed save leaves (the editor's temporary files: its own suffix,
// and the archive library's six characters after the JAR's) the rebuild packs
// none of, and the next start removes; the game's own files with names that
// only look alike, such as res/scores.tmp, and the user's files beside the
// JAR stay, through a start and a save.
TEST(Decompress, TheLeftoversOfAKilledSaveAreNeverPackedAndRemovedAtStart) {
  TempWorkDir dir;
  fs::create_directories("uncomp/res");
  fs::create_directory("jar");
  const std::vector<std::string> leftovers = {
      "uncomp/2.lvl.kelvora-part",          "uncomp/res/a.png.kelvora-part",
      "jar/game.jar.kelvora-part",          "jar/game.jar.kelvora-part.Ab12Cd",
      "jar/backup.bak.kelvora-part",        "jar/game.jar.original.bak.kelvora-part",
      "uncomp.source.kelvora-part"};
  const std::vector<std::string> kept = {
      "uncomp/notes.tmpl",     "uncomp/res/old.tmp",  "jar/game.jar.tmp",
      "jar/game.jar.tmp.backup", "jar/game.jar.kelvora-part.old-copy", "jar/.kelvora-part",
      "jar/other.jar.tmp"};
  for (const std::string& path : leftovers) ASSERT_TRUE(WriteFile(path, "partial"));
  for (const std::string& path : kept) ASSERT_TRUE(WriteFile(path, "the user's"));
  ASSERT_TRUE(WriteFile("uncomp/2.lvl", "level"));
  ASSERT_TRUE(WriteFile("uncomp/res/a.png", "picture"));
  ASSERT_TRUE(WriteJar("jar/game.jar", {{"2.lvl", "level"}, {"res/scores.tmp", "scores"}}));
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
  EXPECT_EQ(ReadFile("uncomp/res/a.png"), "picture");
  EXPECT_EQ(ReadFile("uncomp/res/scores.tmp"), "scores");

  // Left again by the next save killed before its rename:
  ASSERT_TRUE(WriteFile("uncomp/2.lvl.kelvora-part", "partial"));
  ASSERT_TRUE(WriteFile("uncomp/res/a.png.kelvora-part", "partial"));
  EXPECT_EQ(Compress(), 0);
  std::vector<std::string> names = JarNames("jar/game.jar");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"2.lvl", "META-INF/", "META-INF/MANIFEST.MF",
                                             "notes.tmpl", "res/", "res/a.png", "res/old.tmp",
                                             "res/scores.tmp"}));
  EXPECT_EQ(JarContent("jar/game.jar", "res/scores.tmp"), "scores");
  // And the start after that save.
  testing::internal::CaptureStdout();
  Decompress();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ReadFile("uncomp/res/scores.tmp"), "scores");
  for (const std::string& path : kept) EXPECT_EQ(ReadFile(path), "the user's") << path;
}

namespace {

// Writes entries of the given sizes of zero bytes, deflated or stored.
void WriteZeros(const char* path, const std::vector<std::pair<std::string, size_t>>& entries,
                zip_int32_t method) {
  static const std::string zeros(40u * 1024 * 1024, '\0');
  int error = 0;
  zip_t* archive = zip_open(path, ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, size] : entries) {
    ASSERT_LE(size, zeros.size());
    zip_source_t* source = zip_source_buffer(archive, zeros.data(), size, 0);
    zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
    ASSERT_GE(index, 0);
    ASSERT_EQ(zip_set_file_compression(archive, index, method, 0), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

}  // namespace

// A JAR that would unpack far beyond any game for these phones is refused
// before anything is written, naming the entry and its size: one entry that
// grows more than 300 times on unpacking (above 1 MB), or entries that add up
// to more than 64 MB. A small entry that deflates as well is no such thing.
TEST(Decompress, AJarThatUnpacksBeyondTheBoundIsRefusedWithNothingWritten) {
  constexpr size_t kMB = 1024 * 1024;
  const struct {
    const char* what;
    std::vector<std::pair<std::string, size_t>> entries;
    zip_int32_t method;
    const char* refused;  // the entry named, or nullptr when accepted
  } cases[] = {
      {"an entry that grows 1000 times", {{"a.txt", 10}, {"res/zeros.bin", 2 * kMB}},
       ZIP_CM_DEFLATE, "res/zeros.bin"},
      {"65 MB in all", {{"a.bin", 33 * kMB}, {"b.bin", 32 * kMB}}, ZIP_CM_STORE, "b.bin"},
      {"1 MB that deflates 1000 times", {{"zeros.bin", kMB}}, ZIP_CM_DEFLATE, nullptr},
      {"64 MB in all", {{"a.bin", 32 * kMB}, {"b.bin", 32 * kMB}}, ZIP_CM_STORE, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempWorkDir dir;
    ASSERT_EQ(CreateDir("jar"), 0);
    WriteZeros("jar/game.jar", c.entries, c.method);
    sError[0] = '\0';
    testing::internal::CaptureStdout();
    const int result = DecompressJar("jar/game.jar");
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "");
    if (c.refused == nullptr) {
      EXPECT_EQ(result, 0);
      for (const auto& [name, size] : c.entries) {
        EXPECT_EQ(fs::file_size("uncomp/" + name), size) << name;
      }
      continue;
    }
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(fs::exists("uncomp"));
    const std::string name = c.refused;
    size_t size = 0;
    for (const auto& entry : c.entries) {
      if (entry.first == name) size = entry.second;
    }
    if (c.method == ZIP_CM_DEFLATE) {
      int error = 0;
      zip_t* archive = zip_open("jar/game.jar", ZIP_RDONLY, &error);
      ASSERT_NE(archive, nullptr);
      zip_stat_t stat;
      ASSERT_EQ(zip_stat(archive, name.c_str(), 0, &stat), 0);
      zip_discard(archive);
      EXPECT_EQ(std::string(sError), "Refused \"jar/game.jar\": its entry \"" + name +
                                         "\" unpacks from " + std::to_string(stat.comp_size) +
                                         " to " + std::to_string(size) +
                                         " bytes, more than 300 times its packed size!");
    } else {
      EXPECT_EQ(std::string(sError), "Refused \"jar/game.jar\": with its entry \"" + name +
                                         "\" of " + std::to_string(size) +
                                         " bytes it unpacks to more than 64 MB!");
    }
  }
}

// An encrypted entry (added with zip -e) could never be copied into a
// rebuilt JAR: the JAR is refused at start, naming the entry, before anything
// is written, rather than failing every save after the editing.
TEST(Decompress, AJarWithAnEncryptedEntryIsRefusedNamingIt) {
  if (system("command -v zip > /dev/null") != 0) GTEST_SKIP() << "zip is not installed";
  TempWorkDir dir;
  ASSERT_EQ(CreateDir("jar"), 0);
  ASSERT_TRUE(WriteJar("jar/game.jar", {{"0.lvl", "level"}, {"a.txt", "plain"}}));
  ASSERT_TRUE(WriteFile("secret.txt", "hidden"));
  ASSERT_EQ(system("zip -q -P word jar/game.jar secret.txt"), 0);
  ASSERT_EQ(unlink("secret.txt"), 0);
  sError[0] = '\0';
  testing::internal::CaptureStdout();
  EXPECT_EQ(DecompressJar("jar/game.jar"), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_STREQ(sError,
               "Refused \"jar/game.jar\": its entry \"secret.txt\" is encrypted, and a JAR with "
               "an encrypted entry cannot be saved!");
  EXPECT_FALSE(fs::exists("uncomp"));
}
