// Checks that a screen handles a window close as the editor must: it quits,
// or with a failed save stays open. They run screens in child processes
// (death tests), which the Windows build of the tests does not take.
#pragma once

#include <SDL.h>

// Runs screen in a child process with a window close queued, then the
// answer for the save prompt when given, else Escape should the close be
// ignored: the editor must end with status 0 instead of returning, having
// played the sounds named (SoundNamesPlayed) when they are given.
void ExpectWindowCloseQuits(void (*screen)(), SDL_Keycode answer = SDLK_UNKNOWN,
                            const char* sounds = nullptr);

// Opens a screen, moves the pointer to (x, y), then sends a window close
// whose save prompt is answered Yes while the save fails: the screen must
// stay open, the level still changed and the screen drawn as before the
// close. The caller makes the save fail and marks the level changed; iChanged
// is 0 again afterwards.
void ExpectFailedSaveKeepsScreenOpen(void (*screen)(), int x, int y);
