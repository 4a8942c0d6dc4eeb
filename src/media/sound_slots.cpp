// The twenty playback slots that PlaySound fills and MixAudio reads.
#include "media/media.h"

sound sounds[kSoundSlots];
SDL_AudioDeviceID iAudioDevice = 1;
