// Shift, Ctrl and Alt as they were when the event being handled happened.
// SDL's present state (SDL_GetModState) has already taken in every key event
// still waiting in the queue, so a quick Shift+/ would be seen without its
// Shift. Every loop hands each event here first instead: a key event carries
// the modifiers of its own moment, and a mouse event comes after the key
// events handled before it, which leave the modifiers as they were then.
#include "screen/screen.h"

namespace {
Uint16 iEventMods = KMOD_NONE;
}  // namespace

void FollowModifiers(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) iEventMods = event.key.keysym.mod;
}

Uint16 EventModifiers() { return iEventMods; }
