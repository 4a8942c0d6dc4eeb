// What the painting tools show on the main screen: the outline of the
// rectangle being dragged, over the map, and in the bottom bar the paste tile
// with the mark of the straight lines.
#include <cstdio>

#include "app/app.h"
#include "level/grid.h"
#include "level/snap.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/open_levels.h"

CellRect outlinedCells = {1, 1, 0, 0};
bool bStraightLines = false;

namespace {

constexpr SDL_Color kOutline = {255, 220, 90, 255};
constexpr SDL_Color kOutlineShade = {0, 0, 0, 255};
constexpr SDL_Color kUnknownTile = {255, 0, 255, 255};
// The paste tile sits left of the quit button.
constexpr int kTileTop = 656;
// The line mark: a rising diagonal across the tile's lower right, light on a
// dark edge so that it shows on every tile (layout units from the tile's
// top-left).
constexpr int kMarkFrom = 5, kMarkTo = 15, kMarkBottom = 22;

void FillRect(const SDL_Rect& rect, SDL_Color colour) {
  SDL_SetRenderDrawColor(ascreen, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRect(ascreen, &rect);
}

// A frame of the given thickness just inside the rectangle.
void Frame(const SDL_Rect& rect, int thickness, SDL_Color colour) {
  const SDL_Rect sides[] = {
      {rect.x, rect.y, rect.w, thickness},
      {rect.x, rect.y + rect.h - thickness, rect.w, thickness},
      {rect.x, rect.y, thickness, rect.h},
      {rect.x + rect.w - thickness, rect.y, thickness, rect.h},
  };
  for (const SDL_Rect& side : sides) FillRect(side, colour);
}

void DrawLineMark() {
  const int s = iScale;
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
  for (int k = 0; k < kMarkTo - kMarkFrom; k++) {
    const int x = (kPasteTileLeft + kMarkFrom + k) * s, y = (kTileTop + kMarkBottom - k) * s;
    FillRect({x, y - s, 2 * s, 3 * s}, kOutlineShade);
    FillRect({x, y, s, s}, kOutline);
  }
  SDL_SetRenderDrawColor(ascreen, r, g, b, a);
}

}  // namespace

void DrawOutline(const MapView& sc) {
  if (RectEmpty(outlinedCells)) return;
  const int cw = kCellWidth * sc.z, ch = kCellHeight * sc.z;
  const SDL_Rect cells = {sc.mapX + (outlinedCells.column1 - 1) * cw,
                          sc.mapY + (outlinedCells.row1 - 1) * ch,
                          (outlinedCells.column2 - outlinedCells.column1 + 1) * cw,
                          (outlinedCells.row2 - outlinedCells.row1 + 1) * ch};
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
  // A dark line inside the bright one keeps the outline visible on light tiles.
  const int line = sc.s * 2;
  Frame(cells, line, kOutline);
  const SDL_Rect inner = {cells.x + line, cells.y + line, cells.w - 2 * line, cells.h - 2 * line};
  if (inner.w > 0 && inner.h > 0) Frame(inner, sc.s, kOutlineShade);
  SDL_SetRenderDrawColor(ascreen, r, g, b, a);
}

void DrawPaintBar() {
  const int s = iScale;
  if (iLastBack >= 0 && iLastBack < kBackPictures) {
    ShowImage(imgback[iLastBack], kPasteTileLeft, kTileTop, "imgback", ascreen, static_cast<float>(s), 1);
  } else {
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
    FillRect({kPasteTileLeft * s, kTileTop * s, kCellWidth * s, kCellHeight * s}, kUnknownTile);
    SDL_SetRenderDrawColor(ascreen, r, g, b, a);
  }
  if (bStraightLines) DrawLineMark();
}
