// The play-test with the machine's real java and a stand-in emulator JAR,
// built here from a few lines of Java, that records the command line it was
// started with, where its standard output and error go, and that can be held
// running until the test lets it end.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/platform.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "package/package.h"
#include "sample.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/screenenv.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// Writes <pid>.cmdline (the raw /proc/self/cmdline) and <pid>.fds (targets of
// its fds 1 and 2), each through a rename so that the test never sees half a
// file; while a file "hold" exists it keeps running; then writes <pid>.done.
constexpr const char kRecorderSource[] = R"(
import java.nio.file.*;
public class Recorder {
  static void put(String name, byte[] bytes) throws Exception {
    Path part = Paths.get(name + ".part");
    Files.write(part, bytes);
    Files.move(part, Paths.get(name), StandardCopyOption.ATOMIC_MOVE);
  }
  public static void main(String[] args) throws Exception {
    long pid = ProcessHandle.current().pid();
    put(pid + ".cmdline", Files.readAllBytes(Paths.get("/proc/self/cmdline")));
    String fds = Files.readSymbolicLink(Paths.get("/proc/self/fd/1")) + "\n"
        + Files.readSymbolicLink(Paths.get("/proc/self/fd/2")) + "\n";
    put(pid + ".fds", fds.getBytes());
    System.out.println("stand-in emulator output");
    long end = System.currentTimeMillis() + 60000;
    while (Files.exists(Paths.get("hold")) && System.currentTimeMillis() < end) Thread.sleep(20);
    put(pid + ".done", new byte[0]);
  }
}
)";

std::string gFixtureDir;
std::string gEmulatorJar;  // built once for the whole program
bool gHaveJdk = false;

std::vector<std::string> FilesEndingIn(const std::string& suffix) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::string name = entry.path().filename().string();
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      found.push_back(name);
    }
  }
  return found;
}

// Polls until count files with the suffix exist; a deadline keeps a broken
// run from hanging.
bool WaitForFiles(const std::string& suffix, size_t count) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (std::chrono::steady_clock::now() < end) {
    if (FilesEndingIn(suffix).size() >= count) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Waits until the play-test threads have reaped all their children.
void WaitForNoChildren() {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  siginfo_t info;
  while (std::chrono::steady_clock::now() < end) {
    if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::vector<std::string> SplitNul(const std::string& bytes) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : bytes) {
    if (c == '\0') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

class PlaytestRun : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The stand-in emulator is built and run by a real JDK; without one the
    // tests of this suite skip.
    gHaveJdk = system("command -v java > /dev/null && command -v javac > /dev/null && command -v jar > /dev/null") == 0;
    if (!gHaveJdk) return;
    std::string pattern = (fs::temp_directory_path() / "kelvora-emulator-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::string dir = pattern;
    gFixtureDir = dir;
    ASSERT_TRUE(WriteFile(dir + "/Recorder.java", kRecorderSource));
    std::string build = "cd '" + dir + "' && javac -d classes Recorder.java && jar --create --file stand-in.jar --main-class Recorder -C classes .";
    ASSERT_EQ(system(build.c_str()), 0);
    gEmulatorJar = dir + "/stand-in.jar";
  }

  static void TearDownTestSuite() {
    std::error_code ignored;
    if (!gFixtureDir.empty()) fs::remove_all(gFixtureDir, ignored);
  }

  void SetUp() override {
    if (!gHaveJdk) GTEST_SKIP() << "needs a JDK: java, javac and jar on the search path";
    ASSERT_FALSE(gEmulatorJar.empty());
    iNoAudio = 1;
    fs::create_directory("emulator");
    fs::copy_file(gEmulatorJar, "emulator/microemulator.jar");
    fs::create_directory("jar");
  }

  void UseJarName(const std::string& name) {
    snprintf(sPathFile, sizeof(sPathFile), "jar/%s", name.c_str());
    ASSERT_TRUE(WriteFile(sPathFile, "PK"));
  }

  TempWorkDir work;
};

TEST_F(PlaytestRun, EmulatorGetsEachArgumentWholeWithoutAShell) {
  const std::string names[] = {
      "game.jar",
      "my game (final) v2.jar",
      "it's \"quoted\" $(touch pwned) `touch pwned2`; touch pwned3 & | > out <in *.jar",
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    for (const std::string& old : FilesEndingIn(".cmdline")) fs::remove(old);
    UseJarName(name);
    EXPECT_EQ(StartGame(nullptr), 0);
    std::vector<std::string> recorded = FilesEndingIn(".cmdline");
    ASSERT_EQ(recorded.size(), 1u);
    std::vector<std::string> expected = {"java", "-jar", "emulator/microemulator.jar", sPathFile};
    EXPECT_EQ(SplitNul(ReadFile(recorded[0])), expected);
  }
  for (const char* made : {"pwned", "pwned2", "pwned3", "out", "jar/pwned"}) {
    EXPECT_FALSE(fs::exists(made)) << made;
  }
}

TEST_F(PlaytestRun, EmulatorOutputIsDiscardedAndErrorsKept) {
  UseJarName("game.jar");
  testing::internal::CaptureStdout();
  EXPECT_EQ(StartGame(nullptr), 0);
  std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console.find("stand-in emulator output"), std::string::npos);
  EXPECT_EQ(console.find("[ WARN ]"), std::string::npos);

  std::vector<std::string> fds = FilesEndingIn(".fds");
  ASSERT_EQ(fds.size(), 1u);
  std::string ownError = fs::read_symlink("/proc/self/fd/2").string();
  EXPECT_EQ(ReadFile(fds[0]), "/dev/null\n" + ownError + "\n");
}

TEST_F(PlaytestRun, TwoPlaytestsRunSideBySide) {
  UseJarName("game.jar");
  ASSERT_TRUE(WriteFile("hold", ""));
  Playtest();
  Playtest();
  // Both emulators have started while neither may end yet.
  bool bothStarted = WaitForFiles(".cmdline", 2);
  EXPECT_TRUE(bothStarted);
  EXPECT_EQ(FilesEndingIn(".done").size(), 0u);
  fs::remove("hold");
  EXPECT_TRUE(WaitForFiles(".done", 2));
  WaitForNoChildren();
}

// The threads of this program now: a play-test that starts the game adds
// one, which lives while its emulator runs.
size_t Threads() {
  size_t count = 0;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    (void)task;
    count++;
  }
  return count;
}

// With an unsaved level the prompt asks first: Cancel plays nothing, No plays
// the JAR as saved and keeps the edits, Yes saves them all, then plays. The
// emulators are held running, so that each play-test's thread is there to
// count when Playtest returns.
TEST_F(PlaytestRun, UnsavedLevelsAreAskedAboutFirst) {
  OpenPlainTestScreen();
  ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
  ASSERT_EQ(SetPathFile(), 1);
  Decompress();
  ForgetLevelsInMemory();
  iCurLevel = 2;
  LevelLoad(2);
  const struct {
    SDL_Keycode key;
    bool plays, saved;
  } cases[] = {{SDLK_c, false, false}, {SDLK_n, true, false}, {SDLK_y, true, true}};
  ASSERT_TRUE(WriteFile("hold", ""));
  size_t played = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    BeginLevelEdit("move the prince");
    ShownLevel().ulPrinceX += 16;
    ASSERT_TRUE(EndLevelEdit());
    const std::string jar = ReadFile(sPathFile);
    const size_t threads = Threads();
    PushKey(c.key);
    Playtest();
    EXPECT_EQ(Threads() - threads, c.plays ? 1u : 0u);
    EXPECT_EQ(ReadFile(sPathFile) != jar, c.saved);
    EXPECT_EQ(ShownOpen().iChanged == 0, c.saved);
    if (c.plays) played++;
  }
  EXPECT_TRUE(WaitForFiles(".cmdline", played));
  fs::remove("hold");
  EXPECT_TRUE(WaitForFiles(".done", played));
  WaitForNoChildren();
  EXPECT_EQ(FilesEndingIn(".cmdline").size(), played);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(PlaytestRun, WithoutJavaOnThePathTheWarningAppearsAndTheEditorGoesOn) {
  UseJarName("game.jar");
  const char* saved = getenv("PATH");
  std::string path = saved != nullptr ? saved : "";
  fs::create_directory("empty");
  setenv("PATH", (work.path() + "/empty").c_str(), 1);
  testing::internal::CaptureStdout();
  int result = StartGame(nullptr);
  std::string console = testing::internal::GetCapturedStdout();
  setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(console, "[ WARN ] Could not execute emulator! Is Java installed?\n");
  EXPECT_TRUE(FilesEndingIn(".cmdline").empty());

  // The same program still starts a play-test afterwards.
  EXPECT_EQ(StartGame(nullptr), 0);
  EXPECT_EQ(FilesEndingIn(".cmdline").size(), 1u);
}

// Before anything starts, the play-test checks for the emulator JAR and for
// java on the search path, and names what is missing and where it belongs.
// A stand-in java (a script that would leave a file behind) shows the check
// finds it as posix_spawnp would; no JDK is needed.
TEST(PlaytestReady, NamesWhatIsMissingAndStartsNothing) {
  TempWorkDir work;
  iNoAudio = 1;
  fs::create_directory("bin");
  ASSERT_TRUE(WriteFile("bin/java", "#!/bin/sh\ntouch started\n"));
  fs::permissions("bin/java", fs::perms::owner_all);
  fs::create_directory("empty");
  snprintf(sPathFile, sizeof(sPathFile), "jar/game.jar");
  const char* saved = getenv("PATH");
  const std::string path = saved != nullptr ? saved : "";
  const std::string emulatorMissing =
      "[ WARN ] Play-test needs the phone emulator: put microemulator.jar into the folder "
      "emulator/.\n";
  const std::string javaMissing =
      "[ WARN ] Play-test needs Java: install it so that java is on the search path (PATH).\n";
  const struct {
    const char* what;
    bool emulator;
    std::string searchPath;
    const char* console;
    bool ready;
  } cases[] = {
      {"no emulator JAR", false, work.path() + "/bin", emulatorMissing.c_str(), false},
      {"no java", true, work.path() + "/empty:" + work.path() + "/nowhere", javaMissing.c_str(),
       false},
      {"no search path entry holds java", true, "", javaMissing.c_str(), false},
      {"both there", true, work.path() + "/empty:" + work.path() + "/bin", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("emulator");
    if (c.emulator) {
      fs::create_directory("emulator");
      ASSERT_TRUE(WriteFile("emulator/microemulator.jar", "PK"));
    }
    setenv("PATH", c.searchPath.c_str(), 1);
    testing::internal::CaptureStdout();
    const bool ready = PlaytestReady();
    std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ready, c.ready);
    EXPECT_EQ(console, c.console);
    if (!c.ready) {
      // The whole play-test: the one warning, said before it returns, and
      // no thread that could start anything.
      testing::internal::CaptureStdout();
      Playtest();
      console = testing::internal::GetCapturedStdout();
      EXPECT_EQ(console, c.console);
    }
    setenv("PATH", path.c_str(), 1);
  }
  EXPECT_FALSE(fs::exists("started"));
}

// A stand-in java, first on the search path, that writes every descriptor it
// holds (number and target) to java-fds.
constexpr const char kFdListerSource[] = R"(#!/usr/bin/env python3
import os
fds = []
for name in os.listdir('/proc/self/fd'):
    try:
        fds.append(name + ' ' + os.readlink('/proc/self/fd/' + name))
    except OSError:  # the listing's own descriptor, closed by now
        pass
with open('java-fds', 'w') as out:
    out.write(''.join(line + '\n' for line in sorted(fds, key=lambda l: int(l.split()[0]))))
)";

// The editor holds many open files (each font size keeps its file open); the
// emulator gets standard input, output and error only.
TEST(RunAndWait, TheChildGetsOnlyStandardInputOutputAndError) {
  TempWorkDir work;
  fs::create_directory("bin");
  ASSERT_TRUE(WriteFile("bin/java", kFdListerSource));
  fs::permissions("bin/java", fs::perms::owner_all);
  ASSERT_TRUE(WriteFile("held", "an open file of the editor"));
  int held = open("held", O_RDONLY);  // without close-on-exec, as the libraries open files
  ASSERT_GE(held, 0);
  ASSERT_EQ(dup2(held, 900), 900);
  const char* saved = getenv("PATH");
  std::string path = saved != nullptr ? saved : "";
  setenv("PATH", (work.path() + "/bin:" + path).c_str(), 1);
  const char* const arguments[] = {"java", "-jar", "emulator/microemulator.jar", nullptr};
  int result = RunAndWait(arguments);
  setenv("PATH", path.c_str(), 1);
  close(900);
  close(held);
  EXPECT_EQ(result, 0);
  std::string expected = "0 " + fs::read_symlink("/proc/self/fd/0").string() + "\n1 /dev/null\n2 " +
                         fs::read_symlink("/proc/self/fd/2").string() + "\n";
  EXPECT_EQ(ReadFile("java-fds"), expected);
}

}  // namespace
