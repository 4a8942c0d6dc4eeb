// Key and controller bindings of the two tile screens. Both screens choose
// with Return, Space, keypad Enter or A, leave with Escape, c or B, and move
// their cursor with the arrows or the d-pad.
#include "editors/modal_input.h"

namespace {

struct KeyBinding {
  SDL_Keycode key;
  const char* action;
};

struct PadBinding {
  Uint8 button;
  const char* action;
};

constexpr KeyBinding kKeys[] = {
    {SDLK_RETURN, "select"}, {SDLK_SPACE, "select"},     {SDLK_KP_ENTER, "select"},
    {SDLK_ESCAPE, kCloseAction}, {SDLK_c, kCloseAction}, {SDLK_LEFT, "left"},
    {SDLK_RIGHT, "right"},   {SDLK_UP, "up"},            {SDLK_DOWN, "down"},
};

constexpr PadBinding kPad[] = {
    {SDL_CONTROLLER_BUTTON_A, "select"},        {SDL_CONTROLLER_BUTTON_B, kCloseAction},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "up"},      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "left"},  {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "right"},
};

}  // namespace

const char* ModalKeyAction(SDL_Keycode key) {
  for (const KeyBinding& binding : kKeys) {
    if (binding.key == key) return binding.action;
  }
  return nullptr;
}

const char* ModalPadAction(Uint8 button) {
  for (const PadBinding& binding : kPad) {
    if (binding.button == button) return binding.action;
  }
  return nullptr;
}
