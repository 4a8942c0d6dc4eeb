// Sounds for the tests (see sounds.h).
#include "support/sounds.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>

#include "media/media.h"
#include "support/testenv.h"

void WriteTestWav(const std::string& path, int frames) {
  auto put = [](std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos) mkdir(path.substr(0, slash).c_str(), 0700);
  const uint32_t size = static_cast<uint32_t>(frames) * 4;
  std::string wav = "RIFF";
  put(wav, 36 + size, 4);
  wav += "WAVEfmt ";
  put(wav, 16, 4);
  put(wav, 1, 2);          // PCM
  put(wav, 2, 2);          // stereo
  put(wav, 44100, 4);      // the device rate, so nothing is resampled
  put(wav, 44100 * 4, 4);  // bytes per second
  put(wav, 4, 2);          // block align
  put(wav, 16, 2);         // bits
  wav += "data";
  put(wav, size, 4);
  wav.append(size, '\0');
  ASSERT_TRUE(WriteFile(path, wav)) << path;
}

void ResetSounds() {
  SDL_LockAudio();
  for (sound& slot : sounds) {
    SDL_free(slot.samples);
    slot = sound{nullptr, 0, 0};
  }
  SDL_UnlockAudio();
}

int SoundsPlayed() {
  int played = 0;
  for (const sound& slot : sounds) played += slot.length != 0 ? 1 : 0;
  return played;
}
