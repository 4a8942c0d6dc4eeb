// Linked into every test program: the environment the tests run in, set
// before main so that SDL sees it whichever way the program is started
// (ctest, by hand, or in a child process), the guard that makes an exit in
// the middle of the tests a failure, and the watch that fails a test on a
// prompt it does not answer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/platform.h"
#include "support/prompt_guard.h"

namespace {

// The process that runs the tests, while they run: 0 before the first test
// program event and after the last. A code path under test that calls exit
// would otherwise end the program with its own status (often 0) and count as
// passed. Children of the tests (fork, EXPECT_EXIT) end as they like: their
// parent checks their status.
pid_t runningTests = 0;

void FailUnexpectedExit() {
  if (runningTests == 0 || getpid() != runningTests || testing::internal::InDeathTestChild()) return;
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  fprintf(stderr, "\nThe test program exited before its tests finished%s%s%s%s.\n",
          test != nullptr ? ", in " : "", test != nullptr ? test->test_suite_name() : "",
          test != nullptr ? "." : "", test != nullptr ? test->name() : "");
  fflush(stderr);
  _exit(1);
}

class ExitGuard : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest&) override { runningTests = getpid(); }
  void OnTestProgramEnd(const testing::UnitTest&) override { runningTests = 0; }
};

struct TestEnvironment {
  TestEnvironment() {
    SetVariable("SDL_VIDEODRIVER", "dummy");
    SetVariable("SDL_AUDIODRIVER", "dummy");
    // A dummy window never has the focus; controller events must still arrive.
    SetVariable("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1");
    // Without a display a message box fails at once instead of waiting.
    SetVariable("DISPLAY", nullptr);
    SetVariable("WAYLAND_DISPLAY", nullptr);
    // No user's data folder: a start without jar/ looks for the JAR where it
    // is, and no test writes into the home of whoever runs it.
    SetVariable("HOME", nullptr);
    SetVariable("XDG_DATA_HOME", nullptr);
    testing::UnitTest::GetInstance()->listeners().Append(new ExitGuard);
    atexit(FailUnexpectedExit);
    WatchPrompts();
  }
};

const TestEnvironment environment;

}  // namespace
