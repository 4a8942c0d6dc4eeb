// The sample game's working folder for the main screen's tests.
#include "support/sample_work.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "app/app.h"
#include "level/level.h"
#include "package/package.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/screenenv.h"
#include "support/sounds.h"

// Sets up the sample game for tests, either by unpacking its JAR with the program's own code or by
// writing the level files straight into uncomp/. ResetMainScreen puts the shared globals back to a
// known start, and needs the folder and screen that OpenSampleWork made.
void UnpackSampleJar() {
  ASSERT_EQ(mkdir("jar", 0700), 0);
  ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
  ASSERT_EQ(SetPathFile(), 1);
  Decompress();
  ForgetLevelsInMemory();
}

TempWorkDir* OpenSampleWork() {
  // The constructor changes into the new folder, so the relative paths below land inside it.
  TempWorkDir* work = new TempWorkDir();
  LinkAssets();
  mkdir("uncomp", 0700);
  for (int n = 0; n < kSampleLevels; n++) {
    EXPECT_TRUE(WriteFile("uncomp/" + std::to_string(n) + ".lvl", SampleLevelBytes(n)));
  }
  OpenPlainTestScreen();
  return work;
}

void ResetMainScreen(int level) {
  iNoAnim = 1;
  iNoAudio = 0;
  ForgetLevelsInMemory();
  iCurLevel = level;
  LevelLoad(level);
  ShownOpen().iChanged = 0;
  iZoom = 4;
  iXPosDragOffset = iYPosDragOffset = 0;
  iFitView = 0;
  viewReach = kNoReach;
  DropDeleteMark();
  iDraggingMap = iDraggingMoved = 0;
  iDownAt = 0;
  DropFloating();
  iXPos = iYPos = -1;
  SDL_SetModState(KMOD_NONE);
  FollowModifiers(ModsEvent(KMOD_NONE));
  // Flushed after the steps above, so that no event they queue reaches the test.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ResetSounds();
}
