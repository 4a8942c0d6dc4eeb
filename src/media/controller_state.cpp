// The game controller in use, if any.
#include "media/media.h"

int iController = 0;
SDL_GameController* controller = nullptr;
SDL_Joystick* joystick = nullptr;
SDL_Haptic* haptic = nullptr;
char sControllerName[kControllerNameSize];
