// Where the object editor puts an object: each kind sits on the game's 16 by
// 24 cell grid at the remainders its row of the kind table gives
// (decorations by their kind code, potions by their type, loose floors by
// their side), and the places such a snap can reach from the level's own
// pixels, which reach a little past its edges. The level check and M's refusal to put an object down outside the
// level use the same places, so that the editor never calls its own
// placement a problem.
#include "level/grid.h"
#include "level/object_kinds.h"
#include "level/objects.h"
#include "level/snap.h"
#include "level/tables.h"
#include "level/values.h"

namespace {

// The place nearest to v whose remainder modulo period is wanted; a tie goes
// down when the remainder is below the wanted one and up when it is above.
int Align(int v, int wanted, int period) {
  int r = v % period;  // truncates toward zero: r has the sign of v
  if (r == wanted) return v;
  int half = period / 2;
  if (r < wanted) {
    int d = wanted - r;
    return d < half ? v + d : v + d - period;
  }
  int d = r - wanted;
  return d < half ? v - d : v - d + period;
}

int SnapAxis(int v, int wanted, int period) { return wanted == kAsIs ? v : Align(v, wanted, period); }

// Whether v is a place the snap reaches from [0, size): snapping keeps the
// order of the points, so those places run from the snap of 0 to that of the
// last pixel.
bool AxisInside(int v, int wanted, int period, int size) {
  if (size <= 0) return false;
  return v >= SnapAxis(0, wanted, period) && v <= SnapAxis(size - 1, wanted, period);
}

}  // namespace

int SnapX(int x, const Snap& snap) { return SnapAxis(x, snap.x, kCellWidth); }
int SnapY(int y, const Snap& snap) { return SnapAxis(y, snap.y, kCellHeight); }

Snap SnapOf(int kind, uint32_t pick) {
  if (kind < 1 || kind > kAllKinds) return {kAsIs, kAsIs};
  const ObjectKindInfo& info = kObjectKindTable[kind];
  return info.snaps != nullptr && pick < info.snapCount ? info.snaps[pick] : info.snap;
}

namespace {

Snap SnapOfObject(Level& level, const ObjectRef& object) {
  return SnapOf(object.kind, PickOf(level, object.kind, object.index));
}

}  // namespace

void SnapObject(Level& level, const ObjectRef& object, int x, int y, int* snappedX, int* snappedY) {
  const Snap snap = SnapOfObject(level, object);
  *snappedX = SnapX(x, snap);
  *snappedY = SnapY(y, snap);
}

bool PlaceInside(Level& level, const ObjectRef& object, int x, int y) {
  return PlaceInsideSize(level, object, x, y, static_cast<int>(level.ulWidth), static_cast<int>(level.ulHeight));
}

bool PlaceInsideSize(Level& level, const ObjectRef& object, int x, int y, int width, int height) {
  const Snap snap = SnapOfObject(level, object);
  return AxisInside(x, snap.x, kCellWidth, width * kCellWidth) &&
         AxisInside(y, snap.y, kCellHeight, height * kCellHeight);
}

void PlaceIntoLevel(Level& level, const ObjectRef& object) {
  int x = MapValue(ObjectX(level, object)), y = MapValue(ObjectY(level, object));
  if (PlaceInside(level, object, x, y)) return;
  const int right = static_cast<int>(level.ulWidth) * kCellWidth - 1;
  const int bottom = static_cast<int>(level.ulHeight) * kCellHeight - 1;
  if (right < 0 || bottom < 0) return;
  x = x < 0 ? 0 : x > right ? right : x;
  y = y < 0 ? 0 : y > bottom ? bottom : y;
  SnapObject(level, object, x, y, &x, &y);
  ObjectX(level, object) = Stored(x);
  ObjectY(level, object) = Stored(y);
}
