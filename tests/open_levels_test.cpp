// The per-level state that other parts build on: a level's file image as it
// is in memory, edits restored into a level as one undo step, and a level's
// edits dropped, for the level shown and for one that is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "sample.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "support/sample_work.h"
#include "support/testenv.h"

namespace {

class OpenLevels : public SampleWorkTest {
 protected:
  void StartFresh() override { ResetMainScreen(2); }
};

std::string Bytes(const std::vector<unsigned char>& image) { return {image.begin(), image.end()}; }

// Level 5's file with its prince moved, written to edits.lvl.
std::string EditedLevel5() {
  const int shown = iCurLevel;
  std::string bytes;
  Level& level = *LevelOf(5);
  level.ulPrinceX += 16;
  bytes = Bytes(LevelFileImage(level));
  level.ulPrinceX -= 16;
  EXPECT_EQ(iCurLevel, shown);
  EXPECT_TRUE(WriteFile("edits.lvl", bytes));
  return bytes;
}

std::vector<int> Unsaved() {
  int levels[kLevels];
  return std::vector<int>(levels, levels + UnsavedLevels(levels));
}

}  // namespace

TEST_F(OpenLevels, RestoredEditsAreOneUndoStepOfTheirLevel) {
  for (int shown : {5, 2}) {
    SCOPED_TRACE(shown == 5 ? "into the level shown" : "into a level not shown");
    StartFresh();
    ShowLevel(shown);
    const std::string level2 = Bytes(LevelFileImage(ShownLevel()));
    const std::string edited = EditedLevel5();
    ASSERT_EQ(RestoreUnsavedEdits(5, "edits.lvl"), 0);
    EXPECT_EQ(Unsaved(), std::vector<int>{5});
    EXPECT_EQ(Bytes(LevelImageOf(5)), edited);
    EXPECT_EQ(iCurLevel, shown);
    if (shown == 2) {
      EXPECT_EQ(Bytes(LevelFileImage(ShownLevel())), level2);
    }
    ShowLevel(5);
    EXPECT_STREQ(UndoLevelEdit(), "restore unsaved edits");
    EXPECT_EQ(Bytes(LevelFileImage(ShownLevel())), SampleLevelBytes(5));
    EXPECT_EQ(ShownOpen().iChanged, 0);
  }
}

TEST_F(OpenLevels, AFileThatCannotBeReadRestoresNothing) {
  ShowLevel(5);
  ShowLevel(2);
  EXPECT_EQ(RestoreUnsavedEdits(5, "missing.lvl"), -1);
  EXPECT_NE(std::string(sError).find("missing.lvl"), std::string::npos) << sError;
  EXPECT_EQ(Unsaved(), std::vector<int>{});
  EXPECT_EQ(Bytes(LevelImageOf(5)), SampleLevelBytes(5));
}

TEST_F(OpenLevels, DroppedEditsComeBackFromTheLevelFile) {
  for (int shown : {5, 2}) {
    SCOPED_TRACE(shown == 5 ? "the level shown" : "a level not shown");
    StartFresh();
    ShowLevel(shown);
    EditedLevel5();
    ASSERT_EQ(RestoreUnsavedEdits(5, "edits.lvl"), 0);
    DropLevelEdits(5);
    EXPECT_EQ(Unsaved(), std::vector<int>{});
    EXPECT_EQ(iCurLevel, shown);
    ShowLevel(5);
    EXPECT_EQ(Bytes(LevelFileImage(ShownLevel())), SampleLevelBytes(5));
    EXPECT_EQ(UndoLevelEdit(), nullptr);
  }
}
