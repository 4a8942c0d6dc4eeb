// The event table of the two tile screens. Both choose with Return, Space,
// keypad Enter or A, leave with Escape, c, B or the close strip, and move
// their cursor with the arrows or the d-pad.
#include "editors/modal_input.h"

#include <cstring>

#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "screen/screen.h"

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

namespace {

void RunCommand(const char* action, const TileScreen& screen) {
  if (action == nullptr) return;
  if (strcmp(action, kCloseAction) == 0) {
    *screen.open = 0;
  } else {
    screen.action(action);
  }
}

// Whether the event changed what the screen shows.
bool Changed(const SDL_Event& event, const TileScreen& screen) {
  switch (event.type) {
    case SDL_QUIT:
      Quit();
      return true;
    case SDL_KEYDOWN:
      RunCommand(ModalKeyAction(event.key.keysym.sym), screen);
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.x == iXPos && event.motion.y == iYPos) return false;
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      screen.pointerMoved();
      return true;
    case SDL_MOUSEBUTTONDOWN:
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        // A release over the strip closes, wherever the press was.
        if (OnButton(kCloseStrip)) *screen.open = 0;
        screen.leftReleased();
      }
      return true;
    case SDL_CONTROLLERBUTTONUP:
      RunCommand(ModalPadAction(event.cbutton.button), screen);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool TileScreenEvent(const SDL_Event& event, const TileScreen& screen) {
  if (Changed(event, screen)) screen.show();
  return *screen.open == 0;
}
