// The 56 back tiles of the map, the picker's tile sheet that shows them at
// four times their size, and the picker's two tile frames.
//
// A back value v is drawn as one of eight backgrounds (v / 7) with one of
// seven fittings in front of it (v % 7), so every tile differs from every
// other. Floors start at row 19 of a tile: that is where the objects' anchor
// offsets put the feet of the prince and the guards.
#include <cstdio>

#include "artgen.h"

namespace {

constexpr int kTileW = 16, kTileH = 24, kFloorTop = 19;
constexpr int kBackValues = 56;

// Tile number (1 to 60, the sheet's reading order) -> back value; -1 marks
// the four empty places at the start of rows 3 to 6.
constexpr int kTileBack[61] = {
    -1,                                                          // 0 unused
    0x21, 0x22, 0x0C, 0x01, 0x05, 0x37, 0x03, 0x0D, 0x1B, 0x02,  // 1-10
    0x2F, 0x30, 0x1A, 0x31, 0x13, 0x28, 0x11, 0x14, 0x12, 0x04,  // 11-20
    -1,   0x1D, 0x1E, 0x1F, 0x08, 0x07, 0x09, 0x33, 0x2E, 0x0B,  // 21-30
    -1,   0x24, 0x1C, 0x32, 0x20, 0x23, 0x00, 0x36, 0x2B, 0x19,  // 31-40
    -1,   0x26, 0x0A, 0x18, 0x06, 0x25, 0x16, 0x2A, 0x15, 0x27,  // 41-50
    -1,   0x34, 0x2C, 0x2D, 0x17, 0x0E, 0x29, 0x0F, 0x10, 0x35,  // 51-60
};

void Bricks(SDL_Surface* t, Rgba brick, Rgba mortar, int seed) {
  Fill(t, 0, 0, kTileW, kTileH, mortar);
  for (int row = 0; row < kTileH / 4; row++) {
    int shift = (row % 2) * 4;
    for (int x0 = -shift; x0 < kTileW; x0 += 8)
      for (int y = row * 4; y < row * 4 + 3; y++)
        for (int x = x0; x < x0 + 7; x++) {
          int n = Noise(x0, row, seed) % 30 + Noise(x, y, seed) % 12;
          Rgba c = Shade(brick, 85 + n);
          if (y == row * 4) c = Shade(c, 120);
          Plot(t, x, y, c);
        }
  }
}

void Background(SDL_Surface* t, int kind, int v) {
  switch (kind) {
    case 0:  // darkness of an open room
      Fill(t, 0, 0, kTileW, kTileH, pal::kNight);
      for (int y = 0; y < kTileH; y++)
        for (int x = 0; x < kTileW; x++)
          if (Noise(x, y, v) > 246) Plot(t, x, y, pal::kDeep);
      break;
    case 1:  // blue palace bricks
      Bricks(t, pal::kStone, pal::kMortar, v);
      break;
    case 2:  // four large dressed stones
      Fill(t, 0, 0, kTileW, kTileH, pal::kMortar);
      for (int j = 0; j < 2; j++)
        for (int i = 0; i < 2; i++) {
          Bevel(t, i * 8, j * 12, 8, 12, Shade(pal::kStoneLight, 80 + Noise(i, j, v) % 25), false);
        }
      break;
    case 3:  // mossy bricks
      Bricks(t, Shade(pal::kStone, 80), pal::kMortar, v);
      for (int y = 0; y < kTileH; y++)
        for (int x = 0; x < kTileW; x++)
          if (Noise(x, y, v + 7) > 200 - y * 3) Plot(t, x, y, Rgba{70, 140, 70, 170});
      break;
    case 4:  // an arched window onto the night sky
      Bricks(t, Shade(pal::kStone, 70), pal::kMortar, v);
      Fill(t, 4, 5, 8, 10, pal::kSky);
      Fill(t, 5, 4, 6, 1, pal::kSky);
      Fill(t, 6, 3, 4, 1, pal::kSky);
      Plot(t, 8, 7, pal::kFireHot);
      Plot(t, 6, 11, Shade(pal::kWhite, 60));
      Fill(t, 3, 15, 10, 1, pal::kStoneLight);
      break;
    case 5:  // a hanging banner
      Bricks(t, Shade(pal::kStone, 60), pal::kMortar, v);
      Fill(t, 4, 0, 8, 13, pal::kRed);
      Triangle(t, 4, 13, 11, 13, 8, 16, pal::kRed);
      Fill(t, 4, 0, 8, 1, pal::kGold);
      Fill(t, 7, 4, 2, 5, pal::kGold);
      Fill(t, 6, 6, 4, 1, pal::kGold);
      break;
    case 6:  // warm sandstone bricks
      Bricks(t, pal::kSand, pal::kSandDark, v);
      break;
    default:  // a gilded lattice
      Fill(t, 0, 0, kTileW, kTileH, pal::kDeep);
      for (int k = -kTileH; k < kTileW + kTileH; k += 6) {
        Line(t, k, 0, k + kTileH, kTileH, pal::kGoldDark);
        Line(t, k + kTileH, 0, k, kTileH, pal::kGoldDark);
      }
      break;
  }
}

void Floor(SDL_Surface* t, int left, int right) {
  Fill(t, left, kFloorTop, right - left, 5, pal::kStone);
  Fill(t, left, kFloorTop, right - left, 1, pal::kStoneLight);
  Fill(t, left, kFloorTop + 4, right - left, 1, pal::kStoneDark);
  for (int x = left; x < right; x++)
    if (Noise(x, 0, 99) > 200) Plot(t, x, kFloorTop + 2, pal::kStoneDark);
}

// A solid wall face in front of the background, of two courses of stone.
void Block(SDL_Surface* t, int left, int width) {
  for (int course = 0; course < 2; course++) {
    Bevel(t, left, course * 12, width, 12, pal::kStone, false);
    for (int y = course * 12 + 2; y < course * 12 + 10; y++)
      for (int x = left + 2; x < left + width - 2; x++)
        if (Noise(x, y, 31) > 225) Plot(t, x, y, pal::kStoneDark);
  }
}

void Fitting(SDL_Surface* t, int kind) {
  switch (kind) {
    case 0:
      break;
    case 1:  // plain floor
      Floor(t, 0, kTileW);
      break;
    case 2:  // floor with a pillar
      Floor(t, 0, kTileW);
      Fill(t, 4, 0, 8, kFloorTop, pal::kStoneLight);
      Fill(t, 4, 0, 2, kFloorTop, Shade(pal::kStoneLight, 130));
      Fill(t, 10, 0, 2, kFloorTop, pal::kStone);
      Fill(t, 3, kFloorTop - 2, 10, 2, pal::kStoneLight);
      break;
    case 3:  // floor that ends half-way: an edge to fall from
      Floor(t, 0, 9);
      Fill(t, 8, kFloorTop, 1, 5, pal::kStoneLight);
      break;
    case 4:  // floor with fallen rubble
      Floor(t, 0, kTileW);
      Fill(t, 2, kFloorTop - 2, 3, 2, pal::kStoneLight);
      Fill(t, 9, kFloorTop - 1, 2, 1, pal::kStone);
      Fill(t, 12, kFloorTop - 3, 3, 3, pal::kStoneDark);
      break;
    case 5:  // a solid wall on the right half
      Block(t, 8, 8);
      break;
    default:  // floor against a wall on the left
      Floor(t, 0, kTileW);
      Block(t, 0, 7);
      break;
  }
}

void Save(SDL_Surface* canvas, const char* folder, const char* file) {
  char path[200];
  snprintf(path, sizeof path, "png/%s/%s", folder, file);
  SavePicture(canvas, path);
}

// A frame of line width thick around a w by h hole, thick units outside it.
SDL_Surface* TileFrame(Rgba outer, Rgba inner, bool dashed) {
  SDL_Surface* f = NewCanvas(70, 102, kClear);
  Frame(f, 0, 0, 70, 102, 3, outer);
  Frame(f, 1, 1, 68, 100, 1, inner);
  if (dashed)
    for (int k = 0; k < 102; k += 8) {
      Clear(f, 0, k + 4, 3, 4);
      Clear(f, 67, k + 4, 3, 4);
      if (k < 70) {
        Clear(f, k + 4, 0, 4, 3);
        Clear(f, k + 4, 99, 4, 3);
      }
    }
  return f;
}

}  // namespace

SDL_Surface* BackTile(int back) {
  SDL_Surface* t = NewCanvas(kTileW, kTileH, pal::kNight);
  Background(t, back / 7, back);
  Fitting(t, back % 7);
  return t;
}

void MakeBackTiles() {
  for (int v = 0; v < kBackValues; v++) {
    char file[100];
    snprintf(file, sizeof file, "%02X.png", v);
    Save(BackTile(v), "back", file);
  }

  SDL_Surface* sheet = NewCanvas(712, 682, pal::kNight);
  for (int n = 1; n <= 60; n++) {
    int c = (n - 1) % 10 + 1, r = (n - 1) / 10 + 1;
    int left = 4 + 67 * (c - 1), top = 4 + 99 * (r - 1);
    if (kTileBack[n] < 0) continue;
    Fill(sheet, left - 1, top - 1, 66, 98, pal::kPanel);
    SDL_Surface* t = BackTile(kTileBack[n]);
    Blit(sheet, t, left, top, 4);
    FreeCanvas(t);
  }
  Text(sheet, 336, 612, 16, pal::kParchment, "Choose the background tile of the cell", 1);
  Text(sheet, 336, 640, 12, pal::kStoneLight,
       "Mouse or arrow keys to point, click or Enter to choose, Esc or C to leave", 1);
  Save(sheet, "various", "back_tiles.png");

  Save(TileFrame(pal::kGold, pal::kFireHot, false), "various", "hover_back_l.png");
  Save(TileFrame(Opaque(80, 200, 230), pal::kWhite, true), "various", "hover_back_l_live.png");

  SDL_Surface* cell = NewCanvas(kTileW, kTileH, Rgba{255, 255, 255, 60});
  Frame(cell, 0, 0, kTileW, kTileH, 1, Rgba{255, 230, 140, 220});
  Save(cell, "various", "hover_back_s.png");
}
