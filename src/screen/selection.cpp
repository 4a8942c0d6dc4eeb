// The selection of the main screen and its outline on the map.
#include "screen/selection.h"

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"

namespace {

// Two lines, a light one outside a dark one, so the outline shows on light
// and dark tiles alike; screen pixels per interface scale.
constexpr SDL_Color kOutlineLight = {255, 236, 120, 255};
constexpr SDL_Color kOutlineDark = {40, 24, 8, 255};
constexpr int kLineWidth = 2;

CellRect iSelection = {1, 1, 0, 0};

void Outline(const SDL_Rect& box, int inset, SDL_Color colour) {
  SDL_SetRenderDrawColor(ascreen, colour.r, colour.g, colour.b, colour.a);
  for (int k = 0; k < kLineWidth * iScale; k++) {
    const int d = inset + k;
    const SDL_Rect line = {box.x + d, box.y + d, box.w - 2 * d, box.h - 2 * d};
    if (line.w > 0 && line.h > 0) SDL_RenderDrawRect(ascreen, &line);
  }
}

}  // namespace

CellRect Selection() {
  if (RectEmpty(iSelection)) return iSelection;
  return LevelRect(iSelection.row1, iSelection.column1, iSelection.row2, iSelection.column2);
}

void Select(int row0, int column0, int row1, int column1) {
  iSelection = LevelRect(row0, column0, row1, column1);
}

void ClearSelection() { iSelection = {1, 1, 0, 0}; }

// Left of or above the level the division rounds towards the level's first
// cell, which is where Select's clipping puts such a corner anyway.
int CellColumnAt(int x) { return (x - MapStartX()) / (kCellWidth * iZoom) + 1; }
int CellRowAt(int y) { return (y - MapStartY()) / (kCellHeight * iZoom) + 1; }

void DrawSelection(const MapView& view) {
  DrawCellOutline(view, Selection(), kOutlineLight, kOutlineDark);
}

void DrawCellOutline(const MapView& view, const CellRect& rect, SDL_Color light, SDL_Color dark) {
  if (RectEmpty(rect)) return;
  const int cw = kCellWidth * view.z, ch = kCellHeight * view.z;
  const SDL_Rect box = {view.mapX + (rect.column1 - 1) * cw, view.mapY + (rect.row1 - 1) * ch,
                        (rect.column2 - rect.column1 + 1) * cw, (rect.row2 - rect.row1 + 1) * ch};
  Outline(box, 0, light);
  Outline(box, kLineWidth * iScale, dark);
}
