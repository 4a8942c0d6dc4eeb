// Where the object editor puts an object: each kind sits on the game's 16 by
// 24 cell grid at remainders of its own (decorations by their kind code,
// potions by their type, loose floors by their side), and the places such a
// snap can reach from the level's own pixels, which reach a little past its
// edges. The level check and M's refusal to put an object down outside the
// level use the same places, so that the editor never calls its own
// placement a problem.
#include "level/level.h"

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

constexpr Snap kFree = {kAsIs, kAsIs};

// A kind's snap, or the snaps by the value of its first field (fronts: their
// kind code less kFirstFrontCode); a value past the table is placed as is.
struct KindSnap {
  Snap snap;
  const Snap* byFirst;
  uint32_t count;
};

constexpr Snap kFrontSnaps[kFrontCodes] = {kFree, {4, 21}, {kAsIs, 13}, {9, 0}, {9, 0}, {11, 22}, {3, 3}};
constexpr Snap kPotionSnaps[kMaxPotionType + 1] = {{13, 18}, {12, 18}, {12, 18}, {8, 22}};
constexpr Snap kLooseSnaps[kMaxSide + 1] = {{12, 1}, {14, 1}};

constexpr KindSnap kKindSnaps[kAllKinds + 1] = {
    {kFree, nullptr, 0},
    {kFree, kFrontSnaps, kFrontCodes},       // decorations
    {{kAsIs, 22}, nullptr, 0},               // chompers
    {{9, 0}, nullptr, 0},                    // spikes
    {{6, 22}, nullptr, 0},                   // gates
    {{15, 0}, nullptr, 0},                   // raise buttons
    {{kAsIs, 18}, nullptr, 0},               // guards
    {kFree, kPotionSnaps, kMaxPotionType + 1},  // potions
    {kFree, kLooseSnaps, kMaxSide + 1},      // loose floors
    {{kAsIs, 19}, nullptr, 0},               // the prince
    {{kAsIs, 18}, nullptr, 0},               // the exit trigger
    {{7, 19}, nullptr, 0},                   // the save trigger
    {{kAsIs, 9}, nullptr, 0},                // the entrance picture
    {{kAsIs, 9}, nullptr, 0},                // the exit picture
};

int SnapAxis(int v, int wanted, int period) { return wanted == kAsIs ? v : Align(v, wanted, period); }

// Whether v is a place the snap reaches from [0, size): snapping keeps the
// order of the points, so those places run from the snap of 0 to that of the
// last pixel.
bool AxisInside(int v, int wanted, int period, int size) {
  if (size <= 0) return false;
  return v >= SnapAxis(0, wanted, period) && v <= SnapAxis(size - 1, wanted, period);
}

}  // namespace

int AlignX(int x, int remainder) { return Align(x, remainder, kCellWidth); }
int AlignY(int y, int remainder) { return Align(y, remainder, kCellHeight); }
int SnapX(int x, const Snap& snap) { return SnapAxis(x, snap.x, kCellWidth); }
int SnapY(int y, const Snap& snap) { return SnapAxis(y, snap.y, kCellHeight); }

Snap SnapOf(int kind, uint32_t first) {
  if (kind < 1 || kind > kAllKinds) return kFree;
  const KindSnap& entry = kKindSnaps[kind];
  if (entry.byFirst == nullptr) return entry.snap;
  if (kind == kKindFront) first -= kFirstFrontCode;  // codes below it wrap past the table
  return first < entry.count ? entry.byFirst[first] : entry.snap;
}

uint32_t FrontCode(Level& level, uint32_t index) {
  const uint32_t type = level.ulFrontType[index];
  return type < level.ulFrontTypes && type < kSmallListSlots - 1 ? level.ulFrontTypeNr[type + 1] : kNoFrontCode;
}

Snap SnapOfObject(Level& level, const ObjectRef& object) {
  switch (object.kind) {
    case kKindFront:
      return SnapOf(object.kind, FrontCode(level, object.index));
    case kKindPotion:
      return SnapOf(object.kind, level.ulPotionType[object.index]);
    case kKindLoose:
      return SnapOf(object.kind, level.ulLooseRight[object.index]);
    default:
      return SnapOf(object.kind, 0);
  }
}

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
