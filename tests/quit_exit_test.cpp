// The way out of the program: Quit after each answer of the save prompt,
// without changes, after a window close during the prompt, and after a
// failed save; and the fatal errors after start-up, with the recovery writer
// running. Each runs in a child process, checked by its exit status and the
// sounds it played. No test here starts an SDL timer, whose thread the child
// would wait for in SDL_Quit.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "media/media.h"
#include "sample.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "session/recovery.h"
#include "support/dialog_screen.h"
#include "support/mounts.h"
#include "support/package_child.h"
#include "support/package_jar.h"
#include "support/testenv.h"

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
  ShownOpen().iChanged = 0;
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
    ShownOpen().iChanged = 1;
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
    ShownOpen().iChanged = 3;
    ResetSounds();
    answer();
    Quit();  // returns: the program goes on
    EXPECT_EQ(ShownOpen().iChanged, 3);
    EXPECT_EQ(iAnsweredCancel, 1);
    EXPECT_NE(access("uncomp/0.lvl", F_OK), 0);
    EXPECT_EQ(SoundNamesPlayed(), "popup_yn popup_close");
  }
}

// Levels 0, 3 and 5 unsaved, level 3 shown: the prompt names all three; Yes
// saves them all, No drops them all, Cancel keeps them all.
TEST_F(Quitting, ThePromptCountsEveryLevel) {
  struct Case {
    SDL_Keycode key;
    bool quits, saved;
  } cases[] = {{SDLK_y, true, true}, {SDLK_n, true, false}, {SDLK_c, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    StartFresh();
    ForgetLevelsInMemory();
    MakeUnsaved({3, 0, 5});
    std::string edited[kLevels];
    for (int level : {0, 3, 5}) {
      const std::vector<unsigned char> image = LevelImageOf(level);
      edited[level].assign(image.begin(), image.end());
    }
    // The prompt's lines, as it drew them, go to the parent on stderr.
    TestClock clock;
    clock.onPass = [&](int pass) {
      if (pass != 1) return;
      fprintf(stderr, "asked: %s %s\n", arText[0], arText[1]);
      PushKey(c.key);
    };
    if (c.quits) {
      EXPECT_EXIT(
          {
            ReportSoundsAtExit();
            Quit();
          },
          testing::ExitedWithCode(0), "asked: Levels 0, 3 and 5 have unsaved changes.");
    } else {
      testing::internal::CaptureStderr();
      Quit();
      EXPECT_EQ(testing::internal::GetCapturedStderr(),
                "asked: Levels 0, 3 and 5 have unsaved changes.\n");
      int levels[kLevels];
      EXPECT_EQ(UnsavedLevels(levels), 3);
      EXPECT_EQ(iCurLevel, 3);
    }
    for (int level : {0, 3, 5}) {
      const std::string file = ReadFile("uncomp/" + std::to_string(level) + ".lvl");
      EXPECT_EQ(file == edited[level], c.saved) << level;
      EXPECT_EQ(file == SampleLevelBytes(level), !c.saved) << level;
      EXPECT_EQ(JarContent("jar/game.jar", std::to_string(level) + ".lvl") == edited[level], c.saved)
          << level;
    }
  }
}

TEST_F(Quitting, WindowCloseDuringThePromptAsksAgain) {
  ShownOpen().iChanged = 3;
  PushType(SDL_QUIT);
  PushKey(SDLK_n);
  EXPECT_EXIT(
      {
        ReportSoundsAtExit();
        PopUpSave();  // as the play-test opens it
      },
      testing::ExitedWithCode(0), "played: popup_yn popup_yn popup_close\\.");
}

TEST_F(Quitting, FailedSaveOnYesDoesNotEndTheProgram) {
  // The JAR cannot be rebuilt in a folder that refuses writes.
  ReadOnlyFolder locked("jar");
  ASSERT_TRUE(locked.ok());
  ShownOpen().iChanged = 1;
  PushKey(SDLK_y);
  EXPECT_EXIT(
      {
        ReportSoundsAtExit();
        Quit();
        fprintf(stderr, "back with %d unsaved\n", ShownOpen().iChanged);
        exit(7);
      },
      testing::ExitedWithCode(7), "back with 1 unsaved");
}

// Each fatal error after start-up, met while the recovery writer runs with
// a copy of level 0's edit just handed to it: the program ends with status 1
// and the error's line, never an abort, and the copy is whole in recovery/.
TEST_F(Quitting, FatalErrorsEndTheRecoveryWriterFirst) {
  struct Case {
    const char* what;
    std::function<void()> spoil;  // in the parent, before the child starts
    std::function<void()> fail;   // in the child, after the edit
    std::string line;
  };
  const auto showLevel3 = [] { ShowLevel(3); };
  const Case cases[] = {
      {"a missing level file", [] {}, showLevel3,
       "[FAILED] Could not open \"uncomp/3.lvl\": " + ErrorText(ENOENT) + "!\n"},
      {"a folder as a level file", [] { ASSERT_EQ(mkdir("uncomp/3.lvl", 0700), 0); }, showLevel3,
       "[FAILED] Could not read (1): " + ErrorText(EISDIR) + "!\n"},
      // A 1 by 1 level whose first list, the unknown records, counts 65535.
      {"more entries than a list holds",
       [] { ASSERT_TRUE(WriteFile("uncomp/3.lvl", std::string("\x01\x01\x00\xff\xff", 5))); },
       showLevel3,
       "[FAILED] Cannot load \"uncomp/3.lvl\": 65535 unknown records do not fit (at most 101)!\n"},
      // The working folder has no ttf/: Z reopens the fonts from it.
      {"a font that cannot be reopened", [] {}, [] { StepWindowState(0); },
       "[FAILED] Could not load font!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    ASSERT_EQ(system("rm -rf recovery edited.lvl"), 0);
    ASSERT_TRUE(WriteFile("uncomp/0.lvl", SampleLevelBytes(0)));
    c.spoil();
    const ChildRun run = RunInChild([&c] {
      alarm(20);
      TestClock clock;
      iScale = 1;
      LevelLoad(0);
      ShownOpen().iChanged = 0;
      RecoveryStart();
      BeginLevelEdit("move the prince");
      ShownLevel().ulPrinceX += 16;
      EndLevelEdit();
      RecoveryPass();
      const std::vector<unsigned char> edited = LevelImageOf(0);
      WriteFile("edited.lvl", std::string(edited.begin(), edited.end()));
      clock.now += kCopyDelayMs;
      RecoveryPass();
      c.fail();
    });
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(run.output, c.line);
    EXPECT_EQ(ReadFile("recovery/0.lvl"), ReadFile("edited.lvl"));
    EXPECT_NE(ReadFile("recovery/recovery.txt"), "");
  }
}

}  // namespace
