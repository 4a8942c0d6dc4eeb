// The two report functions: a console line and a message box, then either
// the end of the program (ErrorAndExit) or back to the caller (Warning).
// Without a display the box fails at once and the console line is all.
#include <SDL.h>

#include <cstdlib>

#include "app/app.h"

void ErrorAndExit() {
  ConsoleFailed("%s", sError);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", sError, nullptr);
  exit(1);
}

void Warning() {
  ConsoleWarn("%s", sWarning);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Warning", sWarning, nullptr);
}
