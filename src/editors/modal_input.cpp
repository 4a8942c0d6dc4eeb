// The event switch of the editor screens and their shared table: they choose
// with Return, Space, keypad Enter or A, leave with Escape, c, B or the close
// strip, and move their cursor with the arrows or the d-pad, unless a screen
// takes the key or button itself first.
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

void RunCommand(const char* action, const EditorScreen& screen) {
  if (action == nullptr) return;
  if (strcmp(action, kCloseAction) == 0) {
    *screen.open = 0;
  } else if (screen.action != nullptr) {
    screen.action(action);
  }
}

// Whether the event is one the switch takes, which redraws the screen.
bool Taken(const SDL_Event& event, const EditorScreen& screen) {
  switch (event.type) {
    case SDL_QUIT:
      // Quit comes back only when the user wanted to save and the save
      // failed; its prompt has drawn the main screen, and the screen is
      // still open, so it is drawn again.
      Quit();
      return true;
    case SDL_KEYDOWN:
      if (screen.key == nullptr || !screen.key(event.key.keysym)) {
        RunCommand(ModalKeyAction(event.key.keysym.sym), screen);
      }
      return true;
    case SDL_CONTROLLERBUTTONUP:
      if (screen.pad == nullptr || !screen.pad(event.cbutton.button)) {
        RunCommand(ModalPadAction(event.cbutton.button), screen);
      }
      return true;
    case SDL_MOUSEMOTION:
      if (!screen.everyMotion && event.motion.x == iXPos && event.motion.y == iYPos) return false;
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      if (screen.pointerMoved != nullptr) screen.pointerMoved();
      return true;
    case SDL_TEXTINPUT:
      if (screen.typed == nullptr) return false;
      screen.typed(event.text.text);
      return true;
    case SDL_MOUSEBUTTONDOWN:
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        // A release over the strip closes, wherever the press was.
        if (screen.closeStrip && OnButton(kCloseStrip)) *screen.open = 0;
        if (screen.leftReleased != nullptr) screen.leftReleased();
      }
      return true;
    default:
      return false;
  }
}

}  // namespace

bool EditorScreenEvent(const SDL_Event& event, const EditorScreen& screen) {
  if (Taken(event, screen) && *screen.open != 0) screen.show();
  return *screen.open == 0;
}
