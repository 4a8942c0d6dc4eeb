// The window's four states through Zoom, the window of --zoom, and the
// start-up failures that end the program (run in child processes).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/app.h"
#include "media/media.h"
#include "screen/screen.h"
#include "support/screenenv.h"
#include "support/testenv.h"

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
  iNoAudio = 1;
  iScale = 1;
  iFullscreen = 0;
  CloseTestScreen();
  OpenTestScreen(false);
  iNrToPreLoad = 0;
  iController = 1;
  LoadPictures();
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

TEST(StartUpFailure, MissingIconOnlyWarns) {
  TempWorkDir work;
  iScale = 1;
  iFullscreen = 0;
  OpenTestScreen(false);
  testing::internal::CaptureStdout();
  LoadIcon();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ WARN ] Could not load \"png/various/kelvora_icon.png\": " + ErrorText(ENOENT) + "!\n");
  CloseTestScreen();
}

}  // namespace
