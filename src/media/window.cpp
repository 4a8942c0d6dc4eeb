// Start of the screen: SDL, the window and its renderer, fonts, cursors, the
// audio device, the icon and the game controller, then the pictures; or,
// for the commands that draw without a window, a renderer on a picture with
// the fonts and the pictures. Also the step between the four window states.
#include <SDL_image.h>

#include <cstdlib>

#include "app/app.h"
#include "media/media.h"

namespace {

// Audio is started on its own (InitAudio): the editor runs without it.
constexpr Uint32 kInitFlags = SDL_INIT_VIDEO | SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;
constexpr const char kWindowTitle[] = "kelvora v0.9b (June 2018)";

[[noreturn]] void FailWith(const char* format, const char* detail) {
  snprintf(sError, sizeof(sError), format, detail);
  ErrorAndExit();
}

void ApplyWindowState() {
  SDL_SetWindowFullscreen(window, static_cast<Uint32>(iFullscreen));
  SDL_SetWindowSize(window, kLayoutWidth * iScale, kLayoutHeight * iScale);
  SDL_RenderSetLogicalSize(ascreen, kLayoutWidth * iScale, kLayoutHeight * iScale);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// SDL falls back to a driver without a visible window when there is no
// display; the editor would then wait behind a window nobody sees, so it
// ends unless the user asked for such a driver through SDL_VIDEODRIVER.
void RefuseInvisibleDriver() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && asked[0] != '\0') return;
  const char* driver = WindowlessVideoDriver();
  if (driver != nullptr) FailWith("There is no display to open the window on (video driver %s)!", driver);
}

// Without a device the editor runs as with --noaudio.
void WithoutSound(const char* what) {
  ConsoleWarn("%s: %s! The editor runs without sound.", what, SDL_GetError());
  iNoAudio = 1;
}

}  // namespace

SDL_Window* window = nullptr;
SDL_Renderer* ascreen = nullptr;
SDL_Cursor* curArrow = nullptr;
SDL_Cursor* curWait = nullptr;
SDL_Cursor* curHand = nullptr;
SDL_Cursor* curText = nullptr;

void InitVideo() {
  if (SDL_Init(kInitFlags) < 0) FailWith("Unable to init SDL: %s!", SDL_GetError());
  atexit(SDL_Quit);
  RefuseInvisibleDriver();
  window = SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            kLayoutWidth * iScale, kLayoutHeight * iScale,
                            static_cast<Uint32>(iFullscreen));
  if (window == nullptr) FailWith("Unable to create a window: %s!", SDL_GetError());
  ascreen = SDL_CreateRenderer(window, -1, 0);
  if (ascreen == nullptr) FailWith("Unable to set video mode: %s!", SDL_GetError());
  // Before any texture exists, so that every picture scales without smoothing.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (iFullscreen != 0) {
    SDL_RenderSetLogicalSize(ascreen, kLayoutWidth * iScale, kLayoutHeight * iScale);
  }
}

void InitFonts() {
  if (TTF_Init() == -1) {
    snprintf(sError, sizeof(sError), "Could not initialize TTF!");
    ErrorAndExit();
  }
  LoadFonts();
}

void InitCursors() {
  curArrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  curWait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  curHand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  curText = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
}

void InitAudio() {
  // With --noaudio the audio subsystem is never started, so a machine without
  // any audio driver starts too.
  if (iNoAudio == 1) return;
  ConsoleOK("Initializing audio.");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    WithoutSound("Unable to init audio");
    return;
  }
  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = 44100;
  wanted.format = AUDIO_S16LSB;
  wanted.channels = 2;
  wanted.samples = 512;
  wanted.callback = MixAudio;
  wanted.userdata = nullptr;
  // No obtained format: SDL converts, so the callback always sees this one.
  if (SDL_OpenAudio(&wanted, nullptr) < 0) {
    WithoutSound("Unable to open audio");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudio(0);
}

void LoadIcon() {
  char path[kMessageSize + 1];
  snprintf(path, sizeof(path), "%spng%svarious%skelvora_icon.png", sDataFolder, kDirSep, kDirSep);
  SDL_Surface* icon = IMG_Load(path);
  if (icon == nullptr) {
    ConsoleWarn("Could not load \"%s\": %s!", path, IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

void InitScreen() {
  // The pictures decode while SDL and the rest start; LoadPictures shows them.
  StartPictureDecoding();
  InitVideo();
  InitFonts();
  InitCursors();
  InitAudio();
  LoadIcon();
  InitController();
  LoadPictures();
  ConsoleInfo("Preloaded images: %i", iPreLoaded);
  SDL_SetCursor(curArrow);
}

void InitOffscreen() {
  // Kept for the rest of the program, as a window is.
  SDL_Surface* offscreen = SDL_CreateRGBSurfaceWithFormat(0, kLayoutWidth, kLayoutHeight, 32, kOffscreenFormat);
  if (offscreen == nullptr) FailWith("Unable to make a picture to draw on: %s!", SDL_GetError());
  ascreen = SDL_CreateSoftwareRenderer(offscreen);
  if (ascreen == nullptr) FailWith("Unable to draw on a picture: %s!", SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  InitFonts();
  LoadPictures();
}

void StepWindowState(int mode) {
  if (mode == 1) {
    iFullscreen = (iFullscreen != 0) ? 0 : kFullscreenFlag;
  } else if (iFullscreen == kFullscreenFlag) {
    iFullscreen = 0;
    iScale = 1;
  } else if (iScale == 1) {
    iScale = 2;
  } else if (iScale == 2) {
    iFullscreen = kFullscreenFlag;
  } else {
    ConsoleWarn("Unknown window state!");
  }
  ApplyWindowState();
  CloseFonts();
  LoadFonts();
}
