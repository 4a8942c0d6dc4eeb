// Fixtures of the tests of the save prompt, the start-up pop-up and the help
// screen: the test screen with plain coloured pictures for the dialog
// textures, and per test a fresh working folder with a WAV file for every
// dialog sound (each of its own length, so the busy slots tell which sounds
// played and in what order).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/events.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace dialogtest {

// Colours of the plain pictures, told apart by reading pixels back.
constexpr uint32_t kNormal = 0x0000C0;
constexpr uint32_t kPressed = 0x00C000;

// The test screen (large enough for scale 2) and the dialog pictures, made
// once per test program; the sounds' folder in a fresh working folder per
// test.
class DialogScreen : public testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  TempWorkDir dir_;
};

// A level that can be saved: the JAR in jar/, its unpacked copy in uncomp/,
// level 0 with unsaved changes.
class SavePrompt : public DialogScreen {
 protected:
  void SetUp() override;
  // The working folder and the level as a new test finds them, for each case
  // of a table.
  void StartFresh();
  static bool Saved();
};

// Gives the levels unsaved changes, the first of them shown at the end:
// each is read from the sample's level file written into uncomp/, its
// prince moved by one cell as one edit.
void MakeUnsaved(const std::vector<int>& levels);

// Screen pixels of the save prompt's buttons at scale 1.
constexpr int kYesX = 490, kNoX = 220, kCancelX = 356, kButtonY = 444;

}  // namespace dialogtest
