// Geometry shared by every screen: where the level's map point (0, 0) lies on
// the screen (anchored so that a small level lies against the map area's
// bottom right, or in Home's view centred in it), the cell under a screen point, and the rectangle test of every button.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "level/level.h"
#include "screen/screen.h"

namespace {

// Home's view: the level centred in the map area.
int Centred(int areaStart, int areaSize, long long levelSize) {
  return static_cast<int>(areaStart * iScale + (areaSize * iScale - levelSize) / 2);
}

}  // namespace

int MapStartX() {
  const int s = iScale, z = iZoom;
  if (iFitView != 0) return Centred(kMapAreaLeft, kMapAreaWidth, 1LL * ShownLevel().ulWidth * kCellWidth * z);
  const int centred = (kMapAreaLeft + kMapAreaRight) / 2 * s - MapValue(ShownLevel().ulPrinceX) * z + iXPosDragOffset;
  return std::max(kMapAreaRight * s - static_cast<int>(ShownLevel().ulWidth) * kCellWidth * z,
                  std::min(kMapAreaLeft * s, centred));
}

int MapStartY() {
  const int s = iScale, z = iZoom;
  if (iFitView != 0) return Centred(kMapAreaTop, kMapAreaHeight, 1LL * ShownLevel().ulHeight * kCellHeight * z);
  const int centred = (kMapAreaTop + kMapAreaBottom) / 2 * s - (MapValue(ShownLevel().ulPrinceY) - 2) * z + iYPosDragOffset;
  return std::max(kMapAreaBottom * s - static_cast<int>(ShownLevel().ulHeight) * kCellHeight * z,
                  std::min(kMapAreaTop * s, centred));
}

void CentreMapOn(int x, int y) {
  const int z = iZoom;
  iFitView = 0;
  iXPosDragOffset = (MapValue(ShownLevel().ulPrinceX) - x) * z;
  iYPosDragOffset = (MapValue(ShownLevel().ulPrinceY) - 2 - y) * z;
}

void CellAt(int x, int y, int* row, int* column) {
  const double cw = kCellWidth * iZoom, ch = kCellHeight * iZoom;
  *column = static_cast<int>(std::floor((x - MapStartX()) / cw)) + 1;
  *row = static_cast<int>(std::floor((y - MapStartY()) / ch)) + 1;
}

bool InMapArea() { return InArea(kMapAreaLeft, kMapAreaTop, kMapAreaRight, kMapAreaBottom); }

bool InArea(int left, int top, int right, int bottom) {
  const int s = iScale;
  return s * left <= iXPos && iXPos <= s * right && s * top <= iYPos && iYPos <= s * bottom;
}
