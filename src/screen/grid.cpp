// The back grid of the main screen: every cell's back picture (or the mark
// of an unknown back value) and the hovered cell's highlight.
//
// On the software renderer the cells are drawn onto a texture that is kept
// and copied whole as long as nothing it shows changes: the view, the back
// values of the cells on the screen and the back pictures. That is one copy
// instead of a thousand while the pointer moves or the torches flicker.
// While the view changes on every redraw (the map is dragged) the cells are
// drawn directly; the texture is drawn once the grid shows the same twice. It
// needs cells that are independent of each other (back pictures exactly a
// cell large, a highlight no larger), so that the highlight may come after
// the grid instead of right after its cell.
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/app.h"
#include "level/grid.h"
#include "level/snap.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/open_levels.h"

namespace {

constexpr SDL_Color kUnknownCell = {255, 0, 255, 255};

// Floor division, for the cell under a pointer left of or above the map.
int FloorDiv(int a, int b) { return (a >= 0) ? a / b : -((-a + b - 1) / b); }

void UnknownCell(int x, int y, int w, int h) {
  SDL_Rect rect = {x, y, w, h};
  SDL_SetRenderDrawColor(ascreen, kUnknownCell.r, kUnknownCell.g, kUnknownCell.b,
                         kUnknownCell.a);
  SDL_RenderFillRect(ascreen, &rect);
  SDL_SetRenderDrawColor(ascreen, 0, 0, 0, 255);
  SDL_RenderDrawLine(ascreen, x, y, x + w - 1, y + h - 1);
  SDL_RenderDrawLine(ascreen, x + w - 1, y, x, y + h - 1);
}

// The cells drawn: those whose pictures may reach the screen.
struct Cells {
  int firstC, lastC, firstR, lastR;
};

// What the kept grid shows; equal keys give equal pixels.
struct GridKey {
  SDL_Renderer* renderer;
  int w, h, z, mapX, mapY;
  Cells cells;
  unsigned pictures[kBackPictures];  // examination serials of the back pictures
  std::vector<uint32_t> backs;       // back values of the cells drawn, row by row
};

SDL_Texture* keptGrid = nullptr;
GridKey keptKey = {};   // what keptGrid shows
GridKey lastKey = {};   // what the previous redraw showed
GridKey frameKey = {};  // what this redraw shows

bool SameKey(const GridKey& a, const GridKey& b) {
  return a.renderer == b.renderer && a.w == b.w && a.h == b.h && a.z == b.z &&
         a.mapX == b.mapX && a.mapY == b.mapY && a.cells.firstC == b.cells.firstC &&
         a.cells.lastC == b.cells.lastC && a.cells.firstR == b.cells.firstR &&
         a.cells.lastR == b.cells.lastR &&
         memcmp(a.pictures, b.pictures, sizeof(a.pictures)) == 0 && a.backs == b.backs;
}

void DrawCells(const MapView& sc, const Cells& cells, bool highlight) {
  const int cw = kCellWidth * sc.z, ch = kCellHeight * sc.z;
  const Level& level = ShownLevel();
  for (int r = cells.firstR; r <= cells.lastR; r++) {
    for (int c = cells.firstC; c <= cells.lastC; c++) {
      const int x = sc.mapX + (c - 1) * cw;
      const int y = sc.mapY + (r - 1) * ch;
      const uint32_t back = level.ulBack[r][c];
      if (back < kBackPictures) {
        ShowImage(imgback[back], x, y, "imgback", ascreen, static_cast<float>(sc.z), 0);
      } else {
        UnknownCell(x, y, cw, ch);
      }
      if (highlight && r == iHoverRow && c == iHoverColumn) {
        ShowImage(imghoverbacks, x, y, "imghoverbacks", ascreen, static_cast<float>(sc.z), 0);
      }
    }
  }
}

// Whether the grid may be kept: a software renderer that draws onto
// textures, back pictures exactly a cell large without a colour modulation,
// and a highlight within its cell.
bool Keepable(const MapView& sc, bool gridOpaque) {
  // The kept grid is the screen's: a drawing into a texture keeps nothing.
  if (!sc.exact || !gridOpaque || !SDL_RenderTargetSupported(ascreen) || SDL_GetRenderTarget(ascreen) != nullptr) {
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(ascreen, &info) != 0 || strcmp(info.name, "software") != 0) {
    return false;
  }
  for (SDL_Texture* back : imgback) {
    int w = 0, h = 0;
    Uint8 r, g, b;
    SDL_QueryTexture(back, nullptr, nullptr, &w, &h);
    SDL_GetTextureColorMod(back, &r, &g, &b);
    if (w != kCellWidth || h != kCellHeight || r != 255 || g != 255 || b != 255) return false;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(imghoverbacks, nullptr, nullptr, &w, &h);
  return w <= kCellWidth && h <= kCellHeight;
}

void MakeKey(const MapView& sc, const Cells& cells, GridKey& key) {
  key.renderer = ascreen;
  key.w = sc.w;
  key.h = sc.h;
  key.z = sc.z;
  key.mapX = sc.mapX;
  key.mapY = sc.mapY;
  key.cells = cells;
  for (int n = 0; n < kBackPictures; n++) key.pictures[n] = CoverageOf(imgback[n]).serial;
  key.backs.clear();
  const Level& level = ShownLevel();
  for (int r = cells.firstR; r <= cells.lastR; r++) {
    key.backs.insert(key.backs.end(), &level.ulBack[r][cells.firstC], &level.ulBack[r][cells.lastC] + 1);
  }
}

// Makes the kept texture show this redraw's cells when it does not yet and
// the previous redraw showed the same; false when the cells are to be drawn
// directly.
bool KeepGrid(const MapView& sc, const Cells& cells) {
  MakeKey(sc, cells, frameKey);
  const bool again = SameKey(frameKey, lastKey);
  std::swap(lastKey, frameKey);
  if (keptGrid != nullptr && SameKey(lastKey, keptKey)) return true;
  if (!again) return false;

  if (keptGrid == nullptr || keptKey.renderer != ascreen || keptKey.w != sc.w ||
      keptKey.h != sc.h) {
    ForgetGridCache();
    keptGrid = SDL_CreateTexture(ascreen, SDL_GetWindowPixelFormat(window),
                                 SDL_TEXTUREACCESS_TARGET, sc.w, sc.h);
    if (keptGrid == nullptr) return false;
    SDL_SetTextureBlendMode(keptGrid, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(ascreen, keptGrid) != 0) {
    ForgetGridCache();
    return false;
  }
  DrawCells(sc, cells, false);
  SDL_SetRenderTarget(ascreen, nullptr);
  keptKey = lastKey;
  return true;
}

}  // namespace

void ForgetGridCache() {
  // The texture goes with its renderer; one that is not the current renderer
  // may already be gone with it.
  if (keptGrid != nullptr && keptKey.renderer == ascreen) SDL_DestroyTexture(keptGrid);
  keptGrid = nullptr;
  keptKey.renderer = nullptr;
}

bool CopiesOpaque(SDL_Texture* texture) {
  if (!CoverageOf(texture).opaque) return false;
  SDL_BlendMode blend;
  Uint8 alpha;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureAlphaMod(texture, &alpha);
  return blend == SDL_BLENDMODE_NONE || (blend == SDL_BLENDMODE_BLEND && alpha == 255);
}

bool GridOpaque() {
  for (SDL_Texture* back : imgback) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(back, nullptr, nullptr, &w, &h) != 0 || w < kCellWidth ||
        h < kCellHeight || !CopiesOpaque(back)) {
      return false;
    }
  }
  SDL_BlendMode blend;
  SDL_GetRenderDrawBlendMode(ascreen, &blend);
  return blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND;
}

void DrawBackGrid(const MapView& sc, bool gridOpaque) {
  const int cw = kCellWidth * sc.z, ch = kCellHeight * sc.z;
  const int width = sc.columns, height = sc.rows;

  iHoverRow = 0;
  iHoverColumn = 0;
  const int column = FloorDiv(iXPos - sc.mapX, cw) + 1;
  const int row = FloorDiv(iYPos - sc.mapY, ch) + 1;
  if (column >= 1 && column <= width && row >= 1 && row <= height) {
    iHoverColumn = column;
    iHoverRow = row;
  }

  // A cell's picture covers its natural size times z from the cell's corner.
  int reachW = cw, reachH = ch;
  for (int n = 0; n <= kBackPictures; n++) {
    int w = 0, h = 0;
    SDL_QueryTexture(n < kBackPictures ? imgback[n] : imghoverbacks, nullptr, nullptr, &w, &h);
    reachW = std::max(reachW, w * sc.z);
    reachH = std::max(reachH, h * sc.z);
  }
  Cells cells = {1, width, 1, height};
  if (iDrawAll == 0) {
    cells.firstC = std::max(1, FloorDiv(-sc.mapX - reachW, cw) + 2);
    cells.lastC = std::min(width, FloorDiv(sc.w - 1 - sc.mapX, cw) + 1);
    cells.firstR = std::max(1, FloorDiv(-sc.mapY - reachH, ch) + 2);
    cells.lastR = std::min(height, FloorDiv(sc.h - 1 - sc.mapY, ch) + 1);
  }
  if (cells.firstC > cells.lastC || cells.firstR > cells.lastR) return;

  // Opaque tiles leave the same pixels copied as they are as blended.
  SDL_BlendMode blends[kBackPictures];
  const bool unblended = sc.exact && gridOpaque;
  if (unblended) {
    for (int n = 0; n < kBackPictures; n++) SDL_GetTextureBlendMode(imgback[n], &blends[n]);
    for (SDL_Texture* back : imgback) SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);
  }
  if (Keepable(sc, gridOpaque) && KeepGrid(sc, cells)) {
    const int left = std::max(0, sc.mapX + (cells.firstC - 1) * cw);
    const int top = std::max(0, sc.mapY + (cells.firstR - 1) * ch);
    const int right = std::min(sc.w, sc.mapX + cells.lastC * cw);
    const int bottom = std::min(sc.h, sc.mapY + cells.lastR * ch);
    const SDL_Rect shown = {left, top, right - left, bottom - top};
    if (SDL_RenderCopy(ascreen, keptGrid, &shown, &shown) != 0) {
      ConsoleWarn("SDL_RenderCopy (%s): %s", "imgback", SDL_GetError());
    }
    if (iHoverRow >= cells.firstR && iHoverRow <= cells.lastR && iHoverColumn >= cells.firstC &&
        iHoverColumn <= cells.lastC) {
      ShowImage(imghoverbacks, sc.mapX + (iHoverColumn - 1) * cw,
                sc.mapY + (iHoverRow - 1) * ch, "imghoverbacks", ascreen,
                static_cast<float>(sc.z), 0);
    }
  } else {
    DrawCells(sc, cells, true);
  }
  if (unblended) {
    for (int n = 0; n < kBackPictures; n++) SDL_SetTextureBlendMode(imgback[n], blends[n]);
  }
}
