// The event switch every editor screen shares (the back-tile picker, the
// object editor, the level check, the level size screen, the game options
// and the level text editors): the same keys and controller buttons, the
// same close strip at the right edge, the same redraw rules. Each screen
// brings only its flag and its handlers.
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

// What one editor screen does with the events of the shared switch. A
// handler closes the screen by setting its open flag to 0. Every event the
// switch takes (a quit, a key, a controller button, a new pointer place, a
// mouse button, typed text for a screen that takes it) redraws the screen
// while it stays open.
struct EditorScreen {
  int* open;                    // the screen's open flag; 0 closes it
  void (*show)();               // draws the screen and presents it
  // An action of the shared table ("select", "left", "right", "up", "down";
  // "close" closes without it), or nullptr for none.
  void (*action)(const char*);
  void (*pointerMoved)();       // the pointer moved to a new place (iXPos, iYPos), or nullptr
  void (*leftReleased)();       // the left button came up (after the close strip's check), or nullptr
  // The screen's own key-down and controller button release, tried before
  // the shared table: true when the screen took it. nullptr for none.
  bool (*key)(const SDL_Keysym& key) = nullptr;
  bool (*pad)(Uint8 button) = nullptr;
  void (*typed)(const char* text) = nullptr;  // typed text, or nullptr: not taken
  // A left release over the close strip closes the screen.
  bool closeStrip = true;
  // A motion to the place the pointer already had is handled too (the text
  // editor follows the pointer from its first motion), not left out.
  bool everyMotion = false;
};

// The close strip as a modal screen's button, held while iCloseOn is 1.
constexpr ModalButton kCloseStrip = {&iCloseOn, kCloseX, kCloseY, kCloseRight, kCloseBottom};

// The editor screen's part of one event (the ModalScreen handler's shape):
// returns true once the screen's open flag is 0.
bool EditorScreenEvent(const SDL_Event& event, const EditorScreen& screen);
