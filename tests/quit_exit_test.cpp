// The way out of the program: Quit after each answer of the save prompt,
// without changes, after a window close during the prompt, and after a
// failed save. Each runs in a child process, checked by its exit status and
// the sounds it played. No test here starts an SDL timer, whose thread the
// child would wait for in SDL_Quit.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "media/media.h"
#include "support/dialog_screen.h"
#include "support/mounts.h"

namespace {

using namespace dialogtest;

using Quitting = SavePrompt;

// In a child process: reports the sounds on the way out, for the parent to
// match, and guards against a loop that never ends.
void ReportSoundsAtExit() {
  alarm(20);
  atexit([] { fprintf(stderr, "played: %s.\n", SoundNamesPlayed().c_str()); });
}

TEST_F(Quitting, WithoutChangesEndsAtOnce) {
  iChanged = 0;
  EXPECT_EXIT(
      {
        ReportSoundsAtExit();
        Quit();
      },
      testing::ExitedWithCode(0), "played: \\.");
}

TEST_F(Quitting, AfterEachAnswer) {
  struct Case {
    SDL_Keycode key;
    const char* sounds;
    bool saved;
  } cases[] = {
      {SDLK_n, "popup_yn popup_close", false},
      {SDLK_y, "popup_yn save popup_close", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    iChanged = 1;
    ASSERT_EQ(system("rm -f uncomp/0.lvl"), 0);
    PushKey(c.key);
    EXPECT_EXIT(
        {
          ReportSoundsAtExit();
          Quit();
        },
        testing::ExitedWithCode(0), std::string("played: ") + c.sounds + "\\.");
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_EQ(access("uncomp/0.lvl", F_OK) == 0, c.saved);
  }
}

// Cancel (Escape, C, the Cancel button, controller B) keeps the editor
// running with the changes unsaved and undropped.
TEST_F(Quitting, CancelGoesBackToTheEditor) {
  const std::function<void()> answers[] = {
      [] { PushKey(SDLK_ESCAPE); },
      [] { PushKey(SDLK_c); },
      [] { PushPadRelease(SDL_CONTROLLER_BUTTON_B); },
      [] { PushMotion(kCancelX, kButtonY); PushClick(SDL_BUTTON_LEFT); },
  };
  for (const auto& answer : answers) {
    iChanged = 3;
    ResetSounds();
    answer();
    Quit();  // returns: the program goes on
    EXPECT_EQ(iChanged, 3);
    EXPECT_EQ(iAnsweredCancel, 1);
    EXPECT_NE(access("uncomp/0.lvl", F_OK), 0);
    EXPECT_EQ(SoundNamesPlayed(), "popup_yn popup_close");
  }
}

TEST_F(Quitting, WindowCloseDuringThePromptAsksAgain) {
  iChanged = 3;
  PushType(SDL_QUIT);
  PushKey(SDLK_n);
  EXPECT_EXIT(
      {
        ReportSoundsAtExit();
        PopUpSave();  // as a level switch opens it
      },
      testing::ExitedWithCode(0), "played: popup_yn popup_yn popup_close\\.");
}

TEST_F(Quitting, FailedSaveOnYesDoesNotEndTheProgram) {
  // The JAR cannot be rebuilt in a folder that refuses writes.
  ReadOnlyFolder locked("jar");
  ASSERT_TRUE(locked.ok());
  iChanged = 1;
  PushKey(SDLK_y);
  EXPECT_EXIT(
      {
        ReportSoundsAtExit();
        Quit();
        fprintf(stderr, "back with %d unsaved\n", iChanged);
        exit(7);
      },
      testing::ExitedWithCode(7), "back with 1 unsaved");
}

}  // namespace
