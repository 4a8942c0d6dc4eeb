// The loop shape every screen shares: take every waiting event, then sleep
// in 10 ms steps until 25 ms have passed since the previous pass, so that no
// screen spins and none lags behind the input.
#include "screen/screen.h"

namespace {
constexpr Uint32 kPassMs = 25;
constexpr Uint32 kSleepStepMs = 10;
}  // namespace

LoopClock loopClock = {SDL_GetTicks, SDL_Delay};

void WaitForNextPass() {
  gamespeed = kPassMs;
  while (loopClock.ticks() - looptime < gamespeed) loopClock.sleep(kSleepStepMs);
  looptime = loopClock.ticks();
}

void RunModalLoop(bool (*handle)(const SDL_Event& event), void (*everyPass)()) {
  bool close = false;
  while (!close) {
    if (everyPass != nullptr) everyPass();
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
      if (handle(event)) close = true;
    }
    WaitForNextPass();
  }
}
