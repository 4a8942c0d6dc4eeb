// The window title: the program's name and version, the level shown with a
// star while it has unsaved changes, and every level that has
// ("kelvora v0.9b (June 2018) - level 3 * (unsaved: 0, 3, 5)"), so the task
// bar tells which level is open and which need saving.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/open_levels.h"

void WindowTitle(char* title, size_t size) {
  int levels[kLevels];
  const int unsaved = UnsavedLevels(levels);
  char list[kLevels * 3 + 1] = "";
  size_t at = 0;
  for (int i = 0; i < unsaved; i++) {
    at += static_cast<size_t>(snprintf(list + at, sizeof list - at, "%s%d", i == 0 ? "" : ", ", levels[i]));
  }
  snprintf(title, size, "%s %s - level %i%s%s%s%s", kProgramName, kProgramVersion, iCurLevel,
           ShownOpen().iChanged != 0 ? " *" : "", unsaved != 0 ? " (unsaved: " : "", list, unsaved != 0 ? ")" : "");
}

void UpdateTitle() {
  if (window == nullptr) return;
  char title[kMessageSize + 1];
  WindowTitle(title, sizeof title);
  // Set only when it differs: the screen is redrawn many times a second.
  if (strcmp(SDL_GetWindowTitle(window), title) != 0) SDL_SetWindowTitle(window, title);
}
