// Finding the JAR and the start-up chain up to the build check: what the
// program says and how it ends for each way the game package can be wrong.
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

#include <functional>
#include <string>

#include "package/package.h"
#include "support/mounts.h"
#include "support/package_child.h"
#include "support/package_jar.h"
#include "support/testenv.h"
#include "jarwriter.h"

namespace {

// The path is relative, so a TempWorkDir must exist first. A failed ASSERT returns only from this
// helper, and the calling test goes on.
void MakeJarFolder() { ASSERT_EQ(CreateDir("jar"), 0); }

void WriteGameJar(const std::vector<JarEntry>& entries) {
  MakeJarFolder();
  ASSERT_TRUE(WriteJar("jar/game.jar", entries));
}

}  // namespace

// The extension is read from the last dot, ignoring case, and stops after three characters:
// "game.jarx" gives "jar" and qualifies, while "game.jar.bak" gives "bak" and does not. Nothing is
// needed before the dot, so ".jar" counts.
TEST(JarName, OnlyTheThreeCharactersAfterTheLastDotCount) {
  struct Case {
    const char* name;
    int qualifies;
  };
  const Case cases[] = {
      {"game.jar", 1},   {"GAME.JAR", 1},  {"game.JaR", 1}, {"game.jarx", 1},
      {".jar", 1},       {"a.b.jar", 1},   {"game.jar.bak", 0}, {"backup.bak", 0},
      {"jar", 0},        {"game.ja", 0},   {"game.", 0},    {"gamejar", 0},
      {"game.jr", 0},    {"game.zip", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IsJarName(c.name), c.qualifies) << c.name;
}

TEST(SetPathFile, SkipsTheBackupAndTakesTheJar) {
  TempWorkDir dir;
  MakeJarFolder();
  ASSERT_TRUE(WriteFile("jar/backup.bak", "old"));
  ASSERT_TRUE(WriteFile("jar/game.JAR", "new"));
  // iJAR is a global that an earlier test may have left at 1. Clearing it makes the check at the
  // end prove that this call set it.
  iJAR = 0;
  // The "[ INFO ]" line is expected with iDebug on. The whole output is compared, so passing over
  // backup.bak must be silent.
  iDebug = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(SetPathFile(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ INFO ] Found JAR file \"game.JAR\".\n");
  iDebug = 0;
  EXPECT_STREQ(sPathFile, "jar/game.JAR");
  EXPECT_EQ(iJAR, 1);
}

TEST(SetPathFile, TwoJarsTakeTheFirstInListingOrder) {
  TempWorkDir dir;
  MakeJarFolder();
  for (const char* name : {"one.jar", "two.jar", "three.jar"}) ASSERT_TRUE(WriteFile(std::string("jar/") + name, "x"));
  // Every entry is a JAR: the first the folder lists is the one taken.
  const std::vector<std::string> listed = ListingOrder("jar");
  // front() on an empty list is undefined, so a wrong count has to stop the test here.
  ASSERT_EQ(listed.size(), 3u);
  const std::string first = listed.front();
  iDebug = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(SetPathFile(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ INFO ] Found JAR file \"" + first + "\".\n");
  iDebug = 0;
  EXPECT_EQ(std::string(sPathFile), "jar/" + first);
}

// Each broken package ends start-up before the window with one "[FAILED]"
// line and status 1 (the message box cannot open without a display).
TEST(StartUpChain, BrokenPackagesEndWithTheirMessage) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::string output;
  };
  // The file name has 244 characters, short enough for common file systems to create, but with
  // "jar/" in front the path has 248 and exceeds the bound of 200.
  const std::string longName = std::string(240, 'n') + ".jar";
  const Case cases[] = {
      {"no jar folder", [] {}, "[FAILED] jar: " + ErrorText(ENOENT) + "!\n"},
      {"jar is a file", [] { ASSERT_TRUE(WriteFile("jar", "")); },
       "[FAILED] jar: Not a directory!\n"},
      {"no JAR in the folder",
       [] {
         MakeJarFolder();
         ASSERT_TRUE(WriteFile("jar/backup.bak", "x"));
         ASSERT_TRUE(WriteFile("jar/notes", "x"));
         ASSERT_TRUE(WriteFile("jar/game.ja", "x"));
       },
       "[FAILED] Could not find a JAR file in jar/!\n"},
      {"a JAR name too long for a path",
       [&] {
         MakeJarFolder();
         ASSERT_TRUE(WriteFile("jar/" + longName, "x"));
       },
       "[ WARN ] Skipped \"" + longName + "\": its path is longer than 200 characters!\n"
       "[FAILED] Could not find a JAR file in jar/!\n"},
      {"not an archive",
       [] {
         // The name qualifies as a JAR, so the search succeeds and the failure comes from opening
         // the content.
         MakeJarFolder();
         ASSERT_TRUE(WriteFile("jar/game.jar", "this is no zip archive, only text"));
       },
       "[FAILED] Cannot open \"jar/game.jar\": Not a zip archive!\n"},
      {"another build without 0.lvl",
       [] { WriteGameJar({{"META-INF/", ""}, {"1.lvl", "level one"}, {"res/", ""}}); },
       "[FAILED] Your JAR is not a 176x208 version without Nokia UI API! Delete jar/game.jar "
       "and uncomp/.\n"},
  };
  for (const Case& c : cases) {
    // Each case gets its own empty work folder, so no jar/ from the case before can change the
    // outcome.
    TempWorkDir dir;
    c.setUp();
    ChildRun run = RunProgram({});
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.output, c.output) << c.what;
  }
}

TEST(StartUpChain, ReadOnlyJarEndsWithThePermissionError) {
  TempWorkDir dir;
  // The package holds 0.lvl, so the refused write is the only thing wrong with it.
  WriteGameJar({{"0.lvl", "level zero"}});
  ASSERT_EQ(chmod("jar/game.jar", 0400), 0);  // what refuses writes when not root
  // The JAR has to be written before its folder is locked. Being declared after dir, the lock is
  // also released before the work folder goes.
  ReadOnlyFolder readOnly("jar");
  ASSERT_TRUE(readOnly.ok());
  ChildRun run = RunProgram({});
  EXPECT_EQ(run.status, 1);
  const std::string reason = ReadOnlyReason();
  EXPECT_EQ(run.output, std::string("[FAILED] jar/game.jar: ") + reason + "!\n");
}

TEST(StartUpChain, GoodPackagePassesTheBuildCheck) {
  TempWorkDir dir;
  WriteGameJar({{"META-INF/", ""}, {"META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n"},
                {"0.lvl", "level zero"}});
  iDebug = 1;
  testing::internal::CaptureStdout();
  // The order matters: SetPathFile puts the JAR's path in sPathFile, Decompress fills uncomp/ from
  // that JAR, and VerifyVersion then looks there. The exact output below shows that a passed build
  // check prints nothing.
  SetPathFile();
  Decompress();
  VerifyVersion();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ INFO ] Found JAR file \"game.jar\".\n[  OK  ] Decompressed JAR file.\n");
  iDebug = 0;
  EXPECT_EQ(ReadFile("uncomp/0.lvl"), "level zero");
}

// The report buffers hold 200 characters: a longer message is cut there, in
// the console line as in the box.
TEST(StartUpChain, ALongMessageIsCutTo200Characters) {
  TempWorkDir dir;
  // The path has 4 + 180 + 4 = 188 characters. With 63 characters of message before it and 13
  // after, the full text comes to 264, so the cut falls inside the path.
  snprintf(sPathFile, sizeof sPathFile, "jar/%s.jar", std::string(180, 'p').c_str());
  // No uncomp/ exists here, so the check fails and ends its process, which is why it runs in a
  // child.
  ChildRun run = RunInChild([] { VerifyVersion(); });
  const std::string full = "Your JAR is not a 176x208 version without Nokia UI API! Delete " +
                           std::string(sPathFile) + " and uncomp/.";
  EXPECT_EQ(run.status, 1);
  // The 200 characters count the message alone: the "[FAILED] " prefix and the line break come on
  // top.
  EXPECT_EQ(run.output, "[FAILED] " + full.substr(0, 200) + "\n");
}
