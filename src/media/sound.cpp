// Sound effects: PlaySound loads a WAV file, converts it to the device
// format and hands it to a free slot; MixAudio, the audio callback, mixes
// every slot into the output.
//
// A sound that cannot be loaded or converted (a file removed or damaged
// during the session) is reported once per file and then stays silent: the
// edits in memory matter more than the sound.
//
// PlaySound runs on the main thread and on the play-test thread. The claim
// lock keeps two calls from taking the same slot: it is held from the search
// for a free slot until the slot is marked busy. The slot fields themselves
// are read and set under the audio device lock, which SDL also holds while
// it runs the callback, so the callback never sees a half-set slot.
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "app/app.h"
#include "media/media.h"

// The twenty playback slots that PlaySound fills and MixAudio reads.
sound sounds[kSoundSlots];
SDL_AudioDeviceID iAudioDevice = 1;

namespace {

constexpr SDL_AudioFormat kDeviceFormat = AUDIO_S16LSB;
constexpr Uint8 kDeviceChannels = 2;
constexpr int kDeviceRate = 44100;

// Never destroyed: the play-test thread may still play a sound while the
// program ends.
std::mutex& ClaimLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

// The first slot whose sound has played to its end, or -1.
int FreeSlot() {
  int found = -1;
  SDL_LockAudioDevice(iAudioDevice);
  for (int slot = 0; slot < kSoundSlots && found == -1; slot++) {
    if (sounds[slot].played == sounds[slot].length) found = slot;
  }
  SDL_UnlockAudioDevice(iAudioDevice);
  return found;
}

// Warns about a sound that cannot be played, the first time for its file.
// Called with the claim lock held, which also guards the list.
void SoundFailed(const char* path) {
  static auto* warned = new std::vector<std::string>;
  for (const std::string& known : *warned) {
    if (known == path) return;
  }
  warned->push_back(path);
  ConsoleWarn("Could not load %s: %s! The editor goes on without this sound.", path,
              SDL_GetError());
}

}  // namespace

void PlaySound(const char* name) {
  if (iNoAudio == 1) return;
  char path[kMessageSize + 1];
  DataPath(name, path, sizeof path);
  std::lock_guard<std::mutex> claim(ClaimLock());
  int slot = FreeSlot();
  if (slot == -1) return;

  SDL_AudioSpec wave;
  Uint8* data = nullptr;
  Uint32 loaded = 0;
  if (SDL_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1, &wave, &data, &loaded) == nullptr) {
    SoundFailed(path);
    return;
  }
  // A file whose format SDL cannot convert is as unusable as a missing one.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, kDeviceFormat,
                        kDeviceChannels, kDeviceRate) < 0) {
    SDL_FreeWAV(data);
    SoundFailed(path);
    return;
  }
  size_t room = static_cast<size_t>(loaded) * static_cast<size_t>(cvt.len_mult + 1);
  auto* buffer = static_cast<Uint8*>(SDL_malloc(room));
  if (buffer == nullptr) {
    SDL_FreeWAV(data);
    SDL_OutOfMemory();
    SoundFailed(path);
    return;
  }
  memcpy(buffer, data, loaded);
  SDL_FreeWAV(data);
  cvt.buf = buffer;
  cvt.len = static_cast<int>(loaded);
  if (SDL_ConvertAudio(&cvt) < 0) {
    SDL_free(buffer);
    SoundFailed(path);
    return;
  }

  // The slot is free, so the callback reads nothing from its old buffer.
  SDL_free(sounds[slot].samples);
  SDL_LockAudioDevice(iAudioDevice);
  sounds[slot].samples = buffer;
  sounds[slot].played = 0;
  sounds[slot].length = static_cast<Uint32>(cvt.len_cvt);
  SDL_UnlockAudioDevice(iAudioDevice);
}

void MixAudio(void* /*userdata*/, Uint8* stream, int size) {
  SDL_memset(stream, 0, static_cast<size_t>(size));
  for (sound& slot : sounds) {
    Uint32 amount = slot.length - slot.played;
    if (amount > static_cast<Uint32>(size)) amount = static_cast<Uint32>(size);
    if (amount == 0) continue;
    SDL_MixAudioFormat(stream, slot.samples + slot.played, kDeviceFormat, amount,
                       SDL_MIX_MAXVOLUME);
    slot.played += amount;
  }
}
