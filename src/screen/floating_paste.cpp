// The floating paste: the clipboard shown where it would land before it is
// put down. Each drawing of the main screen pastes it into the tables at the
// cell under the pointer, draws the map, and puts the tables back, so the
// copy shows exactly what the paste will do there (what falls outside the
// level is left out as the paste leaves it out), outlined.
#include <cstdio>

#include "level/level.h"
#include "level/region.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/history.h"
#include "session/open_levels.h"

namespace {

// The multiplication sign in Latin-1, the encoding the editor's texts are
// rendered in.
constexpr char kTimes[] = "\xD7";
// Outlined as the selection is, in blue so that the two differ.
constexpr SDL_Color kLight = {150, 220, 255, 255};
constexpr SDL_Color kDark = {0, 40, 120, 255};

bool bFloating = false;
int iFloatingLevel = 0;  // the level it was lifted in
bool bPlaced = false;    // pasted into the tables for this drawing
CellRect placed = {1, 1, 0, 0};
char sHint[kStatusLineSize];

}  // namespace

void StartFloating() {
  bFloating = RegionHeld();
  iFloatingLevel = iCurLevel;
}

void DropFloating() { bFloating = false; }

bool Floating() {
  if (bFloating && iFloatingLevel != iCurLevel) bFloating = false;
  return bFloating;
}

bool FloatingCell(int* row, int* column) {
  if (!Floating() || !InMapArea()) return false;
  CellAt(iXPos, iYPos, row, column);
  return *row >= 1 && *column >= 1 && *row <= static_cast<int>(ShownLevel().ulHeight) &&
         *column <= static_cast<int>(ShownLevel().ulWidth);
}

void PlaceFloatingForDrawing() {
  bPlaced = false;
  int row = 0, column = 0;
  if (!FloatingCell(&row, &column)) return;
  TablesAside();
  int changes = 0;
  placed = RegionPaste(ShownLevel(), row, column, &changes, true);
  bPlaced = true;
}

void RestoreFloatingAfterDrawing() {
  if (!bPlaced) return;
  TablesBack();
  bPlaced = false;
}

void DrawFloatingOutline(const MapView& view) {
  if (bPlaced) DrawCellOutline(view, placed, kLight, kDark);
}

const char* FloatingHint() {
  if (!Floating()) return nullptr;
  snprintf(sHint, sizeof sHint,
           "Pasting %d %s %d cells: click or Return puts them down, Escape or right click drops them",
           RegionColumns(), kTimes, RegionRows());
  return sHint;
}
