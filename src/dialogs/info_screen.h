// The two informing screens, the start-up pop-up and the help screen, share
// their event table: the same closing keys, controller button and OK button,
// and the same redraw rules. Each brings its OK area and flag, its drawing,
// and what it does beyond that.
//
// Layer rule: as dialogs/dialogs.h (above screen/, below editors/).
#pragma once

#include <SDL.h>

#include "screen/screen.h"

struct InfoScreen {
  ModalScreen modal;       // its drawing and its OK button (buttons[0])
  void (*pointerMoved)();  // after the position is stored, or nullptr
  void (*leftReleased)();  // after OK was tested, or nullptr
};

// The informing screen's part of one event (the ModalScreen handler's
// shape); returns true when it closes the screen.
bool InfoScreenEvent(const SDL_Event& event, const InfoScreen& screen);
