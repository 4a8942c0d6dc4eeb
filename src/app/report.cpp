// The report functions: a console line and a message box, then either the
// end of the program (ErrorAndExit, FailedAndExit) or back to the caller
// (Warning). Without a display the box fails at once and the console line is
// all. With a video driver that shows no window the box is not tried at all:
// nobody could answer it, and SDL may reach for an X server that its video
// driver never connected to. Also the functions that run as the program ends.
#include <SDL.h>

#include <cstdlib>

#include "app/app.h"
#include "app/platform.h"

namespace {

// The functions of AtProgramEnd; the parts that hold a thread are few.
constexpr int kEndHooks = 4;
void (*endHooks[kEndHooks])() = {};
int iEndHooks = 0;

void RunEndHooks() {
  for (int i = iEndHooks - 1; i >= 0; i--) endHooks[i]();
}

// Video drivers that open no window anyone can see.
constexpr const char* kWindowlessDrivers[] = {"offscreen", "dummy", "evdev"};

void ShowBox(const char* title, const char* message) {
  if (WindowlessVideoDriver() != nullptr) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message, nullptr);
}

}  // namespace

const char* WindowlessVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // Before the video starts, the driver asked for is the one it will use.
  if (driver == nullptr) driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver == nullptr) return nullptr;
  for (const char* windowless : kWindowlessDrivers) {
    if (SDL_strcasecmp(driver, windowless) == 0) return windowless;
  }
  return nullptr;
}

int FatalStatus() { return iCheckOnly == 1 ? 2 : 1; }

void AtProgramEnd(void (*hook)()) {
  for (int i = 0; i < iEndHooks; i++) {
    if (endHooks[i] == hook) return;
  }
  if (iEndHooks == kEndHooks) abort();  // a part more than kEndHooks allows
  // Registered once, after the globals of every part were made: exit runs it
  // before it takes them down.
  if (iEndHooks == 0) atexit(RunEndHooks);
  endHooks[iEndHooks++] = hook;
}

void ErrorAndExit() {
  ConsoleFailed("%s", sError);
  ShowBox("Error", sError);
  exit(FatalStatus());
}

void FailedAndExit() {
  ConsoleFailed("%s", sError);
  if (!ConsoleSeen()) ShowBox("Error", sError);
  exit(FatalStatus());
}

void Warning() {
  ConsoleWarn("%s", sWarning);
  ShowBox("Warning", sWarning);
}
