// The sample game package and its levels: what the other tests and the
// end-to-end runs rely on.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <zip.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "level/level.h"
#include "sample.h"
#include "session/open_levels.h"
#include "support/package_jar.h"
#include "support/testenv.h"

namespace {

// Checks the sample game package and its seven levels, from the archive's bytes up to the level
// lists in memory. The package tests write a JAR into a temporary working folder, read it back
// with libzip as a list of names and contents, and compare that by position or by name. The level
// tests skip the archive: they fill the level that ShownLevel() returns and inspect its counts,
// positions and text there, so a fill has to come before the reads that depend on it.
struct Entry {
  std::string name;
  std::string bytes;
};

// Entries keep the archive's order, which lets a test index them by position. An archive that
// cannot be opened gives an empty list.
std::vector<Entry> ReadJar(const std::string& path) {
  std::vector<Entry> entries;
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); i++) {
    zip_stat_t info;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &info);
    // Sized to the unpacked length up front because zip_fread writes straight into the string; an
    // entry that cannot be opened keeps its zero bytes.
    Entry entry{info.name, std::string(info.size, '\0')};
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (file != nullptr) {
      zip_fread(file, entry.bytes.data(), info.size);
      zip_fclose(file);
    }
    entries.push_back(entry);
  }
  zip_close(archive);
  return entries;
}

std::vector<std::string> Names(const std::vector<Entry>& entries) {
  std::vector<std::string> names;
  for (const Entry& entry : entries) names.push_back(entry.name);
  return names;
}

TEST(SamplePackage, EntriesAndTheirContent) {
  TempWorkDir dir;
  ASSERT_TRUE(WriteSampleJar("game.jar"));
  std::vector<Entry> entries = ReadJar("game.jar");
  EXPECT_EQ(Names(entries), (std::vector<std::string>{"META-INF/", "META-INF/MANIFEST.MF", "popicon.png", "F.class",
                                                      "0.lvl", "1.lvl", "2.lvl", "3.lvl", "4.lvl", "5.lvl", "6.lvl",
                                                      "res/", "res/readme.txt"}));
  // Stops the test here on a wrong count, since the code below indexes up to entries[12].
  ASSERT_EQ(entries.size(), 13u);
  EXPECT_EQ(entries[1].bytes, kFixedManifest);
  EXPECT_EQ(entries[1].bytes.size(), 311u);

  const std::string& game = entries[3].bytes;
  // The highest offset read below is 23290, so 23291 bytes are the least that keeps the indexing
  // in range.
  ASSERT_GE(game.size(), 23291u);
  EXPECT_EQ(game.substr(0, 4), "\xCA\xFE\xBA\xBE");
  EXPECT_EQ(game[20182], 3);
  EXPECT_EQ(game[23290], 4);
  EXPECT_EQ(game[23270], 3);

  // The final 1 makes SDL_image close the stream itself, also on failure. The stream only borrows
  // the entry's bytes, so entries must outlive the load.
  SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(entries[2].bytes.data(), static_cast<int>(entries[2].bytes.size())), 1);
  ASSERT_NE(icon, nullptr) << IMG_GetError();
  EXPECT_EQ(icon->w, 16);
  EXPECT_EQ(icon->h, 16);
  SDL_FreeSurface(icon);

  EXPECT_FALSE(entries[12].bytes.empty());
  for (int level = 0; level < kSampleLevels; level++) {
    // Level n is entry 4 + n, so 6.lvl is entry 10. Comparing inside EXPECT_TRUE keeps binary data
    // out of a failure message.
    EXPECT_TRUE(entries[4 + level].bytes == SampleLevelBytes(level)) << level;
  }
}

TEST(SamplePackage, SameBytesEveryTimeAndFromTheProgram) {
  TempWorkDir dir;
  ASSERT_TRUE(WriteSampleJar("a.jar"));
  ASSERT_TRUE(WriteSampleJar("b.jar"));
  EXPECT_TRUE(ReadFile("a.jar") == ReadFile("b.jar"));
  std::string program = std::string(KELVORA_BINARY_DIR) + "/tools/kelvora_samplegen";
  int status = system((program + " c.jar").c_str());
  // system() returns a wait status, not an exit code; WEXITSTATUS means something only after a
  // normal exit.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(ReadFile("c.jar") == ReadFile("a.jar"));
  // Without an output path the program must end with status 2.
  status = system((program + " 2>/dev/null").c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(SamplePackage, WithoutTheStartLevel) {
  TempWorkDir dir;
  ASSERT_TRUE(WriteSampleJarWithoutStartLevel("other.jar"));
  std::vector<std::string> names = Names(ReadJar("other.jar"));
  std::set<std::string> set(names.begin(), names.end());
  EXPECT_EQ(set.count("0.lvl"), 0u);
  // These also prove the archive was read: an empty list would pass the check for the absent
  // 0.lvl.
  for (const char* kept : {"META-INF/MANIFEST.MF", "F.class", "1.lvl", "6.lvl", "res/readme.txt"}) {
    EXPECT_EQ(set.count(kept), 1u) << kept;
  }
}

TEST(SampleLevels, EveryLevelHoldsEveryKind) {
  std::set<std::pair<uint32_t, uint32_t>> sizes;
  for (int level = 0; level < kSampleLevels; level++) {
    SCOPED_TRACE(level);
    FillSampleLevel(level);
    sizes.insert({ShownLevel().ulWidth, ShownLevel().ulHeight});
    std::set<uint32_t> kinds;
    for (uint32_t i = 1; i <= ShownLevel().ulNrFront; i++) {
      ASSERT_LT(ShownLevel().ulFrontType[i], ShownLevel().ulFrontTypes);
      // ulFrontType holds an index from 0 while ulFrontTypeNr is filled from slot 1, hence the +
      // 1: index 0 reads slot 1.
      kinds.insert(ShownLevel().ulFrontTypeNr[ShownLevel().ulFrontType[i] + 1]);
    }
    EXPECT_EQ(kinds, (std::set<uint32_t>{48, 49, 50, 51, 52, 53, 54}));
    for (uint32_t count : {ShownLevel().ulNrUnknown, ShownLevel().ulNrChompers, ShownLevel().ulNrSpikes, ShownLevel().ulNrGates, ShownLevel().ulNrRaise, ShownLevel().ulNrGuards, ShownLevel().ulNrPotions,
                           ShownLevel().ulNrLoose}) {
      EXPECT_GT(count, 0u);
    }
    // Gate references count from 0, so with one gate only 0 is valid.
    for (uint32_t i = 1; i <= ShownLevel().ulNrRaise; i++) EXPECT_LT(ShownLevel().ulRaiseGate[i], ShownLevel().ulNrGates);
    // A cell is 16 by 24 map pixels: a level of 3 by 2 cells spans 48 by 48, and 47 is the last
    // position inside.
    const uint32_t right = ShownLevel().ulWidth * 16, bottom = ShownLevel().ulHeight * 24;
    auto inside = [&](uint32_t x, uint32_t y) { return x < right && y < bottom; };
    EXPECT_TRUE(inside(ShownLevel().ulPrinceX, ShownLevel().ulPrinceY));
    for (uint32_t i = 1; i <= ShownLevel().ulNrFront; i++) EXPECT_TRUE(inside(ShownLevel().ulFrontX[i], ShownLevel().ulFrontY[i]));
    for (uint32_t i = 1; i <= ShownLevel().ulNrGuards; i++) EXPECT_TRUE(inside(ShownLevel().ulGuardX[i], ShownLevel().ulGuardY[i]));
    for (uint32_t row = 1; row <= ShownLevel().ulHeight; row++) {
      for (uint32_t column = 1; column <= ShownLevel().ulWidth; column++) ASSERT_LE(ShownLevel().ulBack[row][column], 0x37u);
    }
    // A few text lines, then empty rows.
    int lines = 0;
    while (lines < 12 && ShownLevel().arTextLine[lines + 1][0] != '\0') lines++;
    EXPECT_GE(lines, 1);
    for (int row = lines + 1; row <= 12; row++) EXPECT_STREQ(ShownLevel().arTextLine[row], "");
  }
  // The set merges equal sizes, so this holds only if no two levels share one.
  EXPECT_EQ(sizes.size(), static_cast<size_t>(kSampleLevels));
  EXPECT_EQ(sizes.count({255, 60}), 1u);
  EXPECT_EQ(sizes.count({3, 2}), 1u);
}

TEST(SampleLevels, StartLevelContent) {
  FillSampleLevel(0);
  EXPECT_EQ(ShownLevel().ulNrPotions, 1u);
  EXPECT_EQ(ShownLevel().ulNrSpikes, 1u);
  EXPECT_EQ(ShownLevel().ulNrGates, 1u);
  EXPECT_GE(ShownLevel().ulNrFront, 2u);
  EXPECT_GE(ShownLevel().ulNrGuards, 2u);
  EXPECT_GE(ShownLevel().ulNrChompers, 2u);
  // The prince stands in the middle third of the map both ways.
  EXPECT_GT(ShownLevel().ulPrinceX, ShownLevel().ulWidth * 16 / 3);
  EXPECT_LT(ShownLevel().ulPrinceX, ShownLevel().ulWidth * 16 * 2 / 3);
  EXPECT_GT(ShownLevel().ulPrinceY, ShownLevel().ulHeight * 24 / 3);
  EXPECT_LT(ShownLevel().ulPrinceY, ShownLevel().ulHeight * 24 * 2 / 3);
}

TEST(SampleLevels, CapacityFillsEveryList) {
  FillLevelToCapacity();
  for (uint32_t count : {ShownLevel().ulNrFront, ShownLevel().ulNrChompers, ShownLevel().ulNrSpikes, ShownLevel().ulNrGates, ShownLevel().ulNrRaise, ShownLevel().ulNrGuards, ShownLevel().ulNrPotions,
                         ShownLevel().ulNrLoose}) {
    EXPECT_EQ(count, 1001u);
  }
  // These two stop at 101, unlike the lists above.
  EXPECT_EQ(ShownLevel().ulNrUnknown, 101u);
  EXPECT_EQ(ShownLevel().ulFrontTypes, 101u);
}

}  // namespace
