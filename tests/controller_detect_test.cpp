// Detection of game controllers at start-up, with SDL's virtual joysticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "media/media.h"

namespace {

// Each test brings these subsystems up itself and quits them at its end. In between, Attach plugs
// in virtual devices, InitController runs with its output captured, and the globals it leaves are
// compared with what is expected. When the last user quits, SDL closes open controllers and drops
// the virtual joysticks, so one case's devices are gone before the next.
constexpr Uint32 kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

struct Device {
  const char* name;
  bool gameController;  // false: a plain joystick SDL has no mapping for
};

struct Case {
  const char* what;
  std::vector<Device> devices;
  int keyboard;
  int controllerFound;
  const char* name;  // sControllerName afterwards (when found)
  int opened;        // game controllers left open
  // Pieces looked for anywhere in the captured output; their order is not checked and other text
  // may stand around them.
  std::vector<std::string> lines;
};

// Gives the new device's index, or a negative number when SDL refuses it, which the callers assert
// on.
int Attach(const Device& device) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.name = device.name;
  if (device.gameController) {
    // SDL supplies a mapping for a virtual device of this type, so it counts as a game controller;
    // the flight stick below gets none.
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  } else {
    desc.type = SDL_JOYSTICK_TYPE_FLIGHT_STICK;
    desc.naxes = 3;
    desc.nbuttons = 2;
  }
  return SDL_JoystickAttachVirtualEx(&desc);
}

// SDL finds a controller by instance ID only while it is open, so this counts open handles without
// relying on the global controller, which can point to just one of two pads.
int OpenedControllers() {
  int opened = 0;
  for (int i = 0; i < SDL_NumJoysticks(); i++) {
    if (SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)) != nullptr) opened++;
  }
  return opened;
}

TEST(Controller, Detection) {
  const Case cases[] = {
      {"one controller",
       {{"Pad One", true}},
       0,
       1,
       "Pad One",
       1,
       {"[ INFO ] Found a controller \"Pad One\"; \"Pad One\".\n",
        "[ INFO ] The game controller is not haptic.\n"}},
      {"two controllers, the second one's name kept",
       {{"Pad One", true}, {"Pad Two", true}},
       0,
       1,
       "Pad Two",
       2,
       {"\"Pad One\"; \"Pad One\"", "\"Pad Two\"; \"Pad Two\""}},
      {"a name of 29 characters is kept whole",
       {{"A controller name of 29 chars", true}},
       0,
       1,
       "A controller name of 29 chars",
       1,
       {"\"A controller name of 29 chars\"; \"A controller name of 29 chars\""}},
      {"a longer name is cut to 29 characters",
       {{"A controller name of forty characters!!!", true}},
       0,
       1,
       "A controller name of forty ch",
       1,
       {"\"A controller name of forty ch\"; \"A controller name of forty characters!!!\""}},
      {"--keyboard opens none",
       {{"Pad One", true}},
       1,
       0,
       "",
       0,
       {"[ INFO ] Using keyboard and mouse.\n"}},
      {"a plain joystick is ignored",
       {{"Stick", false}},
       0,
       0,
       "",
       0,
       {"[ INFO ] No controller found.\n"}},
      {"a plain joystick beside a controller",
       {{"Stick", false}, {"Pad Two", true}},
       0,
       1,
       "Pad Two",
       1,
       {"\"Pad Two\"; \"Pad Two\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(SDL_InitSubSystem(kSubsystems), 0) << SDL_GetError();
    for (const Device& device : c.devices) ASSERT_GE(Attach(device), 0) << SDL_GetError();
    iDebug = 1;
    iNoController = c.keyboard;
    iController = 1;  // detection must clear what an earlier run left
    // Emptied so that a name left by the case before cannot pass the check below.
    sControllerName[0] = '\0';
    testing::internal::CaptureStdout();
    InitController();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(iController, c.controllerFound);
    if (c.controllerFound == 1) {
      EXPECT_STREQ(sControllerName, c.name);
      // With two pads open, this fails if the two globals belong to different pads.
      EXPECT_EQ(joystick, SDL_GameControllerGetJoystick(controller));
    }
    // Must come before the quit below, which closes whatever is still open.
    EXPECT_EQ(OpenedControllers(), c.opened);
    for (const std::string& line : c.lines) {
      EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
    }
    if (c.controllerFound == 1) {
      EXPECT_EQ(out.find("No controller found"), std::string::npos) << out;
    }
    SDL_QuitSubSystem(kSubsystems);
    // After the quit these would point to closed devices, so the next case starts from null.
    controller = nullptr;
    joystick = nullptr;
    haptic = nullptr;
  }
  iDebug = 0;
  iNoController = 0;
  iController = 0;
}

TEST(Controller, WithoutDebugDetectionIsSilent) {
  ASSERT_EQ(SDL_InitSubSystem(kSubsystems), 0) << SDL_GetError();
  ASSERT_GE(Attach({"Pad One", true}), 0) << SDL_GetError();
  iDebug = 0;
  iNoController = 0;
  testing::internal::CaptureStdout();
  InitController();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Empty output could also mean that nothing was detected; this shows that the pad was found in
  // silence.
  EXPECT_EQ(iController, 1);
  SDL_QuitSubSystem(kSubsystems);
  iController = 0;
  controller = nullptr;
  joystick = nullptr;
}

}  // namespace
