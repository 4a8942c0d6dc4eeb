// The report functions under a video driver that shows no window, with a
// real X server on DISPLAY where a message box could open: the console line
// goes out, no box opens (nobody could answer it), and ErrorAndExit ends the
// editor with status 1. A fatal error that the console alone tells opens the
// Error box where nobody sees the console. Each case runs in a child
// process, as the editor would start: SDL not started before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "media/media.h"
#include "support/package_child.h"
#include "support/xserver.h"

namespace {

// In the child: a box that opened would wait for an answer, in a process
// SDL forks for it; after 20 s the child and that process end.
void BoundTheWait() {
  setpgid(0, 0);
  signal(SIGALRM, [](int) { kill(0, SIGKILL); });
  alarm(20);
}

class WindowlessReports : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!XvfbInstalled()) return;
    display = StartXServer(&server);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  }
  static void TearDownTestSuite() { StopXServer(server); }
  void SetUp() override {
    if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
  }
  static pid_t server;
  static std::string display;
};
pid_t WindowlessReports::server = -1;
std::string WindowlessReports::display;

TEST_F(WindowlessReports, ConsoleLinesOnlyAndStatusOne) {
  for (const char* driver : {"offscreen", "dummy"}) {
    SCOPED_TRACE(driver);
    const ChildRun run = RunInChild([&] {
      BoundTheWait();
      setenv("DISPLAY", display.c_str(), 1);
      setenv("SDL_VIDEODRIVER", driver, 1);
      iScale = 1;
      iFullscreen = 0;
      iNoAudio = 1;
      InitVideo();
      snprintf(sWarning, sizeof sWarning, "A warning");
      Warning();
      snprintf(sError, sizeof sError, "An error");
      ErrorAndExit();
    });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "[ WARN ] A warning\n[FAILED] An error\n");
  }
}

// Before the video starts, the driver asked for decides.
TEST_F(WindowlessReports, BeforeTheVideoStarts) {
  const ChildRun run = RunInChild([&] {
    BoundTheWait();
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    snprintf(sError, sizeof sError, "An early error");
    ErrorAndExit();
  });
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, "[FAILED] An early error\n");
}

// With the console seen the line is all and the program ends at once (a box
// would hold it until the 20 s bound); with standard output closed the Error
// box opens on the display.
TEST_F(WindowlessReports, AConsoleOnlyErrorShowsItsBoxWhereNobodySeesTheConsole) {
  const auto fail = [this] {
    BoundTheWait();
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    snprintf(sError, sizeof sError, "IMG_LoadTexture: png/various/loading.png missing!");
    FailedAndExit();
  };
  const ChildRun seen = RunInChild(fail);
  EXPECT_EQ(seen.status, 1);
  EXPECT_EQ(seen.output, "[FAILED] IMG_LoadTexture: png/various/loading.png missing!\n");

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(1);
    fail();
  }
  const std::string look = "xwininfo -display " + display + " -root -tree | grep -c '\"Error\"'";
  bool shown = false;
  for (int tries = 0; tries < 150 && !shown; tries++) {
    shown = RunCommand(look).output != "0\n";
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(shown) << "no Error box on " << display;
  kill(-child, SIGKILL);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

}  // namespace
