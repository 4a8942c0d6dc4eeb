// The sound effects, made by simple synthesis: tones, sweeps and noise
// bursts under envelopes. Most are stored in the audio device's own format
// (44,100 Hz, 16-bit, stereo); a few are stored smaller (mono, a lower rate,
// 8-bit) because the editor converts every effect to the device's format as
// it plays it.
#include <cmath>
#include <string>
#include <vector>

#include "artgen.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Format {
  int rate;
  int channels;
  int bits;  // 8 (unsigned) or 16 (signed little-endian)
};

constexpr Format kDevice{44100, 2, 16};
constexpr Format kSmall{22050, 1, 8};
constexpr Format kMono16{11025, 1, 16};

// One partial of an effect: a tone gliding from f0 to f1 Hz (noise when
// noise is set), starting at start seconds and lasting length seconds, with
// a short attack and an exponential decay.
struct Voice {
  double start, length;
  double f0, f1;
  double volume;
  double decay;  // per second; 0 keeps the level until the end
  bool noise;
  bool square;
};

struct Effect {
  const char* file;
  Format format;
  double seconds;
  std::vector<Voice> voices;
};

double Sample(const Voice& v, double t, uint32_t& rng) {
  double local = t - v.start;
  if (local < 0 || local >= v.length) return 0;
  double attack = std::min(1.0, local / 0.004);
  double release = std::min(1.0, (v.length - local) / 0.01);
  double level = v.volume * attack * release * (v.decay > 0 ? std::exp(-v.decay * local) : 1.0);
  if (v.noise) {
    rng = rng * 1664525u + 1013904223u;
    return level * ((rng >> 8) / 8388608.0 - 1.0);
  }
  // Phase of a linear glide: integral of the frequency.
  double k = (v.f1 - v.f0) / v.length;
  double phase = 2 * kPi * (v.f0 * local + 0.5 * k * local * local);
  double wave = std::sin(phase);
  if (v.square) wave = wave >= 0 ? 0.6 : -0.6;
  return level * wave;
}

void Put16(std::string& out, int value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t value) {
  for (int k = 0; k < 4; k++) out.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
}

std::string Wave(const Effect& e) {
  const Format& f = e.format;
  int frames = static_cast<int>(e.seconds * f.rate);
  std::string data;
  uint32_t rng = 12345;
  for (int i = 0; i < frames; i++) {
    double t = static_cast<double>(i) / f.rate, mix = 0;
    for (const Voice& v : e.voices) mix += Sample(v, t, rng);
    mix = std::max(-1.0, std::min(1.0, mix));
    for (int c = 0; c < f.channels; c++) {
      if (f.bits == 8)
        data.push_back(static_cast<char>(static_cast<uint8_t>(128 + std::lround(mix * 127))));
      else
        Put16(data, static_cast<int>(std::lround(mix * 32767)));
    }
  }
  int block = f.channels * f.bits / 8;
  std::string out = "RIFF";
  Put32(out, static_cast<uint32_t>(36 + data.size()));
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, f.channels);
  Put32(out, static_cast<uint32_t>(f.rate));
  Put32(out, static_cast<uint32_t>(f.rate * block));
  Put16(out, block);
  Put16(out, f.bits);
  out += "data";
  Put32(out, static_cast<uint32_t>(data.size()));
  return out + data;
}

}  // namespace

void MakeSounds() {
  const Effect kEffects[] = {
      {"screen2or3.wav", kDevice, 0.14, {{0, 0.14, 520, 880, 0.5, 12, false, false}}},
      {"extras.wav",
       kDevice,
       0.42,
       {{0, 0.2, 660, 660, 0.4, 10, false, false}, {0.12, 0.3, 990, 990, 0.4, 9, false, false}}},
      {"ok_close.wav",
       kDevice,
       0.2,
       {{0, 0.2, 784, 523, 0.45, 14, false, false}, {0, 0.03, 0, 0, 0.2, 60, true, false}}},
      {"hum_adj.wav", kSmall, 0.06, {{0, 0.06, 1400, 1200, 0.4, 50, false, true}}},
      {"level_change.wav",
       kDevice,
       0.5,
       {{0, 0.5, 220, 660, 0.4, 4, false, false}, {0, 0.5, 222, 664, 0.2, 4, false, true}}},
      {"save.wav",
       kDevice,
       0.62,
       {{0, 0.2, 523, 523, 0.4, 8, false, false},
        {0.14, 0.2, 659, 659, 0.4, 8, false, false},
        {0.28, 0.34, 784, 784, 0.45, 6, false, false}}},
      {"popup_yn.wav",
       kDevice,
       0.34,
       {{0, 0.14, 587, 587, 0.4, 10, false, false}, {0.14, 0.2, 740, 780, 0.4, 8, false, false}}},
      {"popup.wav",
       kDevice,
       0.26,
       {{0, 0.26, 300, 900, 0.35, 6, false, false}, {0, 0.26, 0, 0, 0.08, 10, true, false}}},
      {"popup_close.wav",
       kDevice,
       0.22,
       {{0, 0.22, 900, 300, 0.35, 7, false, false}, {0, 0.22, 0, 0, 0.06, 12, true, false}}},
      {"plus_minus.wav", kMono16, 0.05, {{0, 0.05, 1800, 1800, 0.35, 40, false, false}}},
      {"emulator.wav",
       kDevice,
       0.9,
       {{0, 0.9, 110, 880, 0.35, 2, false, true},
        {0, 0.9, 0, 0, 0.1, 3, true, false},
        {0.6, 0.3, 1320, 1320, 0.3, 8, false, false}}},
  };
  for (const Effect& e : kEffects) SaveBytes(std::string("wav/") + e.file, Wave(e));
}
