// The window's four states through Zoom, the window of --zoom, the loading
// screen and its parallel decoding, and the start-up failures that end the
// program (run in child processes).
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "media/media.h"
#include "screen/screen.h"
#include "support/screenenv.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

struct WindowState {
  int scale, fullscreen, w, h;
};

WindowState Now() {
  WindowState state{iScale, iFullscreen, 0, 0};
  SDL_GetWindowSize(window, &state.w, &state.h);
  return state;
}

void ExpectState(int scale, int fullscreen, const char* what) {
  const WindowState state = Now();
  EXPECT_EQ(state.scale, scale) << what;
  EXPECT_EQ(state.fullscreen, fullscreen) << what;
  if (fullscreen == 0) {  // a full-screen window takes the desktop's size
    EXPECT_EQ(state.w, 712 * scale) << what;
    EXPECT_EQ(state.h, 682 * scale) << what;
  }
  const bool desktop = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                       SDL_WINDOW_FULLSCREEN_DESKTOP;
  EXPECT_EQ(desktop, fullscreen != 0) << what;
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(ascreen, &lw, &lh);
  EXPECT_EQ(lw, 712 * scale) << what;
  EXPECT_EQ(lh, 682 * scale) << what;
  // Fonts are reopened for the scale: entry 10 is as high as the font file
  // opened here at 10 * scale points.
  ASSERT_NE(font[10], nullptr) << what;
  const std::string file = SourceDir() + "/ttf/Bitstream-Vera-Sans-Bold.ttf";
  TTF_Font* reference = TTF_OpenFont(file.c_str(), 10 * scale);
  ASSERT_NE(reference, nullptr) << TTF_GetError();
  EXPECT_EQ(TTF_FontHeight(font[10]), TTF_FontHeight(reference)) << what;
  TTF_CloseFont(reference);
}

TEST(Zoom, StepsThroughTheFourWindowStates) {
  TempWorkDir work;  // Zoom reopens the fonts from the working folder
  LinkAssets();
  iNoAudio = 1;
  iScale = 1;
  iFullscreen = 0;
  CloseTestScreen();
  OpenTestScreen(false);
  const int height10 = TTF_FontHeight(font[10]);
  Zoom(0);
  ExpectState(2, 0, "scale 1 window -> scale 2 window");
  EXPECT_GT(TTF_FontHeight(font[10]), height10 * 3 / 2);
  Zoom(0);
  ExpectState(2, kFullscreenFlag, "-> scale 2 full screen");
  Zoom(0);
  ExpectState(1, 0, "-> scale 1 window");
  Zoom(1);
  ExpectState(1, kFullscreenFlag, "full-screen toggle keeps the scale");
  Zoom(0);
  ExpectState(1, 0, "scale 1 full screen -> scale 1 window");
  Zoom(1);
  Zoom(1);
  ExpectState(1, 0, "toggled twice");
  CloseTestScreen();
}

TEST(Zoom, ZoomOptionWindowAndFullScreenStart) {
  TempWorkDir work;
  LinkAssets();
  iNoAudio = 1;
  CloseTestScreen();
  iScale = 2;
  iFullscreen = 0;
  OpenTestScreen(false);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 1424);
  EXPECT_EQ(h, 1364);
  CloseTestScreen();

  iScale = 1;
  iFullscreen = kFullscreenFlag;
  OpenTestScreen(false);
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(ascreen, &lw, &lh);
  EXPECT_EQ(lw, 712) << "a full-screen start sets the logical size";
  Zoom(0);
  ExpectState(1, 0, "--fullscreen, then the size step");
  CloseTestScreen();
  iFullscreen = 0;
}

// Console lines go to standard output; the children send it to standard
// error, where the death test looks.
void ConsoleToStderr() { dup2(STDERR_FILENO, STDOUT_FILENO); }

// The loading screen at the --zoom scale: every counted picture loaded, the
// trough at (10, 10) sized 20 by 662 and the bar growing up from y 670 inside
// it, all in layout units doubled.
TEST(LoadingScreen, BarGrowsUpInsideItsTroughAtTheZoomScale) {
  TempWorkDir work;
  LinkAssets();
  iNoAudio = 1;
  iController = 0;
  CloseTestScreen();
  iScale = 2;
  iFullscreen = 0;
  OpenTestScreen(false);
  iNrToPreLoad = 0;  // the loading picture itself draws no bar
  LoadPictures();
  EXPECT_EQ(iPreLoaded, kPicturesToPreLoad);
  EXPECT_EQ(iNrToPreLoad, kPicturesToPreLoad);
  const int bar = iCurrentBarHeight;
  EXPECT_GT(bar, 648);
  EXPECT_LE(bar, 658);
  const Frame frame = ReadFrame();
  constexpr uint32_t kTrough = 0x222222, kBar = 0x444444;
  struct Spot {
    int x, y;
    uint32_t colour;
  };
  const int top = (670 - bar) * 2;
  const Spot kSpots[] = {
      {20, 20, kTrough},   {59, 1343, kTrough}, {23, 1339, kTrough},    {56, 1339, kTrough},
      {40, 1340, kTrough}, {24, 1339, kBar},    {55, 1339, kBar},       {40, top, kBar},
      {24, top, kBar},     {40, top - 1, kTrough},
  };
  for (const Spot& spot : kSpots) {
    EXPECT_EQ(frame.At(spot.x, spot.y), spot.colour) << spot.x << "," << spot.y;
  }
  CloseTestScreen();
  iScale = 1;
}

// A fresh window at scale 1 with every picture loaded, as at start.
void LoadPicturesOnFreshScreen(int controller) {
  iNoAudio = 1;
  iScale = 1;
  iFullscreen = 0;
  iController = controller;
  CloseTestScreen();
  OpenTestScreen(false);
  iNrToPreLoad = 0;
  LoadPictures();
}

// The button pictures come from gamepad/ with a controller and from buttons/
// without one: a picture tree without buttons/ loads only with a controller.
TEST(LoadingScreen, ButtonFolderFollowsTheController) {
  TempWorkDir work;
  LinkAssets();
  unlink("png");
  mkdir("png", 0700);
  for (const char* folder : {"back", "various", "front", "gamepad"}) {
    const std::string real = SourceDir() + "/png/" + folder;
    ASSERT_EQ(symlink(real.c_str(), (std::string("png/") + folder).c_str()), 0);
  }
  LoadPicturesOnFreshScreen(1);
  EXPECT_EQ(iPreLoaded, kPicturesToPreLoad);
  CloseTestScreen();
  iController = 0;
  EXPECT_EXIT(
      {
        ConsoleToStderr();
        OpenTestScreen(false);
        iNrToPreLoad = 0;
        LoadPictures();
      },
      testing::ExitedWithCode(1), "\\[FAILED\\] IMG_LoadTexture: .*previous_off.png");
}

// The pixels of a texture drawn unblended onto a target of its own size.
std::vector<uint32_t> TexturePixels(SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_Texture* target =
      SDL_CreateTexture(ascreen, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  SDL_SetRenderTarget(ascreen, target);
  SDL_SetRenderDrawColor(ascreen, 0, 0, 0, 0);
  SDL_RenderClear(ascreen);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(ascreen, texture, nullptr, nullptr);
  SDL_SetTextureBlendMode(texture, blend);
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  SDL_RenderReadPixels(ascreen, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
  SDL_SetRenderTarget(ascreen, nullptr);
  SDL_DestroyTexture(target);
  return pixels;
}

struct LoadedPicture {
  std::string path;
  SDL_Texture* texture;
};

// Every counted picture with the file it comes from, in loading order.
std::vector<LoadedPicture> CountedPictures(const char* buttons) {
  std::vector<LoadedPicture> pictures;
  for (int back = 0; back < kBackPictures; back++) {
    char file[32];
    snprintf(file, sizeof file, "png/back/%02X.png", back);
    pictures.push_back({file, imgback[back]});
  }
  for (const PictureFile& picture : kPictureTable) {
    const std::string folder = picture.folder != nullptr ? picture.folder : buttons;
    pictures.push_back({"png/" + folder + "/" + picture.file, *picture.slot});
  }
  return pictures;
}

// The textures made from pictures decoded on worker threads hold what the
// image library makes of each file loaded on its own: format, size, blending
// and every pixel, each in its own slot.
TEST(LoadingScreen, PicturesDecodedInParallelEqualThoseLoadedOneByOne) {
  TempWorkDir work;
  LinkAssets();
  LoadPicturesOnFreshScreen(0);
  std::vector<LoadedPicture> pictures = CountedPictures("buttons");
  pictures.push_back({"png/various/loading.png", imgloading});
  for (const LoadedPicture& picture : pictures) {
    ASSERT_NE(picture.texture, nullptr) << picture.path;
    SDL_Texture* alone = IMG_LoadTexture(ascreen, picture.path.c_str());
    ASSERT_NE(alone, nullptr) << picture.path;
    Uint32 format[2];
    int w[2], h[2];
    SDL_BlendMode blend[2];
    SDL_Texture* both[2] = {picture.texture, alone};
    for (int n = 0; n < 2; n++) {
      SDL_QueryTexture(both[n], &format[n], nullptr, &w[n], &h[n]);
      SDL_GetTextureBlendMode(both[n], &blend[n]);
    }
    EXPECT_EQ(format[0], format[1]) << picture.path;
    EXPECT_EQ(w[0], w[1]) << picture.path;
    EXPECT_EQ(h[0], h[1]) << picture.path;
    EXPECT_EQ(blend[0], blend[1]) << picture.path;
    EXPECT_TRUE(TexturePixels(picture.texture) == TexturePixels(alone)) << picture.path;
    SDL_DestroyTexture(alone);
  }
  CloseTestScreen();
}

// A picture tree like png/ in which one picture is missing or broken: its
// folder is a real one holding links to every other file of the real folder,
// the other folders are links.
void PictureTreeWith(const std::string& changed, const std::string& bytes, bool missing) {
  unlink("png");
  mkdir("png", 0700);
  const std::string real = SourceDir() + "/png/";
  const std::string folder = changed.substr(0, changed.find('/'));
  for (const char* name : {"back", "various", "front", "buttons", "gamepad"}) {
    if (name == folder) continue;
    ASSERT_EQ(symlink((real + name).c_str(), (std::string("png/") + name).c_str()), 0);
  }
  mkdir(("png/" + folder).c_str(), 0700);
  for (const fs::directory_entry& entry : fs::directory_iterator(real + folder)) {
    const std::string name = folder + "/" + entry.path().filename().string();
    if (name == changed) continue;
    ASSERT_EQ(symlink(entry.path().c_str(), ("png/" + name).c_str()), 0);
  }
  if (!missing) {
    ASSERT_TRUE(WriteFile("png/" + changed, bytes));
  }
}

// Wherever in the order a picture fails, while the decoders are ahead of it
// or behind, start-up ends with that picture's one line and status 1.
TEST(StartUpFailure, MissingOrBrokenPictureAnywhereEndsWithItsLine) {
  const std::string black = ReadFile(SourceDir() + "/png/various/black.png");
  struct Case {
    const char* picture;
    std::string bytes;
    bool missing;
    const char* line;
  };
  const Case kCases[] = {
      {"front/wall_bottom_left.png", "", true,
       "\\[FAILED\\] IMG_LoadTexture: [^\n]*png/front/wall_bottom_left.png!\n"},
      {"back/2A.png", "not a picture", false, "\\[FAILED\\] IMG_LoadTexture: [^\n]+!\n"},
      {"various/black.png", black.substr(0, black.size() / 2), false,
       "\\[FAILED\\] IMG_LoadTexture: [^\n]+!\n"},
  };
  for (const Case& test : kCases) {
    TempWorkDir work;
    LinkAssets();
    PictureTreeWith(test.picture, test.bytes, test.missing);
    iScale = 1;
    iFullscreen = 0;
    iNoAudio = 1;
    iController = 0;
    CloseTestScreen();
    EXPECT_EXIT(
        {
          ConsoleToStderr();
          OpenTestScreen(false);
          iNrToPreLoad = 0;
          LoadPictures();
        },
        testing::ExitedWithCode(1), test.line)
        << test.picture;
  }
}

TEST(StartUpFailure, MissingPictureEndsWithStatusOne) {
  TempWorkDir work;
  LinkAssets();
  // A picture folder holding only the loading screen: the first back tile is missing.
  unlink("png");
  mkdir("png", 0700);
  mkdir("png/various", 0700);
  ASSERT_TRUE(WriteFile("png/various/loading.png",
                        ReadFile(SourceDir() + "/png/various/loading.png")));
  iScale = 1;
  iFullscreen = 0;
  iNoAudio = 1;
  EXPECT_EXIT(
      {
        ConsoleToStderr();
        InitVideo();
        InitFonts();
        InitCursors();
        LoadPictures();
      },
      testing::ExitedWithCode(1), "\\[FAILED\\] IMG_LoadTexture: .*!");
}

TEST(StartUpFailure, MissingFontEndsThroughTheErrorReport) {
  TempWorkDir work;
  iScale = 1;
  iFullscreen = 0;
  EXPECT_EXIT(
      {
        ConsoleToStderr();
        InitVideo();
        InitFonts();
      },
      testing::ExitedWithCode(1), "\\[FAILED\\] Could not load font!");
}

// The warning names the picture library's reason, also where the system
// reported no error (a file that is no picture).
TEST(StartUpFailure, MissingIconOnlyWarns) {
  TempWorkDir work;
  iScale = 1;
  iFullscreen = 0;
  OpenTestScreen(false);
  const struct {
    const char* what;
    const char* bytes;  // the icon file's, or null for none
    const char* reason;
  } cases[] = {
      {"missing", nullptr, "Couldn't open png/various/kelvora_icon.png"},
      {"no picture", "not a picture", "Unsupported image format"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(system("rm -rf png && mkdir -p png/various"), 0);
    if (c.bytes != nullptr) ASSERT_TRUE(WriteFile("png/various/kelvora_icon.png", c.bytes));
    errno = 0;
    testing::internal::CaptureStdout();
    LoadIcon();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("[ WARN ] Could not load \"png/various/kelvora_icon.png\": ") + c.reason + "!\n");
  }
  CloseTestScreen();
}

// With no display SDL falls back to a driver without a visible window; the
// editor ends instead of waiting behind it. SDL_VIDEODRIVER, as every other
// test sets it, is the user asking for such a driver.
TEST(StartUpFailure, NoDisplayEndsUnlessTheDriverWasAskedFor) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a child with SDL not started yet
  for (const char* driver : {"offscreen", "dummy"}) {
    SCOPED_TRACE(driver);
    EXPECT_EXIT(
        {
          ConsoleToStderr();
          unsetenv("SDL_VIDEODRIVER");
          SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
          iScale = 1;
          iFullscreen = 0;
          InitVideo();
          exit(0);
        },
        testing::ExitedWithCode(1),
        std::string("\\[FAILED\\] There is no display to open the window on \\(video driver ") +
            driver + "\\)!");
  }
  GTEST_FLAG_SET(death_test_style, style);
}

// Without a sound device the editor warns once and goes on as with
// --noaudio; with --noaudio the audio subsystem is never started.
TEST(StartUpAudio, WithoutADeviceTheEditorRunsWithoutSound) {
  TempWorkDir work;
  struct Case {
    const char* driver;
    bool noaudio;
    const char* line;  // the start of the one console line, or nullptr for none
  } cases[] = {
      {"no_such_driver", false, "[ WARN ] Unable to init audio: "},
      {"disk", false, "[ WARN ] Unable to open audio: "},  // its file cannot be made
      {"no_such_driver", true, nullptr},
  };
  setenv("SDL_DISKAUDIOFILE", "missing/folder/audio.raw", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.driver << (c.noaudio ? " with --noaudio" : ""));
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    iNoAudio = c.noaudio ? 1 : 0;
    testing::internal::CaptureStdout();
    InitAudio();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(iNoAudio, 1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    if (c.line == nullptr) {
      EXPECT_EQ(out, "");
    } else {
      EXPECT_EQ(out.rfind(c.line, 0), 0u) << out;
      const std::string tail = "! The editor runs without sound.\n";
      ASSERT_GE(out.size(), tail.size());
      EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << out;
      EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
    }
  }
  unsetenv("SDL_DISKAUDIOFILE");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
