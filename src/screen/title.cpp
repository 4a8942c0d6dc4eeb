// The window title: the program's name and version, the level shown and a
// star while it has unsaved changes ("kelvora v0.9b (June 2018) - level 3 *"),
// so the task bar tells which level is open and whether it needs saving.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"

void WindowTitle(char* title, size_t size) {
  snprintf(title, size, "%s %s - level %i%s", kProgramName, kProgramVersion, iCurLevel,
           iChanged != 0 ? " *" : "");
}

void UpdateTitle() {
  if (window == nullptr) return;
  char title[kMessageSize + 1];
  WindowTitle(title, sizeof title);
  // Set only when it differs: the screen is redrawn many times a second.
  if (strcmp(SDL_GetWindowTitle(window), title) != 0) SDL_SetWindowTitle(window, title);
}
