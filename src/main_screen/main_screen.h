// The main screen: its loop, the dispatch of every input binding and its
// commands (zoom, the two-step delete, the level switch).
//
// Layer rule: a folder includes only folders below it. main_screen/ sits
// above every folder but start/, and calls down into the editors and
// dialogs it opens.
#pragma once

#include <SDL.h>

// The main screen: its start, then the loop (the last step of start-up).
[[noreturn]] void MainLoop();
// One pass of the main loop: the timed redraw, every waiting event (each
// followed by a redraw where MainEvent asks for one), then the pacing.
void MainPass();
// Handles one event of the main screen as its dispatch table says; returns
// whether the screen must be redrawn after it.
bool MainEvent(const SDL_Event& event);
// The handlers MainEvent dispatches to. MainMotion and MainRelease return
// whether a redraw follows.
void MainKey(SDL_Keycode key);
bool MainMotion(int x, int y);
void MainPress();
bool MainRelease(Uint8 button);
void MainTrigger(Uint8 axis);
void MainControllerButton(Uint8 button);
void InitScreenAction(const char* action);
void PrevLevel();
void NextLevel();
void SetZoom(int zoom);
// One wheel step (1 in, -1 out): over the map the map point under the
// pointer stays under it, as far as the level's edges let the map move.
void WheelZoom(int step);
