// Rebuilding the JAR from uncomp/, read back with the archive library: entry
// order, the manifest, folders and their content, files that cannot be read,
// unchanged files copied over from the old JAR still compressed, and every
// failure that must leave the old JAR exactly as it was.
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "package/package.h"
#include "support/mounts.h"
#include "support/package_jar.h"
#include "support/testenv.h"
#include "jarwriter.h"

namespace {

const char kGameManifest[] = "Manifest-Version: 1.0\r\nMIDlet-Name: the game's own\r\n";

// jar/game.jar as it was before the save, and uncomp/ as the save left it.
void MakeGame() {
  ASSERT_EQ(CreateDir("jar"), 0);
  ASSERT_TRUE(WriteJar("jar/game.jar", {{"META-INF/", ""}, {"0.lvl", "old level"}}));
  snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");
  ASSERT_EQ(CreateDir("uncomp"), 0);
  ASSERT_EQ(CreateDir("uncomp/META-INF"), 0);
  ASSERT_TRUE(WriteFile("uncomp/META-INF/MANIFEST.MF", kGameManifest));
  ASSERT_TRUE(WriteFile("uncomp/META-INF/GAME.SF", "signature"));
  ASSERT_TRUE(WriteFile("uncomp/0.lvl", "edited level"));
  ASSERT_TRUE(WriteFile("uncomp/F.class", "class bytes"));
}

struct Result {
  int status;
  std::string output;
};

Result RunCompress() {
  testing::internal::CaptureStdout();
  int status = Compress();
  return {status, testing::internal::GetCapturedStdout()};
}

// Text of a few repeated words, which deflates to a different size at the
// fastest level than at the archive library's default: an entry copied over
// from a JAR written at the fastest level can be told from one compressed anew.
std::string Words(size_t count, uint32_t seed) {
  constexpr const char* kWords[] = {"tile ", "guard ", "torch ", "gate ", "spikes ", "potion "};
  std::string text;
  for (uint32_t state = seed; count > 0; count--) {
    state = state * 1103515245u + 12345u;
    text += kWords[(state >> 16) % 6];
  }
  return text;
}

// The JAR before the save (files deflated at the fastest level), and uncomp/
// after it: 0.lvl changed in one byte, 1.lvl grown, the rest as it was.
const std::vector<JarEntry>& Before() {
  static const std::vector<JarEntry> entries = {
      {"META-INF/", ""}, {"META-INF/MANIFEST.MF", kGameManifest}, {"0.lvl", Words(400, 1)},
      {"1.lvl", Words(400, 2)}, {"F.class", Words(600, 3)}, {"res/", ""},
      {"res/a.png", Words(300, 4)}};
  return entries;
}
const std::vector<JarEntry>& After() {
  static const std::vector<JarEntry> entries = [] {
    std::vector<JarEntry> after = Before();
    after[2].bytes[100] = 'X';
    after[3].bytes = Words(500, 2);
    return after;
  }();
  return entries;
}

void MakeSavedGame() {
  ASSERT_EQ(CreateDir("jar"), 0);
  snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");
  int error = 0;
  zip_t* archive = zip_open("jar/game.jar", ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const JarEntry& entry : Before()) {
    if (entry.name.back() == '/') {
      ASSERT_GE(zip_dir_add(archive, entry.name.c_str(), 0), 0);
      continue;
    }
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
    ASSERT_GE(index, 0);
    ASSERT_EQ(zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
  ASSERT_EQ(CreateDir("uncomp"), 0);
  for (const JarEntry& entry : After()) {
    std::string path = "uncomp/" + entry.name;
    if (path.back() == '/') {
      ASSERT_EQ(CreateDir(path.c_str()), 0);
    } else {
      ASSERT_TRUE(WriteFile(path, entry.bytes));
    }
  }
}

// The stat of every entry of a JAR by name; empty when it cannot be opened.
std::map<std::string, zip_stat_t> JarStats(const char* path) {
  std::map<std::string, zip_stat_t> stats;
  int error = 0;
  zip_t* archive = zip_open(path, ZIP_RDONLY, &error);
  if (archive == nullptr) return stats;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); i++) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) == 0) {
      stats[stat.name] = stat;
    }
  }
  zip_discard(archive);
  return stats;
}

// Checks the rebuilt JAR against uncomp/ after the save: it passes the
// archive's consistency check, every file reads back whole (its checksum
// included) with the bytes of uncomp/, and the entries come in the
// rebuild's order: META-INF/, the manifest, then uncomp/ in listing order.
void ExpectRebuiltFromUncomp() {
  int error = 0;
  zip_t* archive = zip_open("jar/game.jar", ZIP_RDONLY | ZIP_CHECKCONS, &error);
  ASSERT_NE(archive, nullptr) << "error " << error;
  for (const JarEntry& entry : After()) {
    if (entry.name.back() == '/') continue;
    zip_file_t* file = zip_fopen(archive, entry.name.c_str(), 0);
    ASSERT_NE(file, nullptr) << entry.name;
    // Asking for more than there is reads to the end, where the checksum is checked.
    std::string bytes(entry.bytes.size() + 1, '\0');
    zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    ASSERT_EQ(read, static_cast<zip_int64_t>(entry.bytes.size())) << entry.name;
    bytes.resize(entry.bytes.size());
    EXPECT_EQ(bytes, ReadFile("uncomp/" + entry.name)) << entry.name;
  }
  zip_discard(archive);
  std::vector<std::string> expected = {"META-INF/", "META-INF/MANIFEST.MF"};
  for (const std::string& name : ListingOrder("uncomp")) {
    if (name == "res") {
      expected.insert(expected.end(), {"res/", "res/a.png"});
    } else if (name != "META-INF") {
      expected.push_back(name);
    }
  }
  EXPECT_EQ(JarNames("jar/game.jar"), expected);
}

}  // namespace

TEST(Compress, EntriesInOrderWithFoldersAndTheirContent) {
  TempWorkDir dir;
  MakeGame();
  ASSERT_EQ(CreateDir("uncomp/res"), 0);
  ASSERT_EQ(CreateDir("uncomp/gfx"), 0);
  ASSERT_EQ(CreateDir("uncomp/gfx/sub"), 0);
  ASSERT_TRUE(WriteFile("uncomp/gfx/a.png", "picture a"));
  ASSERT_TRUE(WriteFile("uncomp/gfx/sub/b.png", "picture b"));
  iDebug = 1;
  Result result = RunCompress();
  iDebug = 0;
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "[  OK  ] Compressed JAR file.\n");
  EXPECT_EQ(zip, nullptr);

  std::vector<std::string> names = JarNames("jar/game.jar");
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "META-INF/");
  EXPECT_EQ(names[1], "META-INF/MANIFEST.MF");
  std::vector<std::string> rest(names.begin() + 2, names.end());
  EXPECT_EQ(std::set<std::string>(rest.begin(), rest.end()),
            (std::set<std::string>{"0.lvl", "F.class", "res/", "gfx/", "gfx/a.png", "gfx/sub/",
                                   "gfx/sub/b.png"}));
  EXPECT_EQ(rest.size(), 7u);
  // Top-level items come in listing order; a folder's entry comes before its content.
  std::vector<std::string> topLevel;
  for (const std::string& name : rest) {
    size_t slash = name.find('/');
    if (slash == std::string::npos || slash + 1 == name.size()) {
      topLevel.push_back(slash == std::string::npos ? name : name.substr(0, slash));
    }
  }
  std::vector<std::string> listed = ListingOrder("uncomp");
  listed.erase(std::remove(listed.begin(), listed.end(), "META-INF"), listed.end());
  EXPECT_EQ(topLevel, listed);
  auto at = [&](const std::string& name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  EXPECT_LT(at("gfx/"), at("gfx/a.png"));
  EXPECT_LT(at("gfx/"), at("gfx/sub/"));
  EXPECT_LT(at("gfx/sub/"), at("gfx/sub/b.png"));

  EXPECT_EQ(JarContent("jar/game.jar", "META-INF/MANIFEST.MF"), kGameManifest);
  EXPECT_EQ(JarContent("jar/game.jar", "0.lvl"), "edited level");
  EXPECT_EQ(JarContent("jar/game.jar", "F.class"), "class bytes");
  EXPECT_EQ(JarContent("jar/game.jar", "gfx/sub/b.png"), "picture b");
}

TEST(Compress, AMissingManifestIsWrittenWithTheNineLines) {
  TempWorkDir dir;
  MakeGame();
  ASSERT_EQ(unlink("uncomp/META-INF/MANIFEST.MF"), 0);
  ASSERT_EQ(unlink("uncomp/META-INF/GAME.SF"), 0);
  ASSERT_EQ(rmdir("uncomp/META-INF"), 0);
  Result result = RunCompress();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(sizeof kFixedManifest - 1, 311u);
  EXPECT_EQ(ReadFile("uncomp/META-INF/MANIFEST.MF"), kFixedManifest);
  struct stat status;
  ASSERT_EQ(stat("uncomp/META-INF/MANIFEST.MF", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(JarContent("jar/game.jar", "META-INF/MANIFEST.MF"), kFixedManifest);
}

TEST(CreateMeta, MakesTheFolderAndReplacesAnyOldContent) {
  TempWorkDir dir;
  ASSERT_EQ(CreateDir("uncomp"), 0);
  CreateMeta("uncomp/META-INF/MANIFEST.MF");
  EXPECT_EQ(ReadFile("uncomp/META-INF/MANIFEST.MF"), kFixedManifest);
  ASSERT_TRUE(WriteFile("uncomp/META-INF/OTHER.MF", std::string(1000, 'x')));
  CreateMeta("uncomp/META-INF/OTHER.MF");
  EXPECT_EQ(ReadFile("uncomp/META-INF/OTHER.MF"), kFixedManifest);
}

// A manifest cut short by a full disk must not be packed as if it were whole,
// nor a JAR written without one.
TEST(Compress, AManifestThatCannotBeWrittenWholeKeepsTheOldJar) {
  TempWorkDir dir;
  ASSERT_EQ(CreateDir("jar"), 0);
  ASSERT_TRUE(WriteJar("jar/game.jar", {{"0.lvl", "old level"}}));
  snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");
  if (!RunningAsRoot()) GTEST_SKIP() << "a tmpfs needs root";
  ScopedMount disk("uncomp", 16);
  ASSERT_TRUE(disk.ok());
  ASSERT_EQ(CreateDir("uncomp/META-INF"), 0);
  ASSERT_TRUE(WriteFile("uncomp/0.lvl", "edited level"));
  WriteFile("uncomp/filler", Noise(64 * 1024));  // fails once the disk is full
  const std::string before = ReadFile("jar/game.jar");
  Result result = RunCompress();
  EXPECT_EQ(result.status, -1);
  EXPECT_EQ(result.output,
            "[ WARN ] Could not read uncomp/META-INF/MANIFEST.MF: " + ErrorText(ENOENT) + "!\n");
  EXPECT_EQ(ReadFile("jar/game.jar"), before);
}

TEST(Compress, TheRebuiltJarKeepsThePermissionsOfTheOld) {
  for (mode_t mode : {0640u, 0604u, 0755u}) {
    TempWorkDir dir;
    MakeGame();
    ASSERT_EQ(chmod("jar/game.jar", mode), 0);
    EXPECT_EQ(Compress(), 0);
    struct stat status;
    ASSERT_EQ(stat("jar/game.jar", &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode);
    EXPECT_EQ(JarContent("jar/game.jar", "0.lvl"), "edited level");
  }
}

// Every failure that would leave the game incomplete keeps the old JAR: a
// file of uncomp/ that cannot be read or whose path is over the editor's
// bound (never cut into the name of some other file) fails the rebuild.
TEST(Compress, FailuresKeepTheOldJarByteForByte) {
  const std::string folder = std::string(150, 'f');
  const std::string tooLong =
      "Could not add uncomp/" + folder + "/" + std::string(43, 'b') + ": the path is too long!";
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    std::string output;
  };
  std::unique_ptr<ReadOnlyFolder> readOnly;
  const Case cases[] = {
      {"read-only jar folder",
       [&] {
         readOnly = std::make_unique<ReadOnlyFolder>("jar");
         ASSERT_TRUE(readOnly->ok());
       },
       "[ WARN ] Could not write \"jar/game.jar\": Failure to create temporary file: " +
           ReadOnlyReason() + "!\n"},
      {"uncomp cannot be listed",
       [] {
         ASSERT_EQ(system("rm -r uncomp"), 0);
         ASSERT_TRUE(WriteFile("uncomp", "not a folder"));
       },
       "[ WARN ] Could not read uncomp/META-INF/MANIFEST.MF: Not a directory!\n"
       "[ WARN ] Cannot open directory \"uncomp\": Not a directory!\n"},
      {"a file that cannot be read",
       [] { ASSERT_EQ(symlink("nowhere", "uncomp/broken.lvl"), 0); },
       "[ WARN ] Could not read uncomp/broken.lvl: " + ErrorText(ENOENT) + "!\n"},
      {"a path over the bound",
       [&] {
         ASSERT_EQ(CreateDir(("uncomp/" + folder).c_str()), 0);
         ASSERT_TRUE(WriteFile("uncomp/" + folder + "/" + std::string(42, 'a'), "fits: 200"));
         ASSERT_TRUE(WriteFile("uncomp/" + folder + "/" + std::string(43, 'b'), "201"));
       },
       "[ WARN ] " + tooLong.substr(0, 200) + "\n"},
  };
  for (const Case& c : cases) {
    TempWorkDir dir;
    MakeGame();
    std::string before = ReadFile("jar/game.jar");
    c.breakIt();
    Result result = RunCompress();
    readOnly.reset();
    EXPECT_EQ(result.status, -1) << c.what;
    EXPECT_EQ(result.output, c.output) << c.what;
    EXPECT_EQ(ReadFile("jar/game.jar"), before) << c.what;
    EXPECT_EQ(ListingOrder("jar"), std::vector<std::string>{"game.jar"}) << c.what;
    EXPECT_EQ(zip, nullptr) << c.what;
  }
}

// An archive that cannot even be started is reported with the JAR's path and
// the archive library's reason, and nothing is written; a new JAR that cannot
// take the old one's place is reported with the system's reason, and its
// temporary file goes.
TEST(Compress, AJarThatCannotBeCreatedOrPutInPlaceIsReported) {
  struct Case {
    const char* folder;  // made where a file belongs
    std::string start;   // of the one warning line
    std::vector<std::string> jarFolder;
  };
  const Case cases[] = {
      {"jar/game.jar.kelvora-part", "[ WARN ] Cannot create \"jar/game.jar\": ",
       {"game.jar", "game.jar.kelvora-part"}},
      {"jar/game.jar", std::string("[ WARN ] Could not write \"jar/game.jar\": ") + strerror(EISDIR),
       {"game.jar"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    TempWorkDir dir;
    MakeGame();
    ASSERT_EQ(unlink("jar/game.jar"), 0);
    ASSERT_TRUE(WriteJar("jar/game.jar", {{"0.lvl", "old level"}}));
    if (strcmp(c.folder, "jar/game.jar") == 0) {
      ASSERT_EQ(unlink("jar/game.jar"), 0);
    }
    ASSERT_EQ(CreateDir(c.folder), 0);
    Result result = RunCompress();
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.output.substr(0, c.start.size()), c.start) << result.output;
    EXPECT_EQ(result.output.substr(result.output.size() - 2), "!\n") << result.output;
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    std::vector<std::string> names = ListingOrder("jar");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.jarFolder);
    EXPECT_EQ(ListingOrder(c.folder), std::vector<std::string>{});
    EXPECT_EQ(zip, nullptr);
  }
}

TEST(Compress, AFullDiskKeepsTheOldJarByteForByte) {
  TempWorkDir dir;
  if (!RunningAsRoot()) GTEST_SKIP() << "a tmpfs needs root";
  ScopedMount disk("jar", 64);
  ASSERT_TRUE(disk.ok());
  MakeGame();
  ASSERT_TRUE(WriteFile("uncomp/big.bin", Noise(256 * 1024)));
  std::string before = ReadFile("jar/game.jar");
  Result result = RunCompress();
  EXPECT_EQ(result.status, -1);
  EXPECT_EQ(result.output,
            "[ WARN ] Could not write \"jar/game.jar\": Write error: " + ErrorText(ENOSPC) + "!\n");
  EXPECT_EQ(ReadFile("jar/game.jar"), before);
  EXPECT_EQ(ListingOrder("jar"), std::vector<std::string>{"game.jar"});
}

// The refusals of the archive itself: a name that is already taken.
TEST(Compress, EntriesTheArchiveRefusesAreReported) {
  TempWorkDir dir;
  ASSERT_TRUE(WriteFile("a.txt", "a"));
  int error = 0;
  zip = zip_open("new.jar", ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(zip, nullptr);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ZIPDir("res"), 0);
  EXPECT_EQ(ZIPDir("res"), -1);
  EXPECT_EQ(ZIPFile("a.txt", "a.txt"), 0);
  EXPECT_EQ(ZIPFile("a.txt", "a.txt"), -1);
  EXPECT_EQ(ZIPFile("missing.txt", "missing.txt"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ WARN ] Could not add res/: File already exists!\n"
            "[ WARN ] Could not add a.txt: File already exists!\n"
            "[ WARN ] Could not read missing.txt: " + ErrorText(ENOENT) + "!\n");
  zip_discard(zip);
  zip = nullptr;
}

// Another game put into jar/ (the same name, other entries) finds uncomp/
// moved aside whole, named in a warning, and unpacks afresh: the first game's
// 0.lvl no longer passes the build check, and the rebuild packs only the
// second game's files. With the same JAR, through a save and the next start,
// a file the user added to uncomp/ stays and is packed.
TEST(Compress, UncompHoldsOnlyTheFilesOfTheJarItWasUnpackedFrom) {
  TempWorkDir dir;
  ASSERT_EQ(CreateDir("jar"), 0);
  snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");
  ASSERT_TRUE(WriteJar("jar/game.jar", {{"res/a.png", "from the first"}, {"0.lvl", "first"}}));
  testing::internal::CaptureStdout();
  Decompress();
  ASSERT_TRUE(WriteFile("uncomp/res/added.png", "the user's"));
  EXPECT_EQ(Compress(), 0);
  Decompress();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(ReadFile("uncomp/res/added.png"), "the user's");
  EXPECT_EQ(Compress(), 0);
  EXPECT_EQ(JarContent("jar/game.jar", "res/added.png"), "the user's");

  const std::vector<JarEntry> second = {{"META-INF/", ""},
                                        {"META-INF/MANIFEST.MF", kGameManifest},
                                        {"1.lvl", std::string(3000, '\1')}};
  ASSERT_TRUE(WriteJar("jar/game.jar", second));
  testing::internal::CaptureStdout();
  Decompress();
  const std::string output = testing::internal::GetCapturedStdout();
  std::vector<std::string> aside;
  for (const std::string& name : ListingOrder(".")) {
    if (name.rfind("uncomp.old-", 0) == 0) aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(output, "[ WARN ] uncomp/ was not unpacked from jar/game.jar as it is now: moved it "
                    "whole to " + aside[0] + "/, and the JAR is unpacked afresh.\n");
  EXPECT_EQ(ReadFile(aside[0] + "/0.lvl"), "first");
  EXPECT_EQ(ReadFile(aside[0] + "/res/added.png"), "the user's");
  // The build check finds no 0.lvl.
  EXPECT_NE(access("uncomp/0.lvl", R_OK), 0);
  EXPECT_EQ(Compress(), 0);
  EXPECT_EQ(JarNames("jar/game.jar"),
            (std::vector<std::string>{"META-INF/", "META-INF/MANIFEST.MF", "1.lvl"}));
}

// After a save most of uncomp/ is what the old JAR holds: those files are
// copied over still compressed, the changed ones (one byte of the same size,
// or a new size) are compressed anew.
TEST(Compress, UnchangedFilesAreCopiedOverAndChangedOnesCompressedAnew) {
  TempWorkDir dir;
  MakeSavedGame();
  ASSERT_TRUE(WriteJar("fresh.jar", After()));
  const std::map<std::string, zip_stat_t> old = JarStats("jar/game.jar");
  const std::map<std::string, zip_stat_t> fresh = JarStats("fresh.jar");
  const char* const copied[] = {"F.class", "res/a.png"};
  const char* const anew[] = {"0.lvl", "1.lvl"};
  for (const char* name : copied) ASSERT_NE(old.at(name).comp_size, fresh.at(name).comp_size);
  for (const char* name : anew) ASSERT_NE(old.at(name).comp_size, fresh.at(name).comp_size);

  Result result = RunCompress();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(zip, nullptr);
  ExpectRebuiltFromUncomp();
  const std::map<std::string, zip_stat_t> rebuilt = JarStats("jar/game.jar");
  for (const char* name : copied) {
    EXPECT_EQ(rebuilt.at(name).comp_size, old.at(name).comp_size) << name;
    EXPECT_EQ(rebuilt.at(name).comp_method, old.at(name).comp_method) << name;
  }
  for (const char* name : anew) {
    EXPECT_EQ(rebuilt.at(name).comp_size, fresh.at(name).comp_size) << name;
    EXPECT_EQ(rebuilt.at(name).comp_method, ZIP_CM_DEFLATE) << name;
  }
}

// Without an old JAR to read, every file is compressed anew.
TEST(Compress, WithoutAReadableOldJarEverythingIsCompressedAnew) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;
  };
  const Case cases[] = {
      {"missing", [] { ASSERT_EQ(unlink("jar/game.jar"), 0); }},
      {"not an archive", [] { ASSERT_TRUE(WriteFile("jar/game.jar", "not an archive")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempWorkDir dir;
    MakeSavedGame();
    ASSERT_TRUE(WriteJar("fresh.jar", After()));
    c.breakIt();
    Result result = RunCompress();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    ExpectRebuiltFromUncomp();
    const std::map<std::string, zip_stat_t> fresh = JarStats("fresh.jar");
    const std::map<std::string, zip_stat_t> rebuilt = JarStats("jar/game.jar");
    for (const JarEntry& entry : After()) {
      if (entry.name.back() == '/') continue;
      EXPECT_EQ(rebuilt.at(entry.name).comp_size, fresh.at(entry.name).comp_size) << entry.name;
    }
  }
}

namespace {

// An entry's bytes as they lie in the archive (still compressed) and its
// checksum; "<missing>" when it cannot be read.
std::string RawEntry(const char* path, const char* name, uint32_t* crc) {
  int error = 0;
  zip_t* archive = zip_open(path, ZIP_RDONLY, &error);
  if (archive == nullptr) return "<missing>";
  std::string bytes = "<missing>";
  zip_stat_t stat;
  zip_file_t* file = nullptr;
  if (zip_stat(archive, name, 0, &stat) == 0 &&
      (file = zip_fopen(archive, name, ZIP_FL_COMPRESSED)) != nullptr) {
    bytes.assign(stat.comp_size, '\0');
    if (zip_fread(file, bytes.data(), stat.comp_size) != static_cast<zip_int64_t>(stat.comp_size)) {
      bytes = "<missing>";
    }
    *crc = stat.crc;
    zip_fclose(file);
  }
  zip_discard(archive);
  return bytes;
}

}  // namespace

// Entries that never reached uncomp/ at start (two damaged, one deflated and
// one stored; one whose name would leave uncomp/) go into every rebuild as
// they lie in the old JAR: the deflated one still compressed, with its
// checksum; the stored one with its bytes (the archive library writes a
// stored entry's checksum from its bytes). A stale file of uncomp/ under a
// damaged one's name does not take its place.
TEST(Compress, EntriesThatDidNotUnpackAreCopiedOverWhole) {
  TempWorkDir dir;
  ASSERT_EQ(CreateDir("jar"), 0);
  snprintf(sPathFile, sizeof sPathFile, "jar/game.jar");
  int error = 0;
  zip_t* archive = zip_open("jar/game.jar", ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  const struct {
    JarEntry entry;
    zip_int32_t method;
  } entries[] = {
      {{"res/deflated.txt", Words(2000, 5)}, ZIP_CM_DEFLATE},
      {{"res/data.bin", "game data that will be damaged in the archive"}, ZIP_CM_STORE},
      {{"0.lvl", Words(300, 1)}, ZIP_CM_DEFLATE},
      {{"../outside.txt", "refused"}, ZIP_CM_DEFLATE}};
  for (const auto& e : entries) {
    zip_source_t* source = zip_source_buffer(archive, e.entry.bytes.data(), e.entry.bytes.size(), 0);
    zip_int64_t index = zip_file_add(archive, e.entry.name.c_str(), source, 0);
    ASSERT_GE(index, 0);
    ASSERT_EQ(zip_set_file_compression(archive, index, e.method, 0), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
  // The first entry's data follows its local header at the start of the file.
  const size_t deflatedSize = JarStats("jar/game.jar").at("res/deflated.txt").comp_size;
  std::string bytes = ReadFile("jar/game.jar");
  const size_t data = 30 + static_cast<unsigned char>(bytes[26]) +
                      256 * static_cast<unsigned char>(bytes[27]) +
                      static_cast<unsigned char>(bytes[28]) + 256 * static_cast<unsigned char>(bytes[29]);
  bytes[data + deflatedSize / 2] ^= 0x55;
  const size_t at = bytes.find("damaged");
  ASSERT_NE(at, std::string::npos);
  bytes[at] = 'D';
  ASSERT_TRUE(WriteFile("jar/game.jar", bytes));
  ASSERT_EQ(CreateDir("uncomp"), 0);
  ASSERT_EQ(CreateDir("uncomp/res"), 0);
  ASSERT_TRUE(WriteFile("uncomp/res/data.bin", "stale, from an earlier game"));

  testing::internal::CaptureStdout();
  Decompress();
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_NE(log.find("Could not unpack \"res/data.bin\""), std::string::npos) << log;
  ASSERT_NE(log.find("Could not unpack \"res/deflated.txt\""), std::string::npos) << log;
  ASSERT_EQ(ReadFile("uncomp/res/data.bin"), "stale, from an earlier game");

  const char* const names[] = {"res/deflated.txt", "res/data.bin", "../outside.txt"};
  std::map<std::string, std::string> raw;
  std::map<std::string, uint32_t> crc;
  for (const char* name : names) {
    raw[name] = RawEntry("jar/game.jar", name, &crc[name]);
    ASSERT_NE(raw[name], "<missing>") << name;
  }
  for (int save = 1; save <= 2; save++) {
    SCOPED_TRACE(save);
    Result result = RunCompress();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    for (const char* name : names) {
      uint32_t rebuiltCrc = 0;
      EXPECT_EQ(RawEntry("jar/game.jar", name, &rebuiltCrc), raw[name]) << name;
      if (strcmp(name, "res/data.bin") != 0) {
        EXPECT_EQ(rebuiltCrc, crc[name]) << name;
      }
    }
    EXPECT_EQ(JarStats("jar/game.jar").at("res/data.bin").comp_method, ZIP_CM_STORE);
    EXPECT_EQ(JarContent("jar/game.jar", "0.lvl"), entries[2].entry.bytes);
  }
  sUnpackFailed.clear();
}

#ifdef _WIN32
namespace {

constexpr char kHeldOpen[] = "the file is open in another program; close it there and try again";

// The JAR held open by another program that shares nothing, as an archive
// tool may hold it.
HANDLE HoldJar() {
  return CreateFileW(L"jar\\game.jar", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

std::string askedReason;

}  // namespace

// A save of a JAR that another program holds open keeps it as it was and
// says why at each step that meets it: the original copy (in the question
// whether to go on without one), the backup and the rename of the new JAR
// over it. Once the other program lets go, the same save goes through.
TEST(HeldJar, ASaveSaysTheJarIsOpenInAnotherProgramAndKeepsIt) {
  TempWorkDir dir;
  MakeGame();
  const std::string before = ReadFile("jar/game.jar");
  HANDLE held = HoldJar();
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  AskChangeWithoutOriginal = [](const char* reason) {
    askedReason = reason;
    return true;
  };
  testing::internal::CaptureStdout();
  const int backedUp = CreateBAK();
  const int status = Compress();
  const std::string output = testing::internal::GetCapturedStdout();
  AskChangeWithoutOriginal = nullptr;
  CloseHandle(held);
  EXPECT_EQ(backedUp, 0);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(askedReason, kHeldOpen);
  for (const std::string& line :
       {std::string("Could not keep the original of jar/game.jar: ") + kHeldOpen + "!\n",
        std::string("Could not write jar/backup.bak: ") + kHeldOpen + "!\n",
        std::string("Could not write \"jar/game.jar\": ") + kHeldOpen + "!\n"}) {
    EXPECT_NE(output.find(line), std::string::npos) << line << output;
  }
  EXPECT_EQ(ReadFile("jar/game.jar"), before);
  EXPECT_EQ(RunCompress().status, 0);
  EXPECT_EQ(JarContent("jar/game.jar", "0.lvl"), "edited level");
}

using HeldJarDeathTest = testing::Test;

// At the start a JAR held open by another program ends the program with
// the reason, before anything is unpacked.
TEST_F(HeldJarDeathTest, TheStartSaysTheJarIsOpenInAnotherProgram) {
  TempWorkDir dir;
  MakeGame();
  HANDLE held = HoldJar();
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EXIT((dup2(2, 1), SetPathFile()), testing::ExitedWithCode(1),
              std::string("\\[FAILED\\] jar/game.jar: ") + kHeldOpen + "!");
  CloseHandle(held);
}
#endif
