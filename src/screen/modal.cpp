// The loop shape every screen shares: take every waiting event, then sleep
// in 10 ms steps until 25 ms have passed since the previous pass, so that no
// screen spins and none lags behind the input. Also the part of the events
// that every modal screen handles alike: its held buttons, the expose and the
// modifiers at each event; and a map drag beneath a screen ends as it opens.
#include "session/recovery.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {
constexpr Uint32 kPassMs = 25;
constexpr Uint32 kSleepStepMs = 10;
}  // namespace

void WaitForNextPass() {
  // Every loop's pass keeps the recovery copy of unsaved edits up to date,
  // also while an editor or a prompt is open.
  RecoveryPass();
  gamespeed = kPassMs;
  while (loopClock.ticks() - looptime < gamespeed) loopClock.sleep(kSleepStepMs);
  looptime = loopClock.ticks();
}

bool OnButton(const ModalButton& button) {
  return InArea(button.left, button.top, button.right, button.bottom);
}

bool ModalEvent(const ModalScreen& screen, const SDL_Event& event) {
  FollowModifiers(event);
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        if (screen.overMain) ShowScreen();
        screen.show();
      }
      return false;
    case SDL_MOUSEBUTTONDOWN:
      for (const ModalButton& button : screen.buttons) {
        if (button.pressed != nullptr && event.button.button == SDL_BUTTON_LEFT && OnButton(button)) {
          *button.pressed = 1;
        }
      }
      break;
    case SDL_MOUSEBUTTONUP:
      for (const ModalButton& button : screen.buttons) {
        if (button.pressed != nullptr) *button.pressed = 0;
      }
      break;
    default:
      break;
  }
  return screen.handle(event);
}

void RunModalLoop(const ModalScreen& screen) {
  // A drag of the map beneath ends here: its button's release goes to this
  // screen, or, when the button is still held after it closed, acts as the
  // release after a drag, which opens and puts down nothing.
  if (iDraggingMap == 1) {
    iDraggingMap = 0;
    iDraggingMoved = 1;
    SDL_SetCursor(curArrow);
  }
  screen.show();
  bool close = false;
  while (!close) {
    if (screen.everyPass != nullptr) screen.everyPass();
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
      if (ModalEvent(screen, event)) close = true;
    }
    WaitForNextPass();
  }
}
