// The two informing screens, the start-up pop-up and the help screen, share
// their event table: the same closing keys, controller button and OK button,
// and the same redraw rules. Each brings its OK area and flag, its drawing,
// and what it does beyond that.
//
// Layer rule: as dialogs/dialogs.h (above screen/, below editors/).
#pragma once

#include <SDL.h>

struct InfoScreen {
  int* okOn;                            // 1 while the left button is held on OK
  int okLeft, okTop, okRight, okBottom;  // the OK button's area, layout units
  void (*show)();                       // draws the screen and presents it
  void (*pointerMoved)();               // after the position is stored, or nullptr
  void (*leftReleased)();               // after OK was tested, or nullptr
  bool exposeRedrawsMain;               // drawn over the main screen
};

// Handles one event; returns true when it closes the screen.
bool InfoScreenEvent(const SDL_Event& event, const InfoScreen& screen);
