// Linked into every test program: the environment the tests run in, set
// before main so that SDL sees it whichever way the program is started
// (ctest, by hand, or in a child process).
#include <cstdlib>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // A dummy window never has the focus; controller events must still arrive.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    // Without a display a message box fails at once instead of waiting.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
  }
};

const TestEnvironment environment;

}  // namespace
