// The loop shape every screen shares: take every waiting event, then sleep
// in 10 ms steps until 25 ms have passed since the previous pass, so that no
// screen spins and none lags behind the input.
#include "screen/screen.h"

namespace {
constexpr Uint32 kPassMs = 25;
constexpr Uint32 kSleepStepMs = 10;
}  // namespace

void WaitForNextPass() {
  gamespeed = kPassMs;
  while (SDL_GetTicks() - looptime < gamespeed) SDL_Delay(kSleepStepMs);
  looptime = SDL_GetTicks();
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
