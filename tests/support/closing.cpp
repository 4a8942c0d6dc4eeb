// Window close checks for the tests (see closing.h).
#include "support/closing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "level/level.h"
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

void ExpectFailedSaveKeepsScreenOpen(bool (*handler)(const SDL_Event*), int x, int y) {
  SDL_Event motion = MotionEvent(x, y);
  handler(&motion);
  const std::vector<uint32_t> before = ReadScreen();
  PushKey(SDLK_y);  // answers the save prompt that the close request opens
  testing::internal::CaptureStdout();
  SDL_Event quit = TypeEvent(SDL_QUIT);
  const bool closes = handler(&quit);
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(closes);
  EXPECT_EQ(iChanged, 1);
  EXPECT_EQ(ReadScreen(), before);
  iChanged = 0;
}
