// The twenty playback slots that PlaySound fills and MixAudio reads.
#include "media/media.h"

sound sounds[kSoundSlots];
