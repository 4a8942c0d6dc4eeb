// kelvora --export and --import, the built program run on the sample game
// with no display: what each writes, what it prints, and its status (0 done,
// 1 a level the check refuses, 2 the work could not be done).
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "jarwriter.h"
#include "level/reader.h"
#include "level/tables.h"
#include "level/text_form.h"
#include "sample.h"
#include "session/open_levels.h"
#include "support/package_child.h"
#include "support/package_jar.h"
#include "support/testenv.h"

namespace {

// The built editor with the arguments in the working folder, with no
// display for a window to open on.
ChildRun Kelvora(const std::string& args) {
  return RunCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + KELVORA_BINARY_DIR +
                    "/kelvora " + args + " 2>&1");
}

bool Exists(const char* path) {
  struct stat info;
  return stat(path, &info) == 0;
}

// The sample game in jar/game.jar and the editor's assets, in a fresh folder.
class LevelCommands : public testing::Test {
 protected:
  void SetUp() override {
    LinkAssets();
    ASSERT_EQ(mkdir("jar", 0755), 0);
    ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
    jar_ = ReadFile("jar/game.jar");
  }
  // Sample level n's text with a change made to its tables.
  static std::string TextOf(int level, const std::function<void(Level&)>& change = [](Level&) {}) {
    FillSampleLevel(level);
    change(ShownLevel());
    return LevelText(ShownLevel());
  }
  TempWorkDir dir_;
  std::string jar_;
};

// The size of a PNG file's picture; 0 by 0 when it cannot be read.
SDL_Point PictureSize(const char* path) {
  SDL_Surface* picture = IMG_Load(path);
  if (picture == nullptr) return {0, 0};
  const SDL_Point size = {picture->w, picture->h};
  SDL_FreeSurface(picture);
  return size;
}

TEST_F(LevelCommands, ExportWritesTheTextAndThePicture) {
  ChildRun run = Kelvora("--export=level.json --level=2");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "Level 2 written to level.json.\n");
  EXPECT_EQ(ReadFile("level.json"), TextOf(2));
  // Sample level 3 is 64 by 20 cells, level 1 3 by 2.
  run = Kelvora("--export=level.png --level=3");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(PictureSize("level.png").x, 64 * 16);
  EXPECT_EQ(PictureSize("level.png").y, 20 * 24);
  run = Kelvora("--export=zoomed.png --level=1 --zoom");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(PictureSize("zoomed.png").x, 3 * 32);
  EXPECT_EQ(PictureSize("zoomed.png").y, 2 * 48);
  // An export changes nothing of the game.
  EXPECT_EQ(ReadFile("jar/game.jar"), jar_);
  EXPECT_FALSE(Exists("jar/backup.bak"));
}

TEST_F(LevelCommands, ExportToAFolderWritesEveryLevel) {
  const ChildRun run = Kelvora("--export=levels/");
  EXPECT_EQ(run.status, 0);
  std::string said;
  for (int n = 0; n < kSampleLevels; n++) {
    const std::string name = "levels/level-" + std::to_string(n);
    said += "Level " + std::to_string(n) + " written to " + name + ".json.\n";
    said += "Level " + std::to_string(n) + " written to " + name + ".png.\n";
    EXPECT_EQ(ReadFile(name + ".json"), TextOf(n)) << n;
    FillSampleLevel(n);
    EXPECT_EQ(PictureSize((name + ".png").c_str()).x, static_cast<int>(ShownLevel().ulWidth) * 16) << n;
  }
  EXPECT_EQ(run.output, said);
}

TEST_F(LevelCommands, HandEditedTextGoesIntoTheJar) {
  // One cell, one guard's X and a text line changed by hand.
  const std::string edited = TextOf(2, [](Level& level) {
    level.ulBack[1][1] = 9;
    level.ulGuardX[1] = 48;
    strcpy(level.arTextLine[1], "Towers everywhere");
  });
  ASSERT_TRUE(WriteFile("edit.json", edited));
  const ChildRun run = Kelvora("--import=edit.json --level=2");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "Level 2 imported from edit.json and saved into jar/game.jar.\n");
  const std::string entry = JarContent("jar/game.jar", "2.lvl");
  EXPECT_EQ(entry, LevelFileBytes());
  LevelPointer read = NewLevel();
  ASSERT_EQ(LevelReadBytes(*read, reinterpret_cast<const unsigned char*>(entry.data()), entry.size(), "2.lvl"), 0);
  EXPECT_EQ(read->ulBack[1][1], 9u);
  EXPECT_EQ(read->ulGuardX[1], 48u);
  EXPECT_STREQ(read->arTextLine[1], "Towers everywhere");
  // Saved as a save saves: the backup, the original kept, uncomp/ after the JAR.
  EXPECT_EQ(ReadFile("jar/backup.bak"), jar_);
  EXPECT_EQ(ReadFile("jar/game.jar.original.bak"), jar_);
  EXPECT_EQ(ReadFile("uncomp/2.lvl"), entry);
  // The other levels are as they were.
  EXPECT_EQ(JarContent("jar/game.jar", "3.lvl"), SampleLevelBytes(3));
}

TEST_F(LevelCommands, TextThatIsTheLevelWritesNothing) {
  ASSERT_TRUE(WriteFile("same.json", TextOf(4)));
  const ChildRun run = Kelvora("--import=same.json --level=4");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "Level 4 already is what same.json describes: nothing written.\n");
  EXPECT_EQ(ReadFile("jar/game.jar"), jar_);
  EXPECT_FALSE(Exists("jar/backup.bak"));
}

// The [ WARN ] lines of an output.
std::string Warnings(const std::string& output) {
  std::string lines;
  size_t at = 0;
  while ((at = output.find("[ WARN ]", at)) != std::string::npos) {
    const size_t end = output.find('\n', at);
    lines += output.substr(at, end + 1 - at);
    at = end;
  }
  return lines;
}

TEST_F(LevelCommands, ImportRefusesWhatTheCheckBarsWithTheCheckLines) {
  const auto spoil = [](Level& level) {
    level.ulGuardX[1] = 5000;     // outside the level
    level.ulRaiseGate[1] = 9;     // no such gate
    level.ulGuardDir[2] = 7;      // beyond what the object editor allows
    level.arTextLine[1][0] = '%';  // a character the text editor refuses: listed only
  };
  ASSERT_TRUE(WriteFile("spoilt.json", TextOf(2, spoil)));
  const ChildRun run = Kelvora("--import=spoilt.json --level=2");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Level 2 not imported: spoilt.json has problems the game may trip over.\n"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(ReadFile("jar/game.jar"), jar_);
  const std::string warnings = Warnings(run.output);
  EXPECT_NE(warnings.find("guard 1 at 5000"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("text line 1"), std::string::npos) << warnings;
  // --check of a game whose level 2 is the spoilt one says the same lines.
  TempWorkDir other;
  std::vector<JarEntry> entries = {
      {"META-INF/", ""}, {"META-INF/MANIFEST.MF", SampleManifest()}, {"F.class", SampleClassFile()}};
  for (int n = 0; n < kSampleLevels; n++) {
    FillSampleLevel(n);
    if (n == 2) spoil(ShownLevel());
    entries.push_back({std::to_string(n) + ".lvl", LevelFileBytes()});
  }
  ASSERT_EQ(mkdir("jar", 0755), 0);
  ASSERT_TRUE(WriteJar("jar/game.jar", entries));
  EXPECT_EQ(Warnings(Kelvora("--check").output), warnings);
}

TEST_F(LevelCommands, ImportOfProblemsThatDoNotBarListsThemAndImports) {
  ASSERT_TRUE(WriteFile("text.json", TextOf(2, [](Level& level) { level.arTextLine[1][0] = '%'; })));
  const ChildRun run = Kelvora("--import=text.json --level=2");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output,
            "[ WARN ] Level 2: text line 1 holds '%', which the text editor refuses.\n"
            "Level 2 imported from text.json and saved into jar/game.jar.\n");
  EXPECT_EQ(JarContent("jar/game.jar", "2.lvl"), LevelFileBytes());
}

TEST(LevelCommandStatus, WhatCannotBeDoneEndsWithStatusTwo) {
  struct Case {
    const char* args;
    bool jar;
    std::string output;
  };
  const std::string missing = ErrorText(ENOENT);
  const Case cases[] = {
      {"--export=level.json", false, "[FAILED] Could not find a JAR file in jar/!\n"},
      {"--import=level.json", false, "[FAILED] Could not find a JAR file in jar/!\n"},
      {"--export=level.txt", true,
       "[FAILED] --export=level.txt: the file ends in neither .json (text) nor .png (picture), nor is it a "
       "folder ending in /!\n"},
      {"--export=missing/level.json", true, "[FAILED] Could not write \"missing/level.json\": " + missing + "!\n"},
      {"--export=missing/level.png", true, "[FAILED] Could not write \"missing/level.png\": "},
      {"--import=none.json", true, "[FAILED] Could not open \"none.json\": " + missing + "!\n"},
      {"--import=bad.json", true, "[FAILED] bad.json: line 1, column 2: not valid JSON"},
      {"--import=short.json --level=1", true, "[FAILED] short.json: back row 1 has 2 cells; the level is 3 wide\n"},
      {"--import=", true, "[FAILED] --import=FILE takes a file name of 1 to 200 characters!\n"},
      {"--import=short.json --level=7", true, "[FAILED] --level=NR takes a level from 0 to 6!\n"},
      {"--export=level.json --level=-1", true, "[FAILED] --level=NR takes a level from 0 to 6!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    TempWorkDir dir;
    LinkAssets();
    ASSERT_EQ(mkdir("jar", 0755), 0);
    if (c.jar) {
      ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
    }
    ASSERT_TRUE(WriteFile("bad.json", "{,"));
    FillSampleLevel(1);
    std::string shortRow = LevelText(ShownLevel());
    shortRow.replace(shortRow.find("[20, 4, 20]"), 11, "[20, 4]");
    ASSERT_TRUE(WriteFile("short.json", shortRow));
    const ChildRun run = Kelvora(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output.substr(0, c.output.size()), c.output);
  }
}

}  // namespace
