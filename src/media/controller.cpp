// Detection of the game controllers at start-up: every connected game
// controller is opened (so that its events arrive), a controller that can
// rumble greets the user with one full rumble, and the last one opened is
// the one whose name the start-up pop-up shows.
#include <cstdio>

#include "app/app.h"
#include "media/media.h"

// The game controller in use, if any.
int iController = 0;
SDL_GameController* controller = nullptr;
SDL_Joystick* joystick = nullptr;
SDL_Haptic* haptic = nullptr;
char sControllerName[kControllerNameSize];

namespace {

constexpr float kRumbleStrength = 1.0f;
constexpr Uint32 kRumbleMs = 1000;

const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

void Rumble() {
  haptic = SDL_HapticOpenFromJoystick(joystick);
  if (haptic == nullptr || SDL_HapticRumbleInit(haptic) != 0) {
    ConsoleWarn("Could not initialize the haptic device: %s!", SDL_GetError());
    return;
  }
  SDL_HapticRumblePlay(haptic, kRumbleStrength, kRumbleMs);
}

}  // namespace

void InitController() {
  iController = 0;
  if (iNoController == 1) {
    ConsoleInfo("Using keyboard and mouse.");
    return;
  }
  for (int index = 0; index < SDL_NumJoysticks(); index++) {
    if (SDL_IsGameController(index) == SDL_FALSE) continue;
    SDL_GameController* opened = SDL_GameControllerOpen(index);
    if (opened == nullptr) {
      ConsoleWarn("Could not open game controller %i: %s!", index, SDL_GetError());
      continue;
    }
    controller = opened;
    snprintf(sControllerName, sizeof(sControllerName), "%s",
             OrEmpty(SDL_GameControllerName(controller)));
    ConsoleInfo("Found a controller \"%s\"; \"%s\".", sControllerName,
                OrEmpty(SDL_GameControllerNameForIndex(index)));
    joystick = SDL_GameControllerGetJoystick(controller);
    iController = 1;
    if (SDL_JoystickIsHaptic(joystick) == 1) {
      Rumble();
    } else {
      ConsoleInfo("The game controller is not haptic.");
    }
  }
  if (iController != 1) ConsoleInfo("No controller found.");
}
