// Real SDL screens for the tests: the editor's own window, renderer, fonts
// and cursors under the dummy video driver (the software renderer, whose
// pixels can be read back), with the editor's pictures or plain stand-ins.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// Opens what InitScreen opens before the main loop, through the same set-up
// steps: SDL (video, audio, haptic, game controller), the window at the
// current iScale and iFullscreen, its renderer, SDL_ttf with the 70 font
// sizes, and the four cursors. With pictures, also loads every picture
// through the editor's loading code (png/ is made by the build). Fonts and
// pictures are read from the working folder when it holds ttf/ (and png/),
// else from the repository folder. What is already open stays as it is, so
// every test of a program may call it.
void OpenTestScreen(bool pictures);

// Closes the fonts, every picture, the renderer and the window, so that a test
// can open them again (for instance at another scale).
void CloseTestScreen();

// For tests that draw at scale 1 and at scale 2 without reopening: the
// window is opened at the size of scale 2 (when it is not open yet), every
// picture the screens draw is a plain one (MakePlainPictures, when no
// pictures are there yet), and iScale is 1 afterwards.
void OpenTestScreenForBothScales();

// The test screen at scale 1 (OpenTestScreen without the editor's pictures)
// with plain pictures in every picture global (MakePlainPictures), as most
// tests of screens draw it.
void OpenPlainTestScreen();

// Puts a plain texture of one opaque colour into every picture global, at the
// size the drawing code expects (back tiles 16x24, buttons 26x26, the torch
// strip 5 frames of 34x40, the status-bar strip 18 frames of 20x20, the
// full-screen pictures 712x682, others 20x20). imginterface is a frame that is
// transparent over the map area. Tests of positions use these so that they do
// not depend on the artwork. Needs OpenTestScreen first.
void MakePlainPictures();
// The colour (0xRRGGBB) of a texture made by MakePlainPictures; 0 for others.
uint32_t PlainColour(SDL_Texture* texture);

// A texture of one opaque colour (0xRRGGBB), standing in for a picture whose
// place or look a test checks. Needs OpenTestScreen first.
SDL_Texture* SolidTexture(int w, int h, uint32_t colour);
// Puts texture into a picture global, destroying the one it held.
void SetPicture(SDL_Texture** slot, SDL_Texture* texture);
constexpr uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF,
                   kYellow = 0xFFFF00;

// Fills the whole renderer with one colour, under what a test draws next.
void ClearScreen(uint32_t colour);

// The renderer's pixels as 0xRRGGBB, row by row, and one of them.
std::vector<uint32_t> ReadScreen();
uint32_t PixelAt(int x, int y);

// What the renderer shows, with its size, as 0xRRGGBB pixels.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
Frame ReadFrame();

// The bottom bar's text for the map as the main screen shows it now (iScale,
// iZoom and the map's start on the screen), as DrawBottomBar writes it.
std::string BottomBarNow();
// The status message the bottom bar shows now, "" when there is none.
std::string StatusNow();
// The last edit of the level shown, under the name, is undone by Ctrl+Z
// (through the main loop) to exactly the level file bytes before it and
// redone by Ctrl+Y to exactly those after it.
void ExpectExactUndoRedo(const char* name, const std::vector<unsigned char>& before);
