// The play-test: the game's JAR, as last saved, runs in the phone emulator on
// a thread of its own, so the editor stays usable while the game is played.
// With unsaved levels the save prompt asks first: Yes saves them all, No
// plays the saved game (the edits stay), Cancel plays nothing.
// Nothing tracks the running emulators; each request starts another one.
// What the play-test needs is checked first, so that a missing emulator or
// Java is named with where it belongs instead of failing on the thread.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "app/platform.h"
#include "dialogs/dialogs.h"
#include "media/media.h"
#include "package/package.h"

namespace {

constexpr const char kEmulatorFolder[] = "emulator";
constexpr const char kEmulatorFile[] = "microemulator.jar";
constexpr const char kJava[] = "java";

void EmulatorPath(char* path, size_t size) {
  snprintf(path, size, "%s%s%s", kEmulatorFolder, kDirSep, kEmulatorFile);
}

// Whether a program of that name can be run from a folder of the search
// path, the way RunAndWait finds it (an empty entry is this folder).
bool OnSearchPath(const char* program) {
  const char* list = getenv("PATH");
  if (list == nullptr) return false;
  for (const char* entry = list;; entry++) {
    const char* end = strchr(entry, kSearchPathSeparator);
    const int length = static_cast<int>(end != nullptr ? end - entry : strlen(entry));
    char path[kMessageSize + 1];
    const int made = length == 0 ? snprintf(path, sizeof path, "%s%s", program, kProgramSuffix)
                                 : snprintf(path, sizeof path, "%.*s%s%s%s", length, entry,
                                            kDirSep, program, kProgramSuffix);
    if (made <= kMessageSize && IsRunnable(path)) return true;
    if (end == nullptr) return false;
    entry = end;
  }
}

}  // namespace

bool PlaytestReady() {
  char emulator[kMessageSize + 1];
  EmulatorPath(emulator, sizeof emulator);
  if (access(emulator, R_OK) != 0) {
    snprintf(sWarning, sizeof(sWarning),
             "Play-test needs the phone emulator: put %s into the folder %s%s.", kEmulatorFile,
             kEmulatorFolder, kDirSep);
    Warning();
    return false;
  }
  if (!OnSearchPath(kJava)) {
    snprintf(sWarning, sizeof(sWarning),
             "Play-test needs Java: install it so that %s is on the search path (PATH).", kJava);
    Warning();
    return false;
  }
  return true;
}

int StartGame(void*) {
  PlaySound("wav/emulator.wav");
  char emulator[kMessageSize + 1];
  EmulatorPath(emulator, sizeof emulator);
  const char* const arguments[] = {kJava, "-jar", emulator, sPathFile, nullptr};
  if (RunAndWait(arguments) != 0) {
    snprintf(sWarning, sizeof(sWarning), "Could not execute emulator! Is Java installed?");
    Warning();
  }
  return 0;
}

void Playtest() {
  if (!PlaytestReady()) return;
  // The emulator plays the JAR: with unsaved levels the prompt asks first.
  if (AnyUnsaved()) {
    PopUpSave(kPlayQuestion);
    if (iAnsweredCancel == 1) return;
    // Asked to save and the save failed: nothing is played.
    if (iAnsweredYes == 1 && AnyUnsaved()) return;
  }
  SDL_Thread* thread = SDL_CreateThread(StartGame, "StartGame", nullptr);
  if (thread == nullptr) {
    ConsoleWarn("Could not create thread!");
    return;
  }
  SDL_DetachThread(thread);
}
