// The event table of the two informing screens: Space, Enter, keypad Enter,
// Escape, O, the controller's A or a click on OK close them; nothing else
// they show changes.
#include "dialogs/info_screen.h"

#include "dialogs/dialogs.h"
#include "screen/screen.h"

namespace {

constexpr SDL_Keycode kCloseKeys[] = {SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_o};

bool IsCloseKey(SDL_Keycode key) {
  for (SDL_Keycode close : kCloseKeys) {
    if (close == key) return true;
  }
  return false;
}

bool OnOK(const InfoScreen& screen) {
  return InArea(screen.okLeft, screen.okTop, screen.okRight, screen.okBottom);
}

}  // namespace

bool InfoScreenEvent(const SDL_Event& event, const InfoScreen& screen) {
  switch (event.type) {
    case SDL_QUIT:
      // Quit comes back only when the user wanted to save and the save
      // failed; the screen is then still open.
      Quit();
      screen.show();
      return false;
    case SDL_KEYDOWN:
      return IsCloseKey(event.key.keysym.sym);
    case SDL_CONTROLLERBUTTONUP:
      return event.cbutton.button == SDL_CONTROLLER_BUTTON_A;
    case SDL_MOUSEMOTION:
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      if (screen.pointerMoved != nullptr) screen.pointerMoved();
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && OnOK(screen)) *screen.okOn = 1;
      screen.show();
      return false;
    case SDL_MOUSEBUTTONUP: {
      *screen.okOn = 0;
      bool close = false;
      if (event.button.button == SDL_BUTTON_LEFT) {
        close = OnOK(screen);
        if (screen.leftReleased != nullptr) screen.leftReleased();
      }
      screen.show();
      return close;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        if (screen.exposeRedrawsMain) ShowScreen();
        screen.show();
      }
      return false;
    default:
      return false;
  }
}
