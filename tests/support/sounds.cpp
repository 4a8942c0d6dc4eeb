// Sounds for the tests (see sounds.h).
#include "support/sounds.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "media/media.h"
#include "support/testenv.h"

// Writes WAV files of chosen lengths and tells from the sound slots which of them were started.
// WriteNamedSounds, WriteEveryNamedSound or LearnSoundLengths first fills a shared table of byte
// lengths and names; ResetSounds then empties the slots, the test plays, and SoundNamesPlayed
// looks each busy slot's length up in that table. This works only while the lengths differ from
// one another.
void WriteWav(const std::string& path, int rate, int channels, int bits, const std::string& data) {
  auto put = [](std::string& out, uint32_t v, int bytes) {
    // Lowest byte first, as WAV requires: 44100 is 0xAC44 and becomes 44 AC 00 00 in four bytes.
    for (int i = 0; i < bytes; i++) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  std::string wav = "RIFF";
  // Counts what follows this field: 4 bytes of WAVE, 24 of the format chunk and 8 of the data
  // chunk's header, then the samples.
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
  // Makes just the last folder of the path; the result is ignored because the folder may exist
  // already.
  if (slash != std::string::npos) mkdir(path.substr(0, slash).c_str(), 0700);
  // The device's rate and format, so nothing is resampled or converted.
  WriteWav(path, 44100, 2, 16, std::string(static_cast<size_t>(frames) * 4, '\0'));
}

void ResetSounds() {
  // The lock keeps an audio callback from reading samples while they are freed.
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

namespace {

struct NamedSound {
  const char* name;
  int frames;
};
// Each length must stay unique. popup has 10 frames of 4 bytes, so its slot is known by a length
// of 40.
constexpr NamedSound kNamedSounds[] = {
    {"popup", 10},      {"popup_close", 20}, {"popup_yn", 30},     {"save", 40},
    {"ok_close", 50},   {"emulator", 60},    {"level_change", 70}, {"screen2or3", 80},
    {"plus_minus", 90}, {"hum_adj", 100},    {"extras", 110}};

// Slot lengths and the names they tell, as written or learnt last.
std::vector<std::pair<Uint32, std::string>> known;

}  // namespace

void WriteNamedSounds(std::initializer_list<const char*> names) {
  known.clear();
  for (const char* name : names) {
    for (const NamedSound& sound : kNamedSounds) {
      if (strcmp(sound.name, name) != 0) continue;
      WriteTestWav(std::string("wav/") + name + ".wav", sound.frames);
      known.emplace_back(static_cast<Uint32>(sound.frames) * 4, name);
    }
  }
  // A name that is not in the table adds no entry, which leaves the counts unequal.
  ASSERT_EQ(known.size(), names.size()) << "a sound without a length of its own";
}

void WriteEveryNamedSound() {
  known.clear();
  for (const NamedSound& sound : kNamedSounds) {
    WriteTestWav(std::string("wav/") + sound.name + ".wav", sound.frames);
    known.emplace_back(static_cast<Uint32>(sound.frames) * 4, sound.name);
  }
}

void LearnSoundLengths(std::initializer_list<const char*> names) {
  known.clear();
  for (const char* name : names) {
    // Emptied before each sound, so that its length can be read from the first slot.
    ResetSounds();
    PlaySound((std::string("wav/") + name + ".wav").c_str());
    known.emplace_back(sounds[0].length, name);
  }
  ResetSounds();
}

std::string SoundNamesPlayed() {
  std::string played;
  for (const sound& slot : sounds) {
    if (slot.length == 0) continue;
    std::string name = "?";
    for (const auto& [length, known_name] : known) {
      if (slot.length == length) name = known_name;
    }
    if (!played.empty()) played += ' ';
    played += name;
  }
  return played;
}
