// Helpers of the tests of the tile and object screens: a real hidden window
// and software renderer, pushed input events, a tiny WAV file for the sounds
// those screens play, and a guard that closes a screen that fails to close.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "app/app.h"
#include "media/media.h"
#include "support/testenv.h"

// Opens the window and renderer that every drawing routine uses, at scale 1,
// without an audio device: the sound slots then keep what PlaySound put in.
inline void OpenEditorTestScreen() {
  // The test runner is meant to set these; setting them here as well keeps
  // the tests right when it does not.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER), 0)
      << SDL_GetError();
  if (window == nullptr) {
    window = SDL_CreateWindow("test", 0, 0, kLayoutWidth * 2, kLayoutHeight * 2, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  if (ascreen == nullptr) {
    ascreen = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(ascreen, nullptr) << SDL_GetError();
  }
  iScale = 1;
}

// Opens the editor's font at 20 points as font[20], the size of value fields.
inline void OpenNumberFont() {
  if (TTF_WasInit() == 0) ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  if (font[20] == nullptr) {
    std::string file = SourceDir() + "/ttf/Bitstream-Vera-Sans-Bold.ttf";
    font[20] = TTF_OpenFont(file.c_str(), 20);
    ASSERT_NE(font[20], nullptr) << TTF_GetError();
  }
}

inline void PushEvent(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

inline void PushKey(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  PushEvent(event);
}

inline void PushMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  PushEvent(event);
}

// A mouse button event; its own position is deliberately off the screen,
// since the screens must use the position of the last motion instead.
inline void PushMouseButton(Uint32 type, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = -500;
  event.button.y = -500;
  PushEvent(event);
}

inline void PushPadRelease(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONUP;
  event.cbutton.button = button;
  PushEvent(event);
}

// Pushes Escape after a delay so that a screen that does not close by
// itself still returns; fired() tells the test that it had to.
class CloseGuard {
 public:
  explicit CloseGuard(Uint32 ms = 3000) { timer_ = SDL_AddTimer(ms, Fire, &fired_); }
  ~CloseGuard() { SDL_RemoveTimer(timer_); }
  bool fired() const { return fired_.load(); }

 private:
  static Uint32 Fire(Uint32, void* param) {
    static_cast<std::atomic<bool>*>(param)->store(true);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
    return 0;
  }
  SDL_TimerID timer_ = 0;
  std::atomic<bool> fired_{false};
};

// Writes a short mono 8-bit WAV file (silence) at path, making its folder.
inline void WriteTestWav(const std::string& path) {
  mkdir(path.substr(0, path.rfind('/')).c_str(), 0700);
  const uint32_t samples = 64;
  std::string wav = "RIFF";
  auto u32 = [&wav](uint32_t v) {
    for (int i = 0; i < 4; i++) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&wav](uint16_t v) {
    wav.push_back(static_cast<char>(v & 0xFF));
    wav.push_back(static_cast<char>(v >> 8));
  };
  u32(36 + samples);
  wav += "WAVEfmt ";
  u32(16);
  u16(1);      // PCM
  u16(1);      // mono
  u32(22050);  // rate
  u32(22050);  // bytes per second
  u16(1);      // block align
  u16(8);      // bits
  wav += "data";
  u32(samples);
  wav.append(samples, static_cast<char>(0x80));
  ASSERT_TRUE(WriteFile(path, wav));
}

// Empties the sound slots; with no audio device nothing plays them, so each
// PlaySound leaves one slot busy and the count tells how many sounds played.
inline void ResetSounds() {
  for (sound& slot : sounds) {
    SDL_free(slot.samples);
    slot = sound{nullptr, 0, 0};
  }
}

inline int SoundsPlayed() {
  int busy = 0;
  for (const sound& slot : sounds) busy += slot.length != slot.played ? 1 : 0;
  return busy;
}

// A texture of one colour, standing in for a picture whose place is tested.
inline SDL_Texture* SolidTexture(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_NE(surface, nullptr) << SDL_GetError();
  if (surface == nullptr) return nullptr;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, g, b));
  SDL_Texture* texture = SDL_CreateTextureFromSurface(ascreen, surface);
  SDL_FreeSurface(surface);
  return texture;
}

constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00,
                   kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;

// What the renderer shows, as ARGB pixels.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

inline Frame ReadFrame() {
  Frame frame;
  SDL_GetRendererOutputSize(ascreen, &frame.width, &frame.height);
  frame.pixels.resize(static_cast<size_t>(frame.width * frame.height));
  EXPECT_EQ(SDL_RenderReadPixels(ascreen, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(),
                                 frame.width * 4),
            0)
      << SDL_GetError();
  return frame;
}

inline void ClearScreenWhite() {
  SDL_SetRenderDrawColor(ascreen, 255, 255, 255, 255);
  SDL_RenderClear(ascreen);
}
