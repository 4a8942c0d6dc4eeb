// Linked into every test program: the environment the tests run in, set
// before main so that SDL sees it whichever way the program is started
// (ctest, by hand, or in a child process).
#include "app/platform.h"

namespace {

struct TestEnvironment {
  TestEnvironment() {
    SetVariable("SDL_VIDEODRIVER", "dummy");
    SetVariable("SDL_AUDIODRIVER", "dummy");
    // A dummy window never has the focus; controller events must still arrive.
    SetVariable("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1");
    // Without a display a message box fails at once instead of waiting.
    SetVariable("DISPLAY", nullptr);
    SetVariable("WAYLAND_DISPLAY", nullptr);
  }
};

const TestEnvironment environment;

}  // namespace
