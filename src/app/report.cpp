// The two report functions: a console line and a message box, then either
// the end of the program (ErrorAndExit) or back to the caller (Warning).
// Without a display the box fails at once and the console line is all. With
// a video driver that shows no window the box is not tried at all: nobody
// could answer it, and SDL may reach for an X server that its video driver
// never connected to.
#include <SDL.h>

#include <cstdlib>

#include "app/app.h"

namespace {

// Video drivers that open no window anyone can see.
constexpr const char* kWindowlessDrivers[] = {"offscreen", "dummy", "evdev"};

void ShowBox(const char* title, const char* message) {
  // A script's command reports on the console alone.
  if (WindowlessVideoDriver() != nullptr || RunsCommand()) return;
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

bool RunsCommand() { return sExportPath[0] != '\0' || sImportPath[0] != '\0'; }

int FatalStatus() { return RunsCommand() ? 2 : 1; }

void ErrorAndExit() {
  ConsoleFailed("%s", sError);
  ShowBox("Error", sError);
  exit(FatalStatus());
}

void Warning() {
  ConsoleWarn("%s", sWarning);
  ShowBox("Warning", sWarning);
}
