// The keys and controller buttons that the picker and the object editor
// share: each maps to the name of an action, or to kCloseAction.
#pragma once

#include <SDL.h>

constexpr const char kCloseAction[] = "close";

// The action of a key-down, or nullptr for a key that does nothing.
const char* ModalKeyAction(SDL_Keycode key);
// The action of a controller button release, or nullptr.
const char* ModalPadAction(Uint8 button);
