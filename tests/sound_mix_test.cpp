// The sound slots: loading and converting WAV files, mixing them in the
// audio callback, the claim of a slot from two threads at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "media/media.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

constexpr int kBuffer = 2048;  // one callback: 512 frames of 16-bit stereo

void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

// A device-format file (44100 Hz, 16-bit stereo) holding one value throughout.
void WriteConstant(const std::string& path, int frames, int16_t value) {
  std::string data;
  for (int i = 0; i < frames * 2; i++) Put16(data, static_cast<uint16_t>(value));
  WriteWav(path, 44100, 2, 16, data);
}

int16_t SampleAt(const std::vector<Uint8>& stream, int index) {
  return static_cast<int16_t>(stream[2 * index] | (stream[2 * index + 1] << 8));
}

std::vector<Uint8> Mix() {
  std::vector<Uint8> stream(kBuffer, 0xAA);
  MixAudio(nullptr, stream.data(), kBuffer);
  return stream;
}

class Sound : public testing::Test {
 protected:
  void SetUp() override {
    iNoAudio = 0;
    ResetSounds();
  }
  void TearDown() override { ResetSounds(); }
  int Busy() const {
    int busy = 0;
    for (const sound& slot : sounds) busy += slot.played != slot.length ? 1 : 0;
    return busy;
  }
  TempWorkDir dir_;
};

TEST_F(Sound, OverlappingSoundsAddAndClip) {
  struct Case {
    int16_t a, b, sum;
  } cases[] = {{1000, 2000, 3000}, {-1500, 500, -1000}, {30000, 10000, 32767}, {-30000, -10000, -32768}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
    ResetSounds();
    WriteConstant("a.wav", 2000, c.a);
    WriteConstant("b.wav", 2000, c.b);
    PlaySound("a.wav");
    PlaySound("b.wav");
    std::vector<Uint8> stream = Mix();
    for (int i : {0, 1, 511, 1023}) EXPECT_EQ(SampleAt(stream, i), c.sum) << "sample " << i;
    EXPECT_EQ(sounds[0].played, static_cast<Uint32>(kBuffer));
    EXPECT_EQ(sounds[1].played, static_cast<Uint32>(kBuffer));
  }
}

TEST_F(Sound, DeviceFormatPlaysUnchanged) {
  std::string data;
  for (int i = 0; i < 300 * 2; i++) Put16(data, static_cast<uint16_t>(i * 97 - 20000));
  WriteWav("plain.wav", 44100, 2, 16, data);
  PlaySound("plain.wav");
  ASSERT_EQ(sounds[0].length, data.size());
  EXPECT_EQ(memcmp(sounds[0].samples, data.data(), data.size()), 0);
  std::vector<Uint8> stream = Mix();
  EXPECT_EQ(memcmp(stream.data(), data.data(), data.size()), 0);
  // Past the sound's end the callback gives silence, not the old fill.
  for (size_t i = data.size(); i < stream.size(); i++) ASSERT_EQ(stream[i], 0) << i;
}

TEST_F(Sound, ShortSoundFreesItsSlotAndTheFirstFreeSlotIsReused) {
  WriteConstant("long.wav", 5000, 100);
  WriteConstant("short.wav", 100, 100);  // 400 bytes, under one callback
  PlaySound("long.wav");
  PlaySound("short.wav");
  PlaySound("long.wav");
  EXPECT_EQ(Busy(), 3);
  Mix();
  EXPECT_EQ(sounds[1].played, sounds[1].length);
  EXPECT_EQ(Busy(), 2);
  PlaySound("short.wav");
  EXPECT_EQ(sounds[1].played, 0u);
  EXPECT_EQ(sounds[1].length, 400u);
  EXPECT_EQ(sounds[3].length, 0u);  // slot 3 was never needed
}

TEST_F(Sound, TwentyBusySlotsDropTheTwentyFirst) {
  WriteConstant("long.wav", 5000, 100);
  WriteConstant("other.wav", 10, 100);
  for (int i = 0; i < kSoundSlots; i++) PlaySound("long.wav");
  ASSERT_EQ(Busy(), kSoundSlots);
  sound before[kSoundSlots];
  memcpy(before, sounds, sizeof(before));
  PlaySound("other.wav");
  EXPECT_EQ(memcmp(before, sounds, sizeof(before)), 0);
  // All twenty are heard: twenty times 100 in every sample.
  EXPECT_EQ(SampleAt(Mix(), 7), 2000);
}

TEST_F(Sound, OtherFormatIsConvertedToTheRightLength) {
  // 22,050 Hz mono 8-bit: every frame becomes two 16-bit stereo frames.
  constexpr int kFrames = 11025;  // half a second
  std::string data;
  for (int i = 0; i < kFrames; i++) data += static_cast<char>((i / 50) % 2 != 0 ? 0xC0 : 0x40);
  WriteWav("low.wav", 22050, 1, 8, data);
  PlaySound("low.wav");
  const Uint32 expected = kFrames * 2 * 4;
  EXPECT_NEAR(static_cast<double>(sounds[0].length), expected, 16.0);
  EXPECT_EQ(sounds[0].length % 4, 0u);
  // Same pitch: a square wave of 100 source frames per period has 200
  // device frames per period; count the sign changes of the left channel.
  int changes = 0;
  const int frames = static_cast<int>(sounds[0].length / 4);
  auto left = [&](int frame) {
    return static_cast<int16_t>(sounds[0].samples[4 * frame] | (sounds[0].samples[4 * frame + 1] << 8));
  };
  for (int f = 1; f < frames; f++) changes += (left(f) >= 0) != (left(f - 1) >= 0) ? 1 : 0;
  EXPECT_NEAR(changes, kFrames / 50 - 1, 2);
}

TEST_F(Sound, NoAudioOpensNoFile) {
  iNoAudio = 1;
  PlaySound("wav/missing.wav");
  EXPECT_EQ(Busy(), 0);
  iNoAudio = 0;
}

// A sound file removed or damaged during the session: one warning for each
// file, however often it is asked for, and the other sounds still play.
TEST_F(Sound, UnloadableFileWarnsOnceAndTheEditorGoesOn) {
  WriteConstant("gone.wav", 100, 100);
  PlaySound("gone.wav");
  ASSERT_EQ(Busy(), 1);
  ASSERT_EQ(unlink("gone.wav"), 0);
  ASSERT_TRUE(WriteFile("broken.wav", "RIFF, but nothing of a sound"));
  WriteConstant("fine.wav", 100, 100);
  testing::internal::CaptureStdout();
  for (int n = 0; n < 3; n++) {
    PlaySound("gone.wav");
    PlaySound("broken.wav");
  }
  PlaySound("fine.wav");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Busy(), 2);
  const std::string tail = "! The editor goes on without this sound.\n";
  for (const char* file : {"gone.wav", "broken.wav"}) {
    const std::string head = std::string("[ WARN ] Could not load ") + file + ": ";
    const size_t at = out.find(head);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.find(head, at + 1), std::string::npos) << out;
    EXPECT_NE(out.find(tail, at), std::string::npos) << out;
  }
  int lines = 0;
  for (char c : out) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 2) << out;
}

TEST_F(Sound, TwoThreadsNeverShareASlot) {
  // A long file widens the window between the search and the claim.
  WriteConstant("big.wav", 200000, 100);
  auto play = [] {
    for (int i = 0; i < kSoundSlots / 2; i++) PlaySound("big.wav");
  };
  std::thread first(play), second(play);
  first.join();
  second.join();
  EXPECT_EQ(Busy(), kSoundSlots);
  std::set<Uint8*> buffers;
  for (const sound& slot : sounds) buffers.insert(slot.samples);
  EXPECT_EQ(buffers.size(), static_cast<size_t>(kSoundSlots));
}

TEST_F(Sound, RealDeviceMixesASoundToItsEnd) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16LSB;
  want.channels = 2;
  want.samples = 512;
  want.callback = MixAudio;
  ASSERT_EQ(SDL_OpenAudio(&want, nullptr), 0) << SDL_GetError();
  SDL_PauseAudio(0);
  WriteConstant("short.wav", 2000, 100);
  PlaySound("short.wav");
  bool done = false;
  for (int wait = 0; wait < 3000 && !done; wait++) {  // 30 s only bound a hang
    SDL_Delay(10);
    SDL_LockAudio();
    done = sounds[0].played == sounds[0].length;
    SDL_UnlockAudio();
  }
  SDL_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  EXPECT_TRUE(done) << "played " << sounds[0].played << " of " << sounds[0].length;
}

}  // namespace
