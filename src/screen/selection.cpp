// The selection of each level of the main screen, the functions that change
// it, and its outline on the map. Each level has its own: a selection made
// on one level never acts on another.
#include "screen/selection.h"

#include <algorithm>

#include "app/app.h"
#include "level/level.h"
#include "level/region.h"
#include "media/media.h"
#include "session/open_levels.h"

namespace {

// Two lines, a light one outside a dark one, so the outline shows on light
// and dark tiles alike; screen pixels per interface scale.
constexpr SDL_Color kOutlineLight = {255, 236, 120, 255};
constexpr SDL_Color kOutlineDark = {40, 24, 8, 255};
constexpr int kLineWidth = 2;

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
  const CellRect& rect = ShownOpen().selection;
  if (RectEmpty(rect)) return rect;
  return LevelRect(ShownLevel(), rect.row1, rect.column1, rect.row2, rect.column2);
}

void Select(int row0, int column0, int row1, int column1) {
  ShownOpen().selection = LevelRect(ShownLevel(), row0, column0, row1, column1);
}

void ClearSelection() { ShownOpen().selection = kNoSelection; }

bool SelectionFollowResize(const LevelResize& change) {
  CellRect& rect = ShownOpen().selection;
  if (RectEmpty(rect)) return true;
  // The part of it that the level held before the change, moved with the
  // left and top edges.
  const int oldRows = static_cast<int>(ShownLevel().ulHeight) - change.top - change.bottom;
  const int oldColumns = static_cast<int>(ShownLevel().ulWidth) - change.left - change.right;
  const int row1 = std::max(rect.row1, 1) + change.top;
  const int row2 = std::min(rect.row2, oldRows) + change.top;
  const int column1 = std::max(rect.column1, 1) + change.left;
  const int column2 = std::min(rect.column2, oldColumns) + change.left;
  const bool left = row1 <= row2 && column1 <= column2 && row2 >= 1 && column2 >= 1 &&
                    row1 <= static_cast<int>(ShownLevel().ulHeight) && column1 <= static_cast<int>(ShownLevel().ulWidth);
  rect = left ? LevelRect(ShownLevel(), row1, column1, row2, column2) : kNoSelection;
  return left;
}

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
