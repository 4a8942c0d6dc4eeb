// The keys that dismiss the two informing screens, the start-up pop-up and
// the help screen.
#include "dialogs/dialogs.h"

namespace {
constexpr SDL_Keycode kCloseKeys[] = {SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_o};
}

bool IsCloseKey(SDL_Keycode key) {
  for (SDL_Keycode close : kCloseKeys) {
    if (close == key) return true;
  }
  return false;
}
