// Shared drawing kit of the picture and sound generator: a canvas is an
// RGBA surface; colours, shapes, text in the editor's font, pixel-art grids,
// and the writers that put a finished picture or sound into the repository.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

struct Rgba {
  uint8_t r, g, b, a;
};

constexpr Rgba Opaque(uint8_t r, uint8_t g, uint8_t b) { return Rgba{r, g, b, 255}; }
constexpr Rgba kClear{0, 0, 0, 0};

// The palace palette: night blues and violets, sandstone, gold, torch fire.
namespace pal {
constexpr Rgba kNight = Opaque(12, 10, 24);
constexpr Rgba kDeep = Opaque(24, 20, 44);
constexpr Rgba kPanel = Opaque(40, 34, 68);
constexpr Rgba kPanelLight = Opaque(62, 54, 98);
constexpr Rgba kStone = Opaque(74, 72, 104);
constexpr Rgba kStoneLight = Opaque(108, 104, 142);
constexpr Rgba kStoneDark = Opaque(44, 42, 66);
constexpr Rgba kMortar = Opaque(30, 28, 46);
constexpr Rgba kSand = Opaque(176, 142, 96);
constexpr Rgba kSandDark = Opaque(122, 94, 60);
constexpr Rgba kGold = Opaque(232, 186, 72);
constexpr Rgba kGoldDark = Opaque(150, 108, 36);
constexpr Rgba kParchment = Opaque(238, 226, 198);
constexpr Rgba kWhite = Opaque(255, 255, 255);
constexpr Rgba kInk = Opaque(20, 16, 28);
constexpr Rgba kFire = Opaque(255, 150, 40);
constexpr Rgba kFireHot = Opaque(255, 232, 120);
constexpr Rgba kRed = Opaque(196, 40, 48);
constexpr Rgba kGreen = Opaque(70, 150, 80);
constexpr Rgba kBlue = Opaque(60, 110, 210);
constexpr Rgba kSky = Opaque(30, 44, 96);
constexpr Rgba kGrey = Opaque(120, 118, 130);
}  // namespace pal

// Canvas and shapes. Every drawing call blends by the colour's alpha and
// clips to the canvas.
SDL_Surface* NewCanvas(int w, int h, Rgba fill);
void FreeCanvas(SDL_Surface* canvas);
void Plot(SDL_Surface* canvas, int x, int y, Rgba c);
void Put(SDL_Surface* canvas, int x, int y, Rgba c);  // replaces, alpha included
Rgba Get(SDL_Surface* canvas, int x, int y);
void Fill(SDL_Surface* canvas, int x, int y, int w, int h, Rgba c);
void Clear(SDL_Surface* canvas, int x, int y, int w, int h);  // fully transparent
void Frame(SDL_Surface* canvas, int x, int y, int w, int h, int thick, Rgba c);
void Bevel(SDL_Surface* canvas, int x, int y, int w, int h, Rgba face, bool pressed);
void Line(SDL_Surface* canvas, int x0, int y0, int x1, int y1, Rgba c);
void Disc(SDL_Surface* canvas, int cx, int cy, int radius, Rgba c);
void Triangle(SDL_Surface* canvas, int x0, int y0, int x1, int y1, int x2, int y2, Rgba c);
// Copies src onto canvas at (x, y), each source pixel as a scale by scale block.
void Blit(SDL_Surface* canvas, SDL_Surface* src, int x, int y, int scale);
// Scales src to fit into a w by h box at (x, y), centred, by the largest whole factor.
void BlitFit(SDL_Surface* canvas, SDL_Surface* src, int x, int y, int w, int h);
Rgba Mix(Rgba a, Rgba b, int percent_b);
Rgba Shade(Rgba c, int percent);  // 100 keeps, less darkens, more lightens
// A small deterministic noise for textures: 0 to 255.
int Noise(int x, int y, int seed);

// Pixel art: each row is a string, each character a colour from the legend
// ("." is transparent). Drawn at (x, y) with each pixel a scale by scale block.
struct Ink {
  char key;
  Rgba colour;
};
void Grid(SDL_Surface* canvas, int x, int y, const char* const* rows, int nrows,
          const Ink* legend, int nlegend, int scale);

// Text in the editor's font. Align: 0 left, 1 centred on x, 2 right edge at x.
bool OpenFonts(const char* path);
void CloseFonts();
void Text(SDL_Surface* canvas, int x, int y, int size, Rgba c, const char* text, int align = 0);
int TextWidth(int size, const char* text);

// A value step button of 14 by 21 units at (x, y), as the object editor and
// the options screen hit-test them: a minus or plus sign, "10" under it for
// the large steps.
void StepButton(SDL_Surface* canvas, int x, int y, bool plus, bool ten);

// Output. The path is relative to the repository folder, e.g.
// "png/various/front.png". A file whose content would not change is left alone;
// a new one is written beside it and renamed into place.
void SetOutputRoot(const std::string& root);
void SavePicture(SDL_Surface* canvas, const std::string& path);  // frees the canvas
void SaveBytes(const std::string& path, const std::string& bytes);
// Rewrites a build stamp, so that its time says when the generator last ran.
void TouchStamp(const std::string& path);
int FilesMade();
int FilesChanged();

// The groups of pictures and sounds.
void MakeBackTiles();      // png/back/*.png, the tile sheet and its frames
void MakeObjects();        // the map's object pictures and the decorations
void MakeObjectSheet();    // the object editor's sheet and its frame
void MakeButtons();        // png/buttons and png/gamepad
void MakeScreens();        // whole-screen pictures, panels, sprites, the icon
void MakeSounds();         // wav/*.wav

// Pictures shared between groups.
SDL_Surface* BackTile(int back);  // the 16 by 24 back picture of a back value
// The object picture with this file name (for example "gate.png"), or nullptr.
SDL_Surface* ObjectPicture(const char* file);
