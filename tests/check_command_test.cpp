// kelvora --check, the built program run on a game package with no display:
// one console line per problem of every level, a summary, status 1 when any
// level has a problem and 0 on the sample, and no window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "jarwriter.h"
#include "level/level.h"
#include "sample.h"
#include "support/package_child.h"
#include "support/testenv.h"

namespace {


// The built editor with --check in the working folder, with no display for
// a window to open on.
ChildRun CheckCommand() {
  return RunCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + KELVORA_BINARY_DIR +
                    "/kelvora --check 2>&1");
}

// The sample package with levels spoiled as given (level number, change).
void WriteGame(const std::vector<std::pair<int, std::function<void()>>>& spoilt) {
  std::vector<JarEntry> entries = {{"META-INF/", ""},
                                   {"META-INF/MANIFEST.MF", SampleManifest()},
                                   {"F.class", SampleClassFile()}};
  for (int level = 0; level < kSampleLevels; level++) {
    FillSampleLevel(level);
    for (const auto& change : spoilt) {
      if (change.first == level) change.second();
    }
    entries.push_back({std::to_string(level) + ".lvl", LevelFileBytes()});
  }
  ASSERT_EQ(mkdir("jar", 0755), 0);
  ASSERT_TRUE(WriteJar("jar/game.jar", entries));
}

TEST(CheckCommand, ListsEveryProblemAndEndsWithStatusOne) {
  TempWorkDir dir;
  WriteGame({{2, [] { ShownLevel().ulRaiseGate[1] = 5; }},
             {5, [] { ShownLevel().ulGuardDir[1] = 7; }},
             {5, [] { snprintf(ShownLevel().arTextLine[1], kTextLineSize, "%s", "Ten percent"); ShownLevel().arTextLine[1][3] = '%'; }}});
  // The sample's level 2 has its first raise button at (15, 0) and 3 gates;
  // level 5 its first guard at (0, 18).
  const std::string raise = "raise button 1 at 15, 0 opens gate 5; the level has 3 gates.";
  const std::string guard = "guard 1 at 0, 18 has direction 7; the object editor allows 0 to 1.";
  const ChildRun run = CheckCommand();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "[ WARN ] Level 2: " + raise + "\n" +
                            "[ WARN ] Level 5: " + guard + "\n" +
                            "[ WARN ] Level 5: text line 1 holds '%', which the text editor refuses.\n"
                            "Checked 7 levels: 3 problems in levels 2 and 5.\n");
}

TEST(CheckCommand, SampleHasNoProblems) {
  TempWorkDir dir;
  ASSERT_EQ(mkdir("jar", 0755), 0);
  ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
  const ChildRun run = CheckCommand();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "Checked 7 levels: no problems found.\n");
}

TEST(CheckCommand, UnreadableLevelCountsAsAProblem) {
  TempWorkDir dir;
  WriteGame({});
  // The chain unpacks the JAR first; a level file the JAR lacks stays away.
  std::vector<JarEntry> entries = {{"META-INF/", ""},
                                   {"META-INF/MANIFEST.MF", SampleManifest()},
                                   {"F.class", SampleClassFile()}};
  for (int level = 0; level < kSampleLevels; level++) {
    if (level != 4) entries.push_back({std::to_string(level) + ".lvl", SampleLevelBytes(level)});
  }
  ASSERT_TRUE(WriteJar("jar/game.jar", entries));
  const ChildRun run = CheckCommand();
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("[FAILED] Level 4: Could not open \"uncomp/4.lvl\": " + std::string(strerror(ENOENT))),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Checked 7 levels: 1 problem in level 4.\n"), std::string::npos) << run.output;
}

}  // namespace
