// The console prefixes and the debug-only lines.
#include <gtest/gtest.h>

#include "app/app.h"

TEST(Console, DebugOnlyLinesNeedDebug) {
  iDebug = 0;
  testing::internal::CaptureStdout();
  ConsoleInfo("hidden %d", 1);
  ConsoleOK("hidden");
  ConsoleWarn("shown %s", "always");
  ConsoleFailed("failed");
  // Comparing the whole output also proves that both hidden lines printed nothing; reading it ends
  // the capture, so a second one starts below.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ WARN ] shown always\n[FAILED] failed\n");
  iDebug = 1;
  testing::internal::CaptureStdout();
  ConsoleInfo("info");
  ConsoleOK("ok");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ INFO ] info\n[  OK  ] ok\n");
  // The flag outlives this test and would stay on for later ones in the process.
  iDebug = 0;
}
