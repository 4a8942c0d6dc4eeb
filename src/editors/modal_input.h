// The two tile screens, the back-tile picker and the object editor, share
// their event table: the same keys and controller buttons, the same close
// strip at the right edge, the same redraw rules. Each screen brings only
// its flag, its actions, and what the pointer does over its own tiles.
//
// Layer rule: as editors/editors.h (above dialogs/, below main_screen/).
#pragma once

#include <SDL.h>

#include "editors/editors.h"
#include "screen/screen.h"

constexpr const char kCloseAction[] = "close";

// The close strip, in layout units; the control is drawn at its top-left.
constexpr int kCloseX = 674, kCloseY = 2;
constexpr int kCloseRight = 710, kCloseBottom = 680;

// The action of a key-down, or nullptr for a key that does nothing.
const char* ModalKeyAction(SDL_Keycode key);
// The action of a controller button release, or nullptr.
const char* ModalPadAction(Uint8 button);

// What one tile screen does with the events of the shared table.
struct TileScreen {
  int* open;                       // the screen's open flag; 0 closes it
  void (*show)();                  // draws the screen and presents it
  void (*action)(const char*);     // "select", "left", "right", "up", "down"
  void (*pointerMoved)();          // the pointer moved to a new place
  void (*leftReleased)();          // the left button came up off the close strip
};

// The close strip as a modal screen's button, held while iCloseOn is 1.
constexpr ModalButton kCloseStrip = {&iCloseOn, kCloseX, kCloseY, kCloseRight, kCloseBottom};

// The tile screen's part of one event (the ModalScreen handler's shape):
// redraws when the event changed something, returns true once the screen's
// open flag is 0.
bool TileScreenEvent(const SDL_Event& event, const TileScreen& screen);
