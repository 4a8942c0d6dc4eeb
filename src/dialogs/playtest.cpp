// The play-test: the game's JAR, as last saved, runs in the phone emulator on
// a thread of its own, so the editor stays usable while the game is played.
// Nothing tracks the running emulators; each request starts another one.
#include <SDL.h>

#include <cstdio>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "media/media.h"
#include "package/package.h"

int StartGame(void*) {
  PlaySound("wav/emulator.wav");
  char emulator[kMessageSize + 1];
  snprintf(emulator, sizeof(emulator), "emulator%smicroemulator.jar", kDirSep);
  const char* const arguments[] = {"java", "-jar", emulator, sPathFile, nullptr};
  if (RunAndWait(arguments) != 0) {
    snprintf(sWarning, sizeof(sWarning), "Could not execute emulator! Is Java installed?");
    Warning();
  }
  return 0;
}

void Playtest() {
  SDL_Thread* thread = SDL_CreateThread(StartGame, "StartGame", nullptr);
  if (thread == nullptr) {
    ConsoleWarn("Could not create thread!");
    return;
  }
  SDL_DetachThread(thread);
}
