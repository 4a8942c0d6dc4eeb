// The overview of the main screen: the whole level small in a corner of the
// map area, with the part in view outlined. Its picture is one texture made
// from the tables, pixel by pixel at the screen's resolution, only when they
// changed (an edit, an undo, a redo, another level), so that a drawing with
// it shown costs one copy and an outline more than one without it.
#include <algorithm>
#include <vector>

#include "app/app.h"
#include "level/grid.h"
#include "level/object_kinds.h"
#include "level/tables.h"
#include "level/values.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"

namespace {

// Layout units between the overview and the map area's edges.
constexpr int kMargin = 6;
constexpr SDL_Color kBorder = {0, 0, 0, 255};
constexpr SDL_Color kInView = {255, 220, 90, 255};
constexpr SDL_Color kUnknownTile = {255, 0, 255, 255};
// A dot for each object, in one colour per kind of list (kind k at k - 1).
constexpr SDL_Color kDots[kObjectKinds] = {
    {255, 170, 40, 255},  {220, 60, 60, 255},   {200, 200, 210, 255}, {120, 200, 255, 255},
    {90, 230, 120, 255},  {255, 80, 200, 255},  {160, 120, 255, 255}, {240, 240, 120, 255},
};

struct Overview {
  bool shown = false;
  bool right = true, bottom = true;  // the corner it is in
  SDL_Texture* picture = nullptr;
  // What the picture was made from.
  int level = -1, scale = 0;
  unsigned serial = 0;
  uint32_t width = 0, height = 0;
  int w = 0, h = 0;  // its size, layout units
};
Overview overview;

// The picture's size in layout units: the level's pixels scaled to fit.
void Fit(int* w, int* h) {
  const double levelW = static_cast<double>(ShownLevel().ulWidth) * kCellWidth;
  const double levelH = static_cast<double>(ShownLevel().ulHeight) * kCellHeight;
  const double f = levelW > 0 && levelH > 0 ? std::min(kOverviewWidth / levelW, kOverviewHeight / levelH) : 0;
  *w = std::max(1, static_cast<int>(levelW * f));
  *h = std::max(1, static_cast<int>(levelH * f));
}

Uint32 Argb(SDL_Color c) {
  return (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
}

Uint32 TileColour(uint32_t tile) {
  if (tile >= static_cast<uint32_t>(kBackPictures)) return Argb(kUnknownTile);
  const PictureCoverage& coverage = CoverageOf(imgback[tile]);
  return Argb(coverage.known ? SDL_Color{coverage.mean.r, coverage.mean.g, coverage.mean.b, 255} : kUnknownTile);
}

// The picture's pixels: each the colour of the cell it lies on, then a dot
// of 2 by 2 interface pixels at each object of the lists.
void Paint(std::vector<Uint32>& pixels, int pw, int ph) {
  const Level& level = ShownLevel();
  Uint32 colours[kBackPictures + 1];
  for (int t = 0; t <= kBackPictures; t++) colours[t] = TileColour(static_cast<uint32_t>(t));
  std::vector<int> columnOf(static_cast<size_t>(pw));
  for (int x = 0; x < pw; x++) columnOf[x] = 1 + static_cast<int>(1LL * x * level.ulWidth / pw);
  for (int y = 0; y < ph; y++) {
    const uint32_t* row = level.ulBack[1 + 1LL * y * level.ulHeight / ph];
    Uint32* out = &pixels[static_cast<size_t>(y) * pw];
    for (int x = 0; x < pw; x++) out[x] = colours[std::min<uint32_t>(row[columnOf[x]], kBackPictures)];
  }
  const double fx = static_cast<double>(pw) / (level.ulWidth * kCellWidth);
  const double fy = static_cast<double>(ph) / (level.ulHeight * kCellHeight);
  const int dot = 2 * iScale;
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectList list = ListOf(ShownLevel(), k);
    const Uint32 colour = Argb(kDots[k - 1]);
    for (uint32_t i = 1; i <= *list.count; i++) {
      const int x0 = static_cast<int>(MapValue(list.x[i]) * fx), y0 = static_cast<int>(MapValue(list.y[i]) * fy);
      for (int y = std::max(y0, 0); y < std::min(y0 + dot, ph); y++) {
        for (int x = std::max(x0, 0); x < std::min(x0 + dot, pw); x++) pixels[static_cast<size_t>(y) * pw + x] = colour;
      }
    }
  }
}

bool Current() {
  return overview.picture != nullptr && overview.level == iCurLevel && overview.scale == iScale &&
         overview.serial == LevelEditSerial() && overview.width == ShownLevel().ulWidth &&
         overview.height == ShownLevel().ulHeight;
}

void Make() {
  if (Current()) return;
  ForgetOverview();
  Fit(&overview.w, &overview.h);
  const int pw = overview.w * iScale, ph = overview.h * iScale;
  std::vector<Uint32> pixels(static_cast<size_t>(pw) * ph);
  if (ShownLevel().ulWidth > 0 && ShownLevel().ulHeight > 0) Paint(pixels, pw, ph);
  overview.picture = SDL_CreateTexture(ascreen, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
  if (overview.picture == nullptr) {
    ConsoleWarn("SDL_CreateTexture (overview): %s!", SDL_GetError());
    return;
  }
  SDL_UpdateTexture(overview.picture, nullptr, pixels.data(), pw * 4);
  overview.level = iCurLevel;
  overview.scale = iScale;
  overview.serial = LevelEditSerial();
  overview.width = ShownLevel().ulWidth;
  overview.height = ShownLevel().ulHeight;
}

void Outline(const SDL_Rect& rect, SDL_Color colour) {
  SDL_SetRenderDrawColor(ascreen, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderDrawRect(ascreen, &rect);
}

}  // namespace

void ShowOverview(bool shown) {
  if (shown && !overview.shown) {
    const int s = iScale;
    overview.right = iXPos < (kMapAreaLeft + kMapAreaRight) / 2 * s;
    overview.bottom = iYPos < (kMapAreaTop + kMapAreaBottom) / 2 * s;
  }
  overview.shown = shown;
}

bool OverviewShown() { return overview.shown; }

SDL_Rect OverviewRect() {
  int w = 0, h = 0;
  Fit(&w, &h);
  const int x = overview.right ? kMapAreaRight + 1 - kMargin - w : kMapAreaLeft + kMargin;
  const int y = overview.bottom ? kMapAreaBottom + 1 - kMargin - h : kMapAreaTop + kMargin;
  const int s = iScale;
  return {x * s, y * s, w * s, h * s};
}

bool OverOverview() {
  if (!overview.shown) return false;
  const SDL_Rect rect = OverviewRect();
  return iXPos >= rect.x && iXPos < rect.x + rect.w && iYPos >= rect.y && iYPos < rect.y + rect.h;
}

void OverviewPoint(int* x, int* y) {
  const SDL_Rect rect = OverviewRect();
  const long long levelW = 1LL * ShownLevel().ulWidth * kCellWidth, levelH = 1LL * ShownLevel().ulHeight * kCellHeight;
  const int px = std::min(std::max(iXPos - rect.x, 0), rect.w - 1);
  const int py = std::min(std::max(iYPos - rect.y, 0), rect.h - 1);
  *x = static_cast<int>((2LL * px + 1) * levelW / (2LL * rect.w));
  *y = static_cast<int>((2LL * py + 1) * levelH / (2LL * rect.h));
}

void DrawOverview(const MapView& sc) {
  if (!overview.shown) return;
  Make();
  if (overview.picture == nullptr) return;
  const SDL_Rect rect = OverviewRect();
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
  SDL_RenderCopy(ascreen, overview.picture, nullptr, &rect);
  for (int k = 1; k <= sc.s; k++) Outline({rect.x - k, rect.y - k, rect.w + 2 * k, rect.h + 2 * k}, kBorder);
  // The map area's pixels in the level's, then in the overview's.
  const double fx = static_cast<double>(rect.w) / (ShownLevel().ulWidth * kCellWidth * sc.z);
  const double fy = static_cast<double>(rect.h) / (ShownLevel().ulHeight * kCellHeight * sc.z);
  const int left = static_cast<int>((kMapAreaLeft * sc.s - sc.mapX) * fx);
  const int top = static_cast<int>((kMapAreaTop * sc.s - sc.mapY) * fy);
  const int right = static_cast<int>(((kMapAreaRight + 1) * sc.s - sc.mapX) * fx);
  const int bottom = static_cast<int>(((kMapAreaBottom + 1) * sc.s - sc.mapY) * fy);
  const SDL_Rect view = {rect.x + std::max(left, 0), rect.y + std::max(top, 0),
                         std::min(right, rect.w) - std::max(left, 0), std::min(bottom, rect.h) - std::max(top, 0)};
  for (int k = 0; k < sc.s && view.w > 2 * k && view.h > 2 * k; k++) {
    Outline({view.x + k, view.y + k, view.w - 2 * k, view.h - 2 * k}, kInView);
  }
  SDL_SetRenderDrawColor(ascreen, r, g, b, a);
}

void ForgetOverview() {
  if (overview.picture != nullptr) SDL_DestroyTexture(overview.picture);
  overview.picture = nullptr;
  overview.level = -1;
}
