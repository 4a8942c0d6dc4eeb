// Sounds for the tests (see sounds.h).
#include "support/sounds.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>

#include "media/media.h"
#include "support/testenv.h"

void WriteWav(const std::string& path, int rate, int channels, int bits, const std::string& data) {
  auto put = [](std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  std::string wav = "RIFF";
  put(wav, static_cast<uint32_t>(36 + data.size()), 4);
  wav += "WAVEfmt ";
  put(wav, 16, 4);
  put(wav, 1, 2);  // PCM
  put(wav, static_cast<uint32_t>(channels), 2);
  put(wav, static_cast<uint32_t>(rate), 4);
  put(wav, static_cast<uint32_t>(rate * channels * bits / 8), 4);  // bytes per second
  put(wav, static_cast<uint32_t>(channels * bits / 8), 2);         // block align
  put(wav, static_cast<uint32_t>(bits), 2);
  wav += "data";
  put(wav, static_cast<uint32_t>(data.size()), 4);
  wav += data;
  ASSERT_TRUE(WriteFile(path, wav)) << path;
}

void WriteTestWav(const std::string& path, int frames) {
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos) mkdir(path.substr(0, slash).c_str(), 0700);
  // The device's rate and format, so nothing is resampled or converted.
  WriteWav(path, 44100, 2, 16, std::string(static_cast<size_t>(frames) * 4, '\0'));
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
