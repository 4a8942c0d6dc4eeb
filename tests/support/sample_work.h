// The working folders of the tests that run on the sample game: its JAR
// unpacked, or for the main screen's tests its seven levels in uncomp/, the
// assets linked, and the test screen open at scale 1 with plain pictures.
#pragma once

#include <gtest/gtest.h>

#include "support/testenv.h"

// The sample game's JAR in jar/game.jar, found as the game's JAR and unpacked
// into uncomp/, in the working folder; a step that fails fails the test.
void UnpackSampleJar();

// Makes the folder (the caller deletes it to leave and remove it) and opens
// the screen; a level file that cannot be written fails the test.
TempWorkDir* OpenSampleWork();

// The main screen as each of those tests starts it: level n loaded and
// unchanged, zoom 4, the view at its origin, no drag, no delete mark, no
// button held, no copy floating, the pointer off the window, no modifier held, no event
// waiting and no sound playing; sounds and animation on.
void ResetMainScreen(int level);

// A suite of tests on the sample work folder, made once for the suite. Every
// test starts from StartFresh, which a table's cases call again for each case.
class SampleWorkTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { work = OpenSampleWork(); }
  static void TearDownTestSuite() {
    delete work;
    work = nullptr;
  }
  void SetUp() override { StartFresh(); }
  virtual void StartFresh() = 0;

  inline static TempWorkDir* work = nullptr;
};
