// The drawing kit: RGBA canvases, blended shapes, pixel-art grids and text.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "artgen.h"

namespace {

constexpr int kMaxFontSize = 72;
TTF_Font* fonts[kMaxFontSize + 1] = {};
// Only the pointer is kept, so the string given to OpenFonts must outlive each later call that may
// open a new size.
const char* font_path = nullptr;

// Opens each size on first use and keeps it until CloseFonts. Sizes outside 1 to kMaxFontSize are
// clamped, so slot 0 stays empty. OpenFonts must have run first; a size that cannot be opened ends
// the program.
TTF_Font* FontOfSize(int size) {
  size = std::clamp(size, 1, kMaxFontSize);
  if (fonts[size] == nullptr) {
    fonts[size] = TTF_OpenFont(font_path, size);
    if (fonts[size] == nullptr) {
      fprintf(stderr, "artgen: cannot open the font at %i points: %s\n", size, TTF_GetError());
      exit(1);
    }
  }
  return fonts[size];
}

// The pitch counts bytes, so it is added before the cast to pixels. Nothing is checked here: Put
// and Get test the bounds first.
uint32_t* Row(SDL_Surface* canvas, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(canvas->pixels) + y * canvas->pitch);
}

}  // namespace

// The caller owns the canvas and releases it with FreeCanvas, or hands it to SavePicture, which
// frees it.
SDL_Surface* NewCanvas(int w, int h, Rgba fill) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (canvas == nullptr) {
    fprintf(stderr, "artgen: cannot make a %i by %i canvas: %s\n", w, h, SDL_GetError());
    exit(1);
  }
  SDL_SetSurfaceBlendMode(canvas, SDL_BLENDMODE_NONE);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) Put(canvas, x, y, fill);
  return canvas;
}

void FreeCanvas(SDL_Surface* canvas) { SDL_FreeSurface(canvas); }

// The shapes reach the pixels through this bounds test, which is what clips them to the canvas.
void Put(SDL_Surface* canvas, int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= canvas->w || y >= canvas->h) return;
  Row(canvas, y)[x] = SDL_MapRGBA(canvas->format, c.r, c.g, c.b, c.a);
}

// Outside the canvas this reads as transparent black.
Rgba Get(SDL_Surface* canvas, int x, int y) {
  Rgba c{0, 0, 0, 0};
  if (x < 0 || y < 0 || x >= canvas->w || y >= canvas->h) return c;
  SDL_GetRGBA(Row(canvas, y)[x], canvas->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// Source-over blending of c onto the pixel.
void Plot(SDL_Surface* canvas, int x, int y, Rgba c) {
  if (c.a == 255) return Put(canvas, x, y, c);
  if (c.a == 0) return;
  Rgba d = Get(canvas, x, y);
  // The colours are stored without their alpha multiplied in, hence the division by out_a. For
  // example, red 200 at alpha 128 over an opaque 100 gives out_a 128 + 127 = 255 and red (25600 +
  // 12700) / 255 = 150.
  int out_a = c.a + d.a * (255 - c.a) / 255;
  if (out_a == 0) return Put(canvas, x, y, kClear);
  auto channel = [&](int s, int t) {
    return static_cast<uint8_t>((s * c.a + t * d.a * (255 - c.a) / 255) / out_a);
  };
  Put(canvas, x, y,
      Rgba{channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), static_cast<uint8_t>(out_a)});
}

void Fill(SDL_Surface* canvas, int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; j++)
    for (int i = x; i < x + w; i++) Plot(canvas, i, j, c);
}

void Clear(SDL_Surface* canvas, int x, int y, int w, int h) {
  for (int j = y; j < y + h; j++)
    for (int i = x; i < x + w; i++) Put(canvas, i, j, kClear);
}

void Frame(SDL_Surface* canvas, int x, int y, int w, int h, int thick, Rgba c) {
  Fill(canvas, x, y, w, thick, c);
  Fill(canvas, x, y + h - thick, w, thick, c);
  // The sides leave out the corners that the top and bottom strips cover, so a translucent colour
  // is not blended twice there.
  Fill(canvas, x, y + thick, thick, h - 2 * thick, c);
  Fill(canvas, x + w - thick, y + thick, thick, h - 2 * thick, c);
}

// A raised (or, pressed, sunken) panel: light top-left edge, dark bottom-right.
void Bevel(SDL_Surface* canvas, int x, int y, int w, int h, Rgba face, bool pressed) {
  Fill(canvas, x, y, w, h, face);
  Rgba light = Shade(face, 150), dark = Shade(face, 50);
  if (pressed) std::swap(light, dark);
  Fill(canvas, x, y, w, 2, light);
  Fill(canvas, x, y, 2, h, light);
  // Drawn after the light edges, so the top-right and bottom-left corners take the second colour.
  Fill(canvas, x, y + h - 2, w, 2, dark);
  Fill(canvas, x + w - 2, y, 2, h, dark);
}

// Bresenham's algorithm with dy kept negative; both end points are drawn, and equal ones give a
// single pixel. Both tests may pass in one round, which makes a diagonal step: (0, 0) to (2, 1)
// plots (0, 0), (1, 1), (2, 1).
void Line(SDL_Surface* canvas, int x0, int y0, int x1, int y1, Rgba c) {
  int dx = abs(x1 - x0), dy = -abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Plot(canvas, x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// The added radius rounds the rim, being close to (radius + 0.5) squared. With radius 3 the limit
// is 12, so (3, 1) at 10 is in and (3, 2) at 13 is out; a limit of 9 would leave lone pixels at
// the four tips.
void Disc(SDL_Surface* canvas, int cx, int cy, int radius, Rgba c) {
  for (int y = -radius; y <= radius; y++)
    for (int x = -radius; x <= radius; x++)
      if (x * x + y * y <= radius * radius + radius) Plot(canvas, cx + x, cy + y, c);
}

void Triangle(SDL_Surface* canvas, int x0, int y0, int x1, int y1, int x2, int y2, Rgba c) {
  int left = std::min({x0, x1, x2}), right = std::max({x0, x1, x2});
  int top = std::min({y0, y1, y2}), bottom = std::max({y0, y1, y2});
  auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  for (int y = top; y <= bottom; y++)
    for (int x = left; x <= right; x++) {
      int a = edge(x0, y0, x1, y1, x, y), b = edge(x1, y1, x2, y2, x, y),
          d = edge(x2, y2, x0, y0, x, y);
      // The three signs agree inside the triangle, whichever way round the corners are given. Zero
      // counts for both, so pixels on the edges are drawn.
      if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) Plot(canvas, x, y, c);
    }
}

void Blit(SDL_Surface* canvas, SDL_Surface* src, int x, int y, int scale) {
  for (int j = 0; j < src->h; j++)
    for (int i = 0; i < src->w; i++) {
      Rgba c = Get(src, i, j);
      for (int v = 0; v < scale; v++)
        for (int u = 0; u < scale; u++) Plot(canvas, x + i * scale + u, y + j * scale + v, c);
    }
}

void BlitFit(SDL_Surface* canvas, SDL_Surface* src, int x, int y, int w, int h) {
  // A source larger than the box keeps scale 1 and sticks out on both sides. A 16 by 24 picture in
  // a 40 by 50 box gets scale 2 and margins of 4 and 1.
  int scale = std::max(1, std::min(w / src->w, h / src->h));
  Blit(canvas, src, x + (w - src->w * scale) / 2, y + (h - src->h * scale) / 2, scale);
}

// percent_b must stay within 0 to 100, or a channel can wrap in its eight bits. Alpha is mixed
// too.
Rgba Mix(Rgba a, Rgba b, int percent_b) {
  auto m = [&](int s, int t) { return static_cast<uint8_t>(s + (t - s) * percent_b / 100); };
  return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba Shade(Rgba c, int percent) {
  if (percent <= 100) {
    auto m = [&](int s) { return static_cast<uint8_t>(s * percent / 100); };
    return Rgba{m(c.r), m(c.g), m(c.b), c.a};
  }
  // Above 100 the excess is the share of white: 150 turns a channel of 62 into 158, and 200 or
  // more gives white. The white carries c's alpha so that the mix leaves alpha unchanged.
  return Mix(c, Rgba{255, 255, 255, c.a}, std::min(100, percent - 100));
}

// Unsigned arithmetic wraps by definition, so negative coordinates are fine and equal inputs give
// equal noise.
int Noise(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h ^ (h >> 16)) & 255u);
}

void Grid(SDL_Surface* canvas, int x, int y, const char* const* rows, int nrows,
          const Ink* legend, int nlegend, int scale) {
  // Rows end at their terminator and may differ in length. A character missing from the legend
  // draws nothing, and the first entry wins if a key is repeated.
  for (int j = 0; j < nrows; j++)
    for (int i = 0; rows[j][i] != '\0'; i++) {
      for (int k = 0; k < nlegend; k++)
        if (legend[k].key == rows[j][i]) {
          Fill(canvas, x + i * scale, y + j * scale, scale, scale, legend[k].colour);
          break;
        }
    }
}

bool OpenFonts(const char* path) {
  if (TTF_Init() != 0) return false;
  font_path = path;
  // Opening a trial size reports an unusable font to the caller here, before FontOfSize would end
  // the program over it.
  TTF_Font* probe = TTF_OpenFont(path, 12);
  if (probe == nullptr) return false;
  TTF_CloseFont(probe);
  return true;
}

void CloseFonts() {
  // The fonts must be closed before TTF_Quit; the cleared slots let a later OpenFonts start
  // afresh.
  for (TTF_Font*& font : fonts)
    if (font != nullptr) {
      TTF_CloseFont(font);
      font = nullptr;
    }
  TTF_Quit();
}

int TextWidth(int size, const char* text) {
  int w = 0, h = 0;
  TTF_SizeUTF8(FontOfSize(size), text, &w, &h);
  return w;
}

void Text(SDL_Surface* canvas, int x, int y, int size, Rgba c, const char* text, int align) {
  if (text[0] == '\0') return;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(FontOfSize(size), text, SDL_Color{c.r, c.g, c.b, 255});
  if (glyphs == nullptr) return;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (rgba == nullptr) return;
  int left = align == 1 ? x - rgba->w / 2 : align == 2 ? x - rgba->w : x;
  for (int j = 0; j < rgba->h; j++)
    for (int i = 0; i < rgba->w; i++) {
      Rgba g = Get(rgba, i, j);
      // The glyphs are rendered opaque, so their alpha is edge coverage, scaled here by the
      // colour's own: 128 under a colour alpha of 128 gives 64.
      g.a = static_cast<uint8_t>(g.a * c.a / 255);
      Plot(canvas, left + i, y + j, g);
    }
  SDL_FreeSurface(rgba);
}

void StepButton(SDL_Surface* canvas, int x, int y, bool plus, bool ten) {
  Bevel(canvas, x, y, 14, 21, pal::kPanelLight, false);
  // The sign moves up three units to make room for the "10".
  int cy = ten ? y + 7 : y + 10;
  Fill(canvas, x + 3, cy, 8, 2, pal::kParchment);
  // The upright reaches three units above and below the two-unit bar, matching the bar's three on
  // either side.
  if (plus) Fill(canvas, x + 6, cy - 3, 2, 8, pal::kParchment);
  if (ten) Text(canvas, x + 7, y + 11, 7, pal::kGold, "10", 1);
}
