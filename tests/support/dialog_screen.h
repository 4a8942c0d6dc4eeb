// Helpers of the tests of the save prompt, the start-up pop-up and the help
// screen: a fresh working folder with a WAV file for every dialog sound (each
// of its own length, so the busy slots tell which sounds played and in what
// order), a hidden window with a software renderer, plain coloured pictures
// for the dialog textures, pushed input events, and a timer that closes a
// screen that stays open.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <unistd.h>
#include <string>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "jarwriter.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"
#include "screen/screen.h"
#include "support/testenv.h"

namespace dialogtest {

// The dialog sounds, with the number of device frames of each file.
struct SoundFile {
  const char* name;
  int frames;
};
constexpr SoundFile kSoundFiles[] = {
    {"popup", 10}, {"popup_close", 20}, {"popup_yn", 30}, {"save", 40}, {"ok_close", 50}};

inline void WriteSoundFile(const std::string& path, int frames) {
  auto put = [](std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const uint32_t size = static_cast<uint32_t>(frames) * 4;
  std::string wav = "RIFF";
  put(wav, 36 + size, 4);
  wav += "WAVEfmt ";
  put(wav, 16, 4);
  put(wav, 1, 2);           // PCM
  put(wav, 2, 2);           // stereo
  put(wav, 44100, 4);       // the device rate, so nothing is resampled
  put(wav, 44100 * 4, 4);   // bytes per second
  put(wav, 4, 2);           // block align
  put(wav, 16, 2);          // bits
  wav += "data";
  put(wav, size, 4);
  wav.append(size, '\0');
  ASSERT_TRUE(WriteFile(path, wav));
}

inline void ResetSounds() {
  for (sound& slot : sounds) {
    SDL_free(slot.samples);
    slot = sound{nullptr, 0, 0};
  }
}

// The sounds started since ResetSounds, in order, as "popup_yn save ...".
// Nothing mixes them (no audio device), so each one keeps its slot.
inline std::string SoundsPlayed() {
  std::string played;
  for (const sound& slot : sounds) {
    if (slot.length == 0) continue;
    const char* name = "?";
    for (const SoundFile& file : kSoundFiles) {
      if (slot.length == static_cast<Uint32>(file.frames) * 4) name = file.name;
    }
    if (!played.empty()) played += ' ';
    played += name;
  }
  return played;
}

inline SDL_Texture* Plain(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, g, b));
  SDL_Texture* texture = SDL_CreateTextureFromSurface(ascreen, surface);
  SDL_FreeSurface(surface);
  return texture;
}

// The colour presented at a screen pixel, as 0xRRGGBB.
inline uint32_t PixelAt(int x, int y) {
  uint32_t pixel = 0;
  SDL_Rect one = {x, y, 1, 1};
  SDL_RenderReadPixels(ascreen, &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
  return pixel & 0xFFFFFF;
}

// Colours of the plain pictures, told apart by reading pixels back.
constexpr uint32_t kNormal = 0x0000C0;
constexpr uint32_t kPressed = 0x00C000;

// Window, renderer, font size 15 and the dialog pictures, made once per
// test program; the sounds' folder in a fresh working folder per test.
class DialogScreen : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER), 0)
        << SDL_GetError();
    window = SDL_CreateWindow("dialogs", 0, 0, kLayoutWidth * 2, kLayoutHeight * 2,
                              SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    ascreen = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(ascreen, nullptr) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    font[15] = TTF_OpenFont((SourceDir() + "/ttf/Bitstream-Vera-Sans-Bold.ttf").c_str(), 15);
    ASSERT_NE(font[15], nullptr) << TTF_GetError();
    imgfaded = Plain(kLayoutWidth, kLayoutHeight, 0x40, 0x40, 0x40);
    imgpopup_yn = Plain(392, 278, 0xF0, 0xF0, 0xF0);
    imgpopup = Plain(494, 446, 0xF0, 0xF0, 0xF0);
    imghelp = Plain(kLayoutWidth, kLayoutHeight, 0xE0, 0xE0, 0xE0);
    for (SDL_Texture** pair : {imgyes, imgno, imgok}) {
      pair[1] = Plain(85, 32, 0x00, 0x00, 0xC0);
      pair[2] = Plain(85, 32, 0x00, 0xC0, 0x00);
    }
    curArrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    curHand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  }

  void SetUp() override {
    ASSERT_EQ(mkdir("wav", 0700), 0);
    for (const SoundFile& file : kSoundFiles) {
      WriteSoundFile(std::string("wav/") + file.name + ".wav", file.frames);
    }
    iNoAudio = 0;
    iNoAnim = 1;
    iScale = 1;
    iXPos = 0;
    iYPos = 0;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ResetSounds();
  }

  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ResetSounds();
  }

  TempWorkDir dir_;
};

// A level that can be saved: the JAR in jar/, its unpacked copy in uncomp/,
// level 0 with unsaved changes.
class SavePrompt : public DialogScreen {
 protected:
  void SetUp() override {
    DialogScreen::SetUp();
    ASSERT_EQ(mkdir("jar", 0700), 0);
    ASSERT_EQ(mkdir("uncomp", 0700), 0);
    // As unpacked from the game's JAR: the manifest is there.
    ASSERT_EQ(mkdir("uncomp/META-INF", 0700), 0);
    ASSERT_TRUE(WriteFile("uncomp/META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n"));
    ASSERT_TRUE(WriteJar("jar/game.jar", {{"META-INF/", ""}, {"a.txt", "a"}}));
    snprintf(sPathFile, sizeof(sPathFile), "jar/game.jar");
    iCurLevel = 0;
    iChanged = 2;
    iYesOn = 0;
    iNoOn = 0;
  }
  static bool Saved() { return iChanged == 0 && access("uncomp/0.lvl", F_OK) == 0; }
};

// Screen pixels of the save prompt's buttons at scale 1.
constexpr int kYesX = 490, kNoX = 220, kButtonY = 444;

inline void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

inline void PushKey(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  Push(event);
}

inline void PushType(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  Push(event);
}

inline void PushMotion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  Push(event);
}

// The button event's own position lies off the screen: the dialogs must
// test the position of the last motion.
inline void PushMouse(Uint32 type, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = -500;
  event.button.y = -500;
  Push(event);
}

inline void PushClick(Uint8 button) {
  PushMouse(SDL_MOUSEBUTTONDOWN, button);
  PushMouse(SDL_MOUSEBUTTONUP, button);
}

inline void PushPadRelease(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONUP;
  event.cbutton.button = button;
  Push(event);
}

// Pushes a key after a delay, so that a screen the test expects to stay
// open still returns; fired() tells whether the screen needed it.
class Closer {
 public:
  explicit Closer(SDL_Keycode key, Uint32 ms = 300) : key_(key) {
    timer_ = SDL_AddTimer(ms, Fire, this);
  }
  ~Closer() { SDL_RemoveTimer(timer_); }
  Closer(const Closer&) = delete;
  Closer& operator=(const Closer&) = delete;
  bool fired() const { return fired_.load(); }

 private:
  static Uint32 Fire(Uint32, void* param) {
    auto* self = static_cast<Closer*>(param);
    self->fired_.store(true);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = self->key_;
    SDL_PushEvent(&event);
    return 0;
  }
  SDL_Keycode key_;
  SDL_TimerID timer_ = 0;
  std::atomic<bool> fired_{false};
};

}  // namespace dialogtest
