// Geometry shared by every screen: where the level's map point (0, 0) lies on
// the screen (anchored so that a small level lies against the map area's
// bottom right, or in Home's view centred in it; the map's edges are the
// level's, widened by the view's reach), bringing a part of the map into
// view, the cell under a screen point, and the rectangle test of every
// button.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "level/grid.h"
#include "level/snap.h"
#include "level/values.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/open_levels.h"

namespace {

// Home's view: the level centred in the map area.
int Centred(int areaStart, int areaSize, long long levelSize) {
  return static_cast<int>(areaStart * iScale + (areaSize * iScale - levelSize) / 2);
}

// The map's origin on one axis: the centred origin (the prince's point in the
// middle, moved by the drag), kept so that the map's near edge (0, or the
// reach's when that lies before it) does not move past the map area's near
// edge and its far edge (the level's size, or the reach's end beyond it) not
// before the area's far edge, the far edge winning.
int Clamped(int areaStart, int areaEnd, int centred, int levelSize, int reachStart, int reachEnd) {
  const int s = iScale, z = iZoom;
  const bool reach = reachEnd > reachStart;
  const long long nearEdge = reach ? std::min(0, reachStart) : 0;
  const long long farEdge = reach ? std::max(levelSize, reachEnd) : levelSize;
  return static_cast<int>(std::max(areaEnd * s - farEdge * z, std::min(areaStart * s - nearEdge * z, 1LL * centred)));
}

}  // namespace

int MapStartX() {
  const int s = iScale, z = iZoom;
  if (iFitView != 0) return Centred(kMapAreaLeft, kMapAreaWidth, 1LL * ShownLevel().ulWidth * kCellWidth * z);
  const int centred = (kMapAreaLeft + kMapAreaRight) / 2 * s - MapValue(ShownLevel().ulPrinceX) * z + iXPosDragOffset;
  return Clamped(kMapAreaLeft, kMapAreaRight, centred, static_cast<int>(ShownLevel().ulWidth) * kCellWidth, viewReach.x1,
                 viewReach.x2);
}

int MapStartY() {
  const int s = iScale, z = iZoom;
  if (iFitView != 0) return Centred(kMapAreaTop, kMapAreaHeight, 1LL * ShownLevel().ulHeight * kCellHeight * z);
  const int centred = (kMapAreaTop + kMapAreaBottom) / 2 * s - (MapValue(ShownLevel().ulPrinceY) - 2) * z + iYPosDragOffset;
  return Clamped(kMapAreaTop, kMapAreaBottom, centred, static_cast<int>(ShownLevel().ulHeight) * kCellHeight, viewReach.y1,
                 viewReach.y2);
}

bool InView(const MapBox& box) {
  const int s = iScale, z = iZoom;
  const long long x1 = MapStartX() + 1LL * box.x1 * z, x2 = MapStartX() + 1LL * box.x2 * z;
  const long long y1 = MapStartY() + 1LL * box.y1 * z, y2 = MapStartY() + 1LL * box.y2 * z;
  return x1 >= kMapAreaLeft * s && x2 <= (kMapAreaRight + 1) * s && y1 >= kMapAreaTop * s &&
         y2 <= (kMapAreaBottom + 1) * s;
}

void BringIntoView(const MapBox& box, int x, int y) {
  const bool widen = viewReach.x2 > viewReach.x1;
  viewReach = widen ? MapBox{std::min(viewReach.x1, box.x1), std::min(viewReach.y1, box.y1),
                             std::max(viewReach.x2, box.x2), std::max(viewReach.y2, box.y2)}
                    : box;
  iFitView = 0;
  // The drag offsets that put the box's middle in the map area's middle.
  iXPosDragOffset = (MapValue(ShownLevel().ulPrinceX) - (box.x1 + box.x2) / 2) * iZoom;
  iYPosDragOffset = (MapValue(ShownLevel().ulPrinceY) - 2 - (box.y1 + box.y2) / 2) * iZoom;
  iXPos = std::clamp(MapStartX() + x * iZoom, kMapAreaLeft * iScale, kMapAreaRight * iScale);
  iYPos = std::clamp(MapStartY() + y * iZoom, kMapAreaTop * iScale, kMapAreaBottom * iScale);
  if (window != nullptr) SDL_WarpMouseInWindow(window, iXPos, iYPos);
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
