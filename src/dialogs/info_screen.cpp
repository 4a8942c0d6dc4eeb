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

bool OnOK(const InfoScreen& screen) { return OnButton(screen.modal.buttons[0]); }

}  // namespace

bool InfoScreenEvent(const SDL_Event& event, const InfoScreen& screen) {
  switch (event.type) {
    case SDL_QUIT:
      // Quit comes back only when the user wanted to save and the save
      // failed; the screen is then still open.
      Quit();
      screen.modal.show();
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
      screen.modal.show();
      return false;
    case SDL_MOUSEBUTTONUP: {
      bool close = false;
      if (event.button.button == SDL_BUTTON_LEFT) {
        close = OnOK(screen);
        if (screen.leftReleased != nullptr) screen.leftReleased();
      }
      screen.modal.show();
      return close;
    }
    default:
      return false;
  }
}
