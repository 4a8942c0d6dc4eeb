// kelvora --check, the built program run on a game package with no display:
// one console line per problem of every level, a summary, status 1 when any
// level has a problem, 0 on the sample, 2 when levels could not be checked,
// and no window.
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
#include "session/open_levels.h"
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

// A level file the JAR lacks is not checked, the rest are: status 2, as when
// no level could be checked at all (no JAR, or one that cannot be opened).
TEST(CheckCommand, LevelsThatCouldNotBeCheckedEndWithStatusTwo) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string line;  // a line of the output
  };
  const Case cases[] = {
      {"a level file missing",
       [] {
         std::vector<JarEntry> entries = {{"META-INF/", ""},
                                          {"META-INF/MANIFEST.MF", SampleManifest()},
                                          {"F.class", SampleClassFile()}};
         for (int level = 0; level < kSampleLevels; level++) {
           if (level != 4) entries.push_back({std::to_string(level) + ".lvl", SampleLevelBytes(level)});
         }
         ASSERT_EQ(mkdir("jar", 0755), 0);
         ASSERT_TRUE(WriteJar("jar/game.jar", entries));
       },
       "[FAILED] Level 4: Could not open \"uncomp/4.lvl\": " + std::string(strerror(ENOENT)) +
           "!\n"
           "Checked 6 of 7 levels: no problems found; level 4 could not be read.\n"},
      {"no JAR", [] { ASSERT_EQ(mkdir("jar", 0755), 0); }, "[FAILED] Could not find a JAR file in jar/!\n"},
      {"a JAR that is no archive",
       [] {
         ASSERT_EQ(mkdir("jar", 0755), 0);
         ASSERT_TRUE(WriteFile("jar/game.jar", "not an archive"));
       },
       "[FAILED] Cannot open \"jar/game.jar\": Not a zip archive!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempWorkDir dir;
    c.make();
    const ChildRun run = CheckCommand();
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
  }
}

// A level whose list counts more than its table holds is read and refused:
// a problem of that level, counted with the others.
TEST(CheckCommand, ARefusedLevelIsAProblem) {
  TempWorkDir dir;
  std::vector<JarEntry> entries = {{"META-INF/", ""},
                                   {"META-INF/MANIFEST.MF", SampleManifest()},
                                   {"F.class", SampleClassFile()}};
  for (int level = 0; level < kSampleLevels; level++) {
    // A 1 by 1 level whose first list, the unknown records, counts 65535.
    const std::string bytes = level == 4 ? std::string("\x01\x01\x00\xff\xff", 5) : SampleLevelBytes(level);
    entries.push_back({std::to_string(level) + ".lvl", bytes});
  }
  ASSERT_EQ(mkdir("jar", 0755), 0);
  ASSERT_TRUE(WriteJar("jar/game.jar", entries));
  const ChildRun run = CheckCommand();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output,
            "[FAILED] Level 4: Cannot load \"uncomp/4.lvl\": 65535 unknown records do not fit (at most 101)!\n"
            "Checked 7 levels: 1 problem in level 4.\n");
}

}  // namespace
