// Crash recovery without a screen: when the copy of an unsaved level is
// written (on a clock the test steps), when it goes, what a killed editor
// leaves in recovery/, and a set that belongs to another game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "package/package.h"
#include "sample.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "session/recovery.h"
#include "session/save.h"
#include "support/events.h"
#include "support/mounts.h"
#include "support/package_child.h"
#include "support/sample_work.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const std::vector<unsigned char>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The level files and the description in recovery/ (not below it).
std::vector<std::string> RecoveryFiles(const std::string& folder = "recovery") {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& item : fs::directory_iterator(folder)) {
    if (item.is_regular_file()) names.push_back(item.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

ino_t Inode(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// One edit of the level in the tables: a cell of the back grid changes;
// then the pass of the loop that handled it.
void Edit(uint32_t tile) {
  BeginLevelEdit("paint a cell");
  ShownLevel().ulBack[1][1] = tile;
  EndLevelEdit();
  RecoveryPass();
}

void Undo() {
  UndoLevelEdit();
  RecoveryPass();
}

// The largest level: 255 by 255 cells, every list full; tile is every cell's.
void FillLargest(uint32_t tile) {
  FillLevelToCapacity();
  ShownLevel().ulWidth = ShownLevel().ulHeight = 255;
  for (uint32_t row = 1; row <= 255; row++) {
    for (uint32_t column = 1; column <= 255; column++) ShownLevel().ulBack[row][column] = tile;
  }
}

// Level 2 shown, as the work folder holds it, with no changes.
void ShowLevel2() {
  iCurLevel = 2;
  LevelLoad(2);
  ShownOpen().iChanged = 0;
}

class RecoverySetTest : public testing::Test {
 protected:
  void SetUp() override {
    iDebug = 0;
    iNoAudio = 1;
    UnpackSampleJar();
    ShowLevel2();
  }
  void TearDown() override {
    RecoveryQuit();
    ShownOpen().iChanged = 0;
    iCurLevel = 0;
    iDebug = 0;
  }
  // The clock moves on by ms, a pass runs, and the writer finishes what
  // the pass asked for (a second pass reports it).
  void After(Uint32 ms) {
    clock_.now += ms;
    RecoveryPass();
    RecoveryWait();
    RecoveryPass();
  }
  // In a child process: the session starts, level 2 is edited with tile and
  // copied, and the child is killed as by kill -9.
  static void KilledAfterCopy(uint32_t tile) {
    ChildRun run = RunInChild([tile] {
      TestClock clock;
      ShowLevel2();
      RecoveryStart();
      Edit(tile);
      clock.now += kCopyDelayMs;
      RecoveryPass();
      RecoveryWait();
      raise(SIGKILL);
    });
    ASSERT_EQ(run.status, 128 + SIGKILL) << run.output;
  }

  TempWorkDir work_;
  TestClock clock_;
};

TEST_F(RecoverySetTest, CopyFollowsTheEditsOnTheLoopClock) {
  ASSERT_EQ(RecoveryStart(), 0);
  Edit(0x30);
  After(kCopyDelayMs - 1);
  EXPECT_TRUE(RecoveryFiles().empty()) << "copied before its time";
  // More edits do not put the copy off: it is due a second after the first.
  Edit(0x31);
  After(1);
  EXPECT_EQ(RecoveryFiles(), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
  EXPECT_EQ(ReadFile("recovery/2.lvl"), Bytes(LevelFileImage(ShownLevel())));
  RecoveryDescription description;
  ASSERT_EQ(ReadRecoveryDescription(&description), 0);
  LevelEntryStamp stamps[kLevels];
  ASSERT_EQ(JarLevelStamps("jar/game.jar", stamps, kLevels), 0);
  EXPECT_TRUE(SameGame(description, "game.jar", stamps));
  for (int level = 0; level < kLevels; level++)
    EXPECT_EQ(description.held[level], level == 2) << level;
  EXPECT_NEAR(static_cast<double>(description.time[2]), static_cast<double>(time(nullptr)), 5);

  // An edit that changes nothing, or an undo and a redo back to the copy,
  // write nothing: the file is the same one.
  const ino_t copied = Inode("recovery/2.lvl");
  Edit(0x31);
  After(2 * kCopyDelayMs);
  ASSERT_NE(UndoLevelEdit(), nullptr);
  ASSERT_NE(RedoLevelEdit(), nullptr);
  RecoveryPass();
  After(2 * kCopyDelayMs);
  EXPECT_EQ(Inode("recovery/2.lvl"), copied);
  // A later edit replaces the copy.
  Edit(0x32);
  After(kCopyDelayMs);
  EXPECT_EQ(ReadFile("recovery/2.lvl"), Bytes(LevelFileImage(ShownLevel())));
}

TEST_F(RecoverySetTest, DebugSaysWhenACopyIsWrittenAndRemoved) {
  ChildRun run = RunInChild([this] {
    iDebug = 1;
    RecoveryStart();
    Edit(0x30);
    After(kCopyDelayMs);
    Undo();
    After(kCopyDelayMs);
    RecoveryQuit();
  });
  EXPECT_NE(run.output.find("[ INFO ] Wrote the recovery copy of level 2.\n"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("[ INFO ] Removed the recovery copy of level 2.\n"), std::string::npos)
      << run.output;
}

// Each way an unsaved level stops being unsaved takes its copy away; with
// none left the description goes too.
TEST_F(RecoverySetTest, CopyGoesOnceTheLevelIsNoLongerUnsaved) {
  struct Case {
    const char* name;
    void (*end)();
  } const cases[] = {
      {"undo back to the saved level",
       [] {
         Undo();
         Undo();
       }},
      {"save", [] { LevelSave(); }},
      {"edits dropped", [] { RecoveryLevelDropped(2); }},
      {"clean quit", [] { RecoveryQuit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelLoad(2);
    ShownOpen().iChanged = 0;
    RecoveryStart();
    Edit(0x30);
    Edit(0x31);
    After(kCopyDelayMs);
    ASSERT_EQ(RecoveryFiles(), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
    c.end();
    After(kCopyDelayMs);
    EXPECT_TRUE(RecoveryFiles().empty());
    RecoveryQuit();
  }
}

// Saving every unsaved level at once takes every copy.
TEST_F(RecoverySetTest, SavingAllLevelsTakesEveryCopy) {
  RecoveryStart();
  Edit(0x30);
  ShowLevel(5);
  Edit(0x31);
  After(kCopyDelayMs);
  ASSERT_EQ(RecoveryFiles(), (std::vector<std::string>{"2.lvl", "5.lvl", "recovery.txt"}));
  int saved[kLevels];
  ASSERT_EQ(LevelSaveAll(saved), 2);
  After(kCopyDelayMs);
  EXPECT_TRUE(RecoveryFiles().empty());
}

TEST_F(RecoverySetTest, AKilledSessionLeavesASetThatTheNextStartOffers) {
  KilledAfterCopy(0x30);
  EXPECT_EQ(RecoveryStart(), 1 << 2);
  EXPECT_NEAR(static_cast<double>(RecoveryTime()), static_cast<double>(time(nullptr)), 5);
  // Kept for later: a clean quit leaves it for the next start.
  RecoveryQuit();
  EXPECT_EQ(RecoveryFiles(), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
  EXPECT_EQ(RecoveryStart(), 1 << 2);
}

TEST_F(RecoverySetTest, AKeptLevelThatIsEditedAndSavedLosesItsOldCopy) {
  KilledAfterCopy(0x30);
  ASSERT_EQ(RecoveryStart(), 1 << 2);
  // Undoing back to the saved level keeps the old copy: it is not this
  // session's.
  Edit(0x2B);
  Undo();
  After(kCopyDelayMs);
  EXPECT_EQ(RecoveryFiles(), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
  Edit(0x2B);
  LevelSave();
  After(kCopyDelayMs);
  EXPECT_TRUE(RecoveryFiles().empty());
}

TEST_F(RecoverySetTest, DropMovesTheSetIntoDroppedReplacingTheEarlierOne) {
  ASSERT_EQ(mkdir("recovery", 0700), 0);
  ASSERT_EQ(mkdir("recovery/dropped", 0700), 0);
  ASSERT_TRUE(WriteFile("recovery/dropped/5.lvl", "an earlier dropped copy"));
  KilledAfterCopy(0x30);
  const std::string copy = ReadFile("recovery/2.lvl");
  const std::string description = ReadFile("recovery/recovery.txt");
  ASSERT_EQ(RecoveryStart(), 1 << 2);
  RecoveryDrop();
  EXPECT_TRUE(RecoveryFiles().empty());
  EXPECT_EQ(RecoveryFiles("recovery/dropped"), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
  EXPECT_EQ(ReadFile("recovery/dropped/2.lvl"), copy);
  EXPECT_EQ(ReadFile("recovery/dropped/recovery.txt"), description);
  // Nothing comes back at the next start, and this session's copies work.
  Edit(0x2C);
  After(kCopyDelayMs);
  EXPECT_EQ(RecoveryFiles(), (std::vector<std::string>{"2.lvl", "recovery.txt"}));
  RecoveryQuit();
  EXPECT_EQ(RecoveryStart(), 0);
}

// A set of another game is never applied: it is kept in a folder of its
// own, one warning says where, and the next start says nothing of it.
TEST_F(RecoverySetTest, ASetOfAnotherGameIsKeptAndNotApplied) {
  struct Case {
    const char* name;
    void (*change)();
  } const cases[] = {
      {"a level entry differs",
       [] {
         int error = 0;
         zip_t* archive = zip_open("jar/game.jar", 0, &error);
         ASSERT_NE(archive, nullptr);
         static const char kOther[] = "another level";
         zip_source_t* source = zip_source_buffer(archive, kOther, sizeof kOther, 0);
         ASSERT_GE(zip_file_add(archive, "4.lvl", source, ZIP_FL_OVERWRITE), 0);
         ASSERT_EQ(zip_close(archive), 0);
       }},
      {"another JAR",
       [] {
         ASSERT_EQ(rename("jar/game.jar", "jar/other.jar"), 0);
         ASSERT_EQ(SetPathFile(), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempWorkDir work;
    UnpackSampleJar();
    KilledAfterCopy(0x30);
    const std::string copy = ReadFile("recovery/2.lvl");
    c.change();
    ChildRun run = RunInChild([] {
      printf("held %i\n", RecoveryStart());
      RecoveryQuit();
    });
    EXPECT_NE(run.output.find("held 0\n"), std::string::npos) << run.output;
    size_t warnings = 0;
    for (size_t at = run.output.find("[ WARN ]"); at != std::string::npos;
         at = run.output.find("[ WARN ]", at + 1)) {
      warnings++;
    }
    EXPECT_EQ(warnings, 1u) << run.output;
    EXPECT_TRUE(RecoveryFiles().empty());
    std::string kept;
    for (const auto& item : fs::directory_iterator("recovery")) {
      if (item.is_directory()) kept = item.path().string();
    }
    ASSERT_NE(kept.find("recovery/other-"), std::string::npos);
    EXPECT_NE(run.output.find("kept in " + kept + "/"), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile(kept + "/2.lvl"), copy);
    EXPECT_TRUE(fs::exists(kept + "/recovery.txt"));
    // Level 2 as saved is what the editor holds.
    EXPECT_EQ(RecoveryStart(), 0);
    RecoveryQuit();
  }
}

// recovery/ refuses the copies: one warning, however many edits follow,
// and nothing else changes.
TEST_F(RecoverySetTest, AFolderThatRefusesTheCopiesWarnsOnce) {
  struct Case {
    const char* name;
    bool root;  // needs root
    std::string reason;
  } const cases[] = {
      {"read-only", false, ReadOnlyReason()},
      {"full", true, ErrorText(ENOSPC)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.root && !RunningAsRoot()) {
      printf("[ SKIPPED  ] %s: the full disk is a tmpfs, which needs root\n", c.name);
      continue;
    }
    TempWorkDir work;
    UnpackSampleJar();
    ASSERT_EQ(mkdir("recovery", 0700), 0);
    const std::string jar = ReadFile("jar/game.jar");
    std::unique_ptr<ReadOnlyFolder> readOnly;
    std::unique_ptr<ScopedMount> full;
    if (c.root) {
      full = std::make_unique<ScopedMount>("recovery", 16);
      ASSERT_TRUE(full->ok());
    } else {
      readOnly = std::make_unique<ReadOnlyFolder>("recovery");
      ASSERT_TRUE(readOnly->ok());
    }
    ChildRun run = RunInChild([this] {
      TestClock clock;
      ShowLevel2();
      RecoveryStart();
      for (uint32_t tile = 0x30; tile < 0x34; tile++) {
        FillLargest(tile);
        BeginLevelEdit("fill");
        ShownLevel().ulBack[1][1] = tile + 1;
        EndLevelEdit();
        clock.now += kCopyDelayMs;
        RecoveryPass();
        RecoveryWait();
        RecoveryPass();
      }
      printf("changed %i\n", ShownOpen().iChanged);
    });
    EXPECT_EQ(run.status, kChildReturned) << run.output;
    EXPECT_NE(run.output.find("changed 4\n"), std::string::npos) << run.output;
    const size_t warn = run.output.find("[ WARN ] Could not keep a recovery copy (recovery/");
    EXPECT_NE(warn, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.reason + "! Unsaved edits are safe only once saved."),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("[ WARN ]", warn + 1), std::string::npos) << run.output;
    EXPECT_EQ(ReadFile("jar/game.jar"), jar);
    EXPECT_EQ(ReadFile("uncomp/2.lvl"), SampleLevelBytes(2));
  }
}

// A failure is said once while it lasts; once a copy went to disk again, the
// next failure is said again. recovery/ is a file while the copies fail.
TEST_F(RecoverySetTest, AFailureAfterASuccessIsSaidAgain) {
  TempWorkDir work;
  UnpackSampleJar();
  ChildRun run = RunInChild([] {
    TestClock clock;
    iCurLevel = 2;
    LevelLoad(2);
    ShownOpen().iChanged = 0;
    RecoveryStart();
    uint32_t tile = 0x30;
    const auto editAndCopy = [&] {
      BeginLevelEdit("paint");
      ShownLevel().ulBack[1][1] = tile++;
      EndLevelEdit();
      RecoveryPass();
      clock.now += kCopyDelayMs;
      RecoveryPass();
      RecoveryWait();
      RecoveryPass();
    };
    WriteFile("recovery", "");
    editAndCopy();
    editAndCopy();
    unlink("recovery");
    editAndCopy();
    printf("copied again\n");
    rename("recovery", "recovery-before");
    WriteFile("recovery", "");
    editAndCopy();
    editAndCopy();
  });
  EXPECT_EQ(run.status, kChildReturned) << run.output;
  const std::string warning = "[ WARN ] Could not keep a recovery copy";
  const size_t again = run.output.find("copied again\n");
  ASSERT_NE(again, std::string::npos) << run.output;
  const std::string before = run.output.substr(0, again), after = run.output.substr(again);
  for (const std::string& part : {before, after}) {
    const size_t first = part.find(warning);
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(part.find(warning, first + 1), std::string::npos) << run.output;
  }
  // The copy between the failures went to disk.
  EXPECT_EQ(access("recovery-before/2.lvl", F_OK), 0);
}

// kill -9 at random moments while copies of the largest level are written:
// the next start always finds a whole set, each file the latest or an
// earlier whole copy.
TEST_F(RecoverySetTest, AKillAtAnyMomentLeavesAWholeSet) {
  std::mt19937 random(26);
  std::uniform_int_distribution<int> pause(0, 40000);
  for (int round = 0; round < 24; round++) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      TestClock clock;
      iDebug = 0;
      RecoveryStart();
      for (uint32_t generation = 1;; generation++) {
        BeginLevelEdit("fill");
        // Every cell holds the generation: a torn copy would mix two.
        FillLargest(generation % 250 + 1);
        EndLevelEdit();
        clock.now += kCopyDelayMs;
        RecoveryPass();
        if (generation == 2) {
          RecoveryWait();
          const char byte = 1;
          if (write(ready[1], &byte, 1) != 1) _exit(1);
        }
      }
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>(pause(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    RecoveryDescription description;
    ASSERT_EQ(ReadRecoveryDescription(&description), 0);
    EXPECT_TRUE(description.held[2]);
    ASSERT_EQ(LevelReadFile(ShownLevel(), "recovery/2.lvl"), 0) << sError;
    ASSERT_EQ(ShownLevel().ulWidth, 255u);
    ASSERT_EQ(ShownLevel().ulHeight, 255u);
    const uint32_t first = ShownLevel().ulBack[1][1];
    EXPECT_GE(first, 2u);
    int mixed = 0;
    for (uint32_t row = 1; row <= 255; row++) {
      for (uint32_t column = 1; column <= 255; column++)
        mixed += ShownLevel().ulBack[row][column] != first ? 1 : 0;
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_EQ(ShownLevel().ulNrGuards, 1001u);
    EXPECT_EQ(RecoveryStart(), 1 << 2);
    RecoveryQuit();
  }
}

TEST(LevelListText, NamesTheLevelsAsASentenceDoes) {
  struct Case {
    int levels;
    const char* text;
  } const cases[] = {
      {1 << 2, "level 2"},
      {1 << 2 | 1 << 5, "levels 2 and 5"},
      {1 << 0 | 1 << 3 | 1 << 5, "levels 0, 3 and 5"},
      {0x7F, "levels 0, 1, 2, 3, 4, 5 and 6"},
  };
  for (const Case& c : cases) {
    char text[80];
    LevelListText(c.levels, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

}  // namespace
