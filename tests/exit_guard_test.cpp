// The guard of tests/environment: a test program that exits before its tests
// finish has failed, whatever status it exits with, while the children of
// the tests (a fork, EXPECT_EXIT) end with the status they choose.
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "support/package_child.h"

namespace {

constexpr const char* kChildVariable = "KELVORA_EXIT_GUARD_STATUS";

// This test program again, running only ExitGuard.ExitInATestFailsTheProgram,
// which then exits with the given status in the middle of the program's tests.
ChildRun RunExitingTest(int status) {
  char self[PATH_MAX] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) < 0) return {-1, "no /proc/self/exe"};
  const std::string command = std::string(kChildVariable) + "=" + std::to_string(status) + " '" + self +
                              "' --gtest_filter=ExitGuard.ExitInATestFailsTheProgram 2>&1";
  return RunCommand(command);
}

}  // namespace

TEST(ExitGuard, ExitInATestFailsTheProgram) {
  // The run of RunExitingTest.
  if (const char* status = getenv(kChildVariable)) exit(atoi(status));
  for (int status : {0, 1, 3}) {
    SCOPED_TRACE(status);
    const ChildRun run = RunExitingTest(status);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("The test program exited before its tests finished, in ExitGuard.ExitInATestFailsTheProgram."),
              std::string::npos)
        << run.output;
  }
}

TEST(ExitGuard, ChildrenOfATestExitAsTheyChoose) {
  EXPECT_EQ(RunInChild([] { exit(0); }).status, 0);
  EXPECT_EQ(RunInChild([] { exit(5); }).status, 5);
  EXPECT_EXIT(exit(0), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(exit(4), testing::ExitedWithCode(4), "");
}
