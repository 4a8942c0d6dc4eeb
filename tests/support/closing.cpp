// Window close checks for the tests (see closing.h).
#include "support/closing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "level/level.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/screenenv.h"
#include "support/sounds.h"

void ExpectWindowCloseQuits(void (*screen)(), SDL_Keycode answer, const char* sounds) {
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  EXPECT_EXIT(
      {
        alarm(20);  // bounds a hang only
        if (sounds != nullptr) {
          atexit([] { fprintf(stderr, "played: %s.\n", SoundNamesPlayed().c_str()); });
        }
        PushType(SDL_QUIT);
        PushKey(answer != SDLK_UNKNOWN ? answer : SDLK_ESCAPE);
        screen();
        exit(3);  // the screen returned instead of quitting
      },
      testing::ExitedWithCode(0), sounds == nullptr ? "" : std::string("played: ") + sounds + "\\.");
}

void ExpectFailedSaveKeepsScreenOpen(void (*screen)(), int x, int y) {
  std::vector<uint32_t> before;
  bool checked = false;
  int stage = 0;
  iAnsweredYes = 0;
  {
    TestClock clock;
    clock.onPass = [&](int) {
      if (stage == 0) {
        // The pointer has moved: the close comes, and the answer for its prompt.
        before = ReadScreen();
        Push(TypeEvent(SDL_QUIT));
        PushKey(SDLK_y);
        testing::internal::CaptureStdout();
        stage = 1;
      } else if (stage == 1 && iAnsweredYes == 1) {
        // Not the prompt's own pass: the screen's, after the prompt.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(ShownOpen().iChanged, 1);
        EXPECT_EQ(ReadScreen(), before);
        checked = true;
        PushKey(SDLK_ESCAPE);
        stage = 2;
      }
    };
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Push(MotionEvent(x, y));
    screen();
  }
  if (stage == 1) testing::internal::GetCapturedStdout();
  EXPECT_TRUE(checked) << "the save prompt was not answered";
  EXPECT_FALSE(KeysWaiting(SDLK_ESCAPE) > 0) << "the window close closed the screen";
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ShownOpen().iChanged = 0;
}
