// The main screen's loop: the timed redraw that animates the torches and the
// dispatch of every event.
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "main_screen/main_screen.h"
#include "main_screen/regions.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {
constexpr Uint32 kRedrawMs = 33;

// A button acts where it was pressed or released: its event carries that
// point, which may differ from the last motion handled (a dialog's loop took
// the motion, or the pointer was warped), so the pointer and the hovered
// cell are brought there first.
void PointerAtButton(const SDL_MouseButtonEvent& button) {
  if (MainMotion(button.x, button.y)) ShowScreen();
}
}  // namespace

bool MainEvent(const SDL_Event& event) {
  FollowModifiers(event);
  switch (event.type) {
    case SDL_QUIT:
      // A stroke or rectangle under way counts before the prompt asks about
      // the changes (or the program ends with none).
      EndToolActions();
      Quit();
      return false;
    case SDL_WINDOWEVENT:
      return event.window.event == SDL_WINDOWEVENT_EXPOSED;
    case SDL_KEYDOWN:
      MainKey(event.key);
      return true;
    case SDL_MOUSEMOTION:
      return MainMotion(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
      PointerAtButton(event.button);
      if (!OverviewPress(event.button.button) && !StampPress(event.button.button) &&
          !PaintPress(event.button.button) && !SelectionPress(event.button.button)) {
        MainPress();
      }
      return true;
    case SDL_MOUSEBUTTONUP:
      PointerAtButton(event.button);
      return MainRelease(event.button.button);
    case SDL_MOUSEWHEEL:
      if (event.wheel.y != 0) WheelZoom(event.wheel.y > 0 ? 1 : -1);
      return true;
    case SDL_TEXTINPUT:
      // The symbol, whichever key of the layout typed it.
      if (strcmp(event.text.text, "?") == 0) {
        EndToolActions();
        Help();
      }
      return false;
    case SDL_CONTROLLERAXISMOTION:
      MainTrigger(event.caxis.axis);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      MainControllerPress(event.cbutton.button);
      return false;
    case SDL_CONTROLLERBUTTONUP:
      MainControllerButton(event.cbutton.button);
      return true;
    default:
      return false;
  }
}

void MainPass() {
  if (iNoAnim == 0) {
    newticks = loopClock.ticks();
    if (newticks - oldticks > kRedrawMs) {
      ShowScreen();
      // ShowImage reads the ticks too: this keeps the last reading of the redraw.
      oldticks = newticks;
    }
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) {
    if (MainEvent(event)) ShowScreen();
  }
  if (StatusExpired()) ShowScreen();
  WaitForNextPass();
}

void MainLoop() {
  iDownAt = 0;
  iDraggingMap = 0;
  iFlameFrame = 1;
  oldticks = 0;
  oldticksf = 0;
  // The start-up benchmark sets this to time the start to the first frame;
  // the editor then ends right after drawing it.
  const bool exitAfterFirstFrame = getenv("KELVORA_EXIT_AFTER_FIRST_FRAME") != nullptr;
  ShowScreen();
  if (exitAfterFirstFrame) exit(EXIT_SUCCESS);
  OfferRecovery();
  InitPopUp();
  for (;;) MainPass();
}
