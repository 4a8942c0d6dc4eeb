// Fixtures of the dialog tests (see dialog_screen.h).
#include "support/dialog_screen.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "jarwriter.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"

namespace dialogtest {

// Prepares the screen, pictures, sounds and level files that the save prompt's tests run against.
// The suite set-up makes the renderer and textures once, and SetUp then builds each test's folders
// and resets the shared globals. SavePrompt adds a JAR, its unpacked copy and a level marked
// changed; MakeUnsaved produces real edits on top, and Saved reads the outcome.
void DialogScreen::SetUpTestSuite() {
  OpenTestScreenForBothScales();
  ASSERT_NE(ascreen, nullptr);
  SetPicture(&imgfaded, SolidTexture(kLayoutWidth, kLayoutHeight, 0x404040));
  SetPicture(&imgpopup_yn, SolidTexture(392, 278, 0xF0F0F0));
  SetPicture(&imgpopup, SolidTexture(494, 446, 0xF0F0F0));
  SetPicture(&imghelp, SolidTexture(kLayoutWidth, kLayoutHeight, 0xE0E0E0));
  for (SDL_Texture** pair : {imgyes, imgno, imgcancel, imgok}) {
    SetPicture(&pair[1], SolidTexture(85, 32, kNormal));
    SetPicture(&pair[2], SolidTexture(85, 32, kPressed));
  }
}

void DialogScreen::SetUp() {
  // Fails if wav already exists, so the working folder has to be empty of it here.
  ASSERT_EQ(mkdir("wav", 0700), 0);
  WriteNamedSounds({"popup", "popup_close", "popup_yn", "save", "ok_close"});
  iNoAudio = 0;
  iNoAnim = 1;
  iScale = 1;
  iXPos = 0;
  iYPos = 0;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ResetSounds();
}

void DialogScreen::TearDown() {
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ResetSounds();
}

void SavePrompt::StartFresh() {
  // SetUp asserts that its mkdir calls succeed, so the folders of the previous case must be gone
  // before it runs again.
  TearDown();
  ASSERT_EQ(system("rm -rf jar uncomp wav"), 0);
  SetUp();
}

void SavePrompt::SetUp() {
  DialogScreen::SetUp();
  ASSERT_EQ(mkdir("jar", 0700), 0);
  ASSERT_EQ(mkdir("uncomp", 0700), 0);
  // As unpacked from the game's JAR: the manifest is there.
  ASSERT_EQ(mkdir("uncomp/META-INF", 0700), 0);
  ASSERT_TRUE(WriteFile("uncomp/META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n"));
  ASSERT_TRUE(WriteJar("jar/game.jar", {{"META-INF/", ""}, {"a.txt", "a"}}));
  snprintf(sPathFile, sizeof(sPathFile), "jar/game.jar");
  iCurLevel = 0;
  ForgetLevelsInMemory();
  ShownOpen().iChanged = 2;
  iYesOn = 0;
  iNoOn = 0;
}

void MakeUnsaved(const std::vector<int>& levels) {
  for (int level : levels) {
    // The file has to be there before ShowLevel, which reads the level from it.
    ASSERT_TRUE(WriteFile("uncomp/" + std::to_string(level) + ".lvl", SampleLevelBytes(level)));
    ShowLevel(level);
    BeginLevelEdit("move the prince");
    ShownLevel().ulPrinceX += 16;
    ASSERT_TRUE(EndLevelEdit());
  }
  // The loop leaves the last level shown; levels must not be empty, since front() needs an
  // element.
  ShowLevel(levels.front());
}

bool SavePrompt::Saved() { return ShownOpen().iChanged == 0 && access("uncomp/0.lvl", F_OK) == 0; }

}  // namespace dialogtest
