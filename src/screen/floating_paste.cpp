// The floating paste: the clipboard shown where it would land before it is
// put down, and the copies a stamp drag has put down so far. Each drawing of
// the main screen pastes the stamped copies and the floating one (at the cell
// under the pointer) into the tables, draws the map, and puts the tables
// back, so the copies show exactly what the paste will do there (what falls
// outside the level is left out as the paste leaves it out), the floating
// one outlined.
#include <cstdio>
#include <vector>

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
// The stamp drag: the places of its copies so far, and the pointer's cell at
// its last motion.
std::vector<CellSpot> stamped;
CellSpot stampPointer = {0, 0};

}  // namespace

void StartFloating() {
  bFloating = RegionHeld();
  iFloatingLevel = iCurLevel;
}

void DropFloating() {
  bFloating = false;
  stamped.clear();
}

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

void StampStart(CellSpot at) {
  stamped.assign(1, at);
  stampPointer = at;
}

void StampFollow(CellSpot pointer) {
  if (stamped.empty()) return;
  const std::vector<CellSpot> more =
      StampPlaces(stamped.back(), stampPointer, pointer, RegionColumns(), RegionRows());
  stamped.insert(stamped.end(), more.begin(), more.end());
  stampPointer = pointer;
}

std::vector<CellSpot> StampTaken() {
  std::vector<CellSpot> places;
  places.swap(stamped);
  return places;
}

void PlaceFloatingForDrawing() {
  bPlaced = false;
  int row = 0, column = 0;
  const bool pointed = FloatingCell(&row, &column);
  if (!pointed && stamped.empty()) return;
  TablesAside();
  bPlaced = true;
  int changes = 0;
  for (const CellSpot& at : stamped) RegionPaste(ShownLevel(), at.row, at.column, &changes, true);
  placed = pointed ? RegionPaste(ShownLevel(), row, column, &changes, true) : CellRect{1, 1, 0, 0};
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
           "Pasting %d %s %d cells: click or Return puts them down, Shift stamps, Escape drops them",
           RegionColumns(), kTimes, RegionRows());
  return sHint;
}
