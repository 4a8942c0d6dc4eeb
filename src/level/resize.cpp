// The change of a level's size at any of its four edges: the back grid
// grows or shrinks, objects move with the left and top edges, and objects
// that would fall outside are removed, or moved inside when a level must
// keep them.
#include "level/resize.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "level/level.h"
#include "level/objects_in_box.h"

namespace {

using namespace level_boxes;

// The place nearest to v inside [0, size) reached by whole cells, so that v
// keeps its offset within the cell; size is at least one cell.
int IntoRange(int v, int size, int cell) {
  if (v < 0) return v + cell * ((-v + cell - 1) / cell);
  if (v >= size) return v - cell * ((v - size) / cell + 1);
  return v;
}

// The cell (from 0) that a position belongs to on one axis: the one it lies
// in, or past an edge the edge cell, whose snap reaches there.
int CellOf(int v, int cell, int cells) {
  const int c = v >= 0 ? v / cell : -((-v + cell - 1) / cell);
  return std::clamp(c, 0, cells - 1);
}

// Whether an object inside the level now (in its cells, or at a place the
// level check and M take as inside, a little past an edge) belongs to a
// cell that the change removes.
struct FallsOutside {
  Level& level;
  int kind;
  int width, height;  // cells, before the change
  LevelResize change;
  bool operator()(uint32_t i) const {
    const ObjectRef object = {kind, i};
    const int x = MapValue(ObjectX(level, object)), y = MapValue(ObjectY(level, object));
    const bool inCells = x >= 0 && x < width * kCellWidth && y >= 0 && y < height * kCellHeight;
    if (!inCells && !PlaceInsideSize(level, object, x, y, width, height)) return false;
    const int column = CellOf(x, kCellWidth, width) + change.left;
    const int row = CellOf(y, kCellHeight, height) + change.top;
    return column < 0 || column >= ResizedWidth(level, change) || row < 0 || row >= ResizedHeight(level, change);
  }
};

FallsOutside FallsFor(Level& level, int kind, const LevelResize& change) {
  return {level, kind, static_cast<int>(level.ulWidth), static_cast<int>(level.ulHeight), change};
}

bool SizeAllowed(int side) { return side >= 1 && side <= kMaxLevelSide; }

void ResizeBack(Level& level, const LevelResize& change, int width, int height) {
  std::vector<uint32_t> old(static_cast<size_t>(level.ulHeight) * level.ulWidth);
  for (uint32_t r = 1; r <= level.ulHeight; r++) {
    for (uint32_t c = 1; c <= level.ulWidth; c++) old[(r - 1) * level.ulWidth + (c - 1)] = level.ulBack[r][c];
  }
  for (int r = 1; r <= height; r++) {
    for (int c = 1; c <= width; c++) {
      const long oldRow = r - change.top, oldColumn = c - change.left;
      const bool kept = oldRow >= 1 && oldRow <= static_cast<long>(level.ulHeight) && oldColumn >= 1 &&
                        oldColumn <= static_cast<long>(level.ulWidth);
      level.ulBack[r][c] = kept ? old[(oldRow - 1) * level.ulWidth + (oldColumn - 1)] : kNewTile;
    }
  }
}

// Moves a position by the shift and, when it lands outside the new level's
// cells, to the nearest cell inside; returns whether it was moved so.
bool MoveInto(uint32_t* x, uint32_t* y, Point shift, int width, int height, bool clamp) {
  const int shiftedX = MapValue(*x) + shift.x, shiftedY = MapValue(*y) + shift.y;
  int nx = shiftedX, ny = shiftedY;
  if (clamp) {
    nx = IntoRange(nx, width * kCellWidth, kCellWidth);
    ny = IntoRange(ny, height * kCellHeight, kCellHeight);
  }
  if (nx != MapValue(*x)) *x = Stored(nx);
  if (ny != MapValue(*y)) *y = Stored(ny);
  return nx != shiftedX || ny != shiftedY;
}

}  // namespace

int ResizedWidth(Level& level, const LevelResize& change) {
  return static_cast<int>(level.ulWidth) + change.left + change.right;
}

int ResizedHeight(Level& level, const LevelResize& change) {
  return static_cast<int>(level.ulHeight) + change.top + change.bottom;
}

ResizeEffect ResizeOutcome(Level& level, const LevelResize& change) {
  ResizeEffect effect = {0, 0, {}, {}};
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectList kind = ListOf(level, k);
    const FallsOutside falls = FallsFor(level, k, change);
    uint32_t falling = 0;
    for (uint32_t i = 1; i <= *kind.count; i++) falling += falls(i) ? 1 : 0;
    const bool keepOne = kind.info.kept && falling > 0 && falling == *kind.count;
    effect.removedOf[k] = static_cast<int>(falling) - (keepOne ? 1 : 0);
    effect.movedOf[k] = keepOne ? 1 : 0;
    effect.removed += effect.removedOf[k];
    effect.moved += effect.movedOf[k];
  }
  return effect;
}

std::vector<int> RaiseButtonsLosingGate(Level& level, const LevelResize& change) {
  const FallsOutside gateFalls = FallsFor(level, kKindGate, change);
  uint32_t falling = 0, firstFalling = 0;
  for (uint32_t g = 1; g <= level.ulNrGates; g++) {
    if (!gateFalls(g)) continue;
    falling++;
    if (firstFalling == 0) firstFalling = g;
  }
  // The last gate a level keeps stays (moved inside), as RemoveFrom keeps it.
  const uint32_t keptGate = falling == level.ulNrGates && kObjectKindTable[kKindGate].kept ? firstFalling : 0;
  const FallsOutside raiseFalls = FallsFor(level, kKindRaise, change);
  std::vector<int> losing;
  int after = 0;
  for (uint32_t i = 1; i <= level.ulNrRaise; i++) {
    if (raiseFalls(i)) continue;
    after++;
    const uint32_t gate = level.ulRaiseGate[i] + 1;
    if (gate <= level.ulNrGates && gate != keptGate && gateFalls(gate)) losing.push_back(after);
  }
  return losing;
}

int ResizeLevel(Level& level, const LevelResize& change) {
  const int width = ResizedWidth(level, change), height = ResizedHeight(level, change);
  if (!SizeAllowed(width) || !SizeAllowed(height)) return -1;
  const Point shift = {change.left * kCellWidth, change.top * kCellHeight};
  int removed = 0;
  std::vector<ObjectRef> movedInside;
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectList kind = ListOf(level, k);
    const uint32_t kept = RemoveFrom(level, kind, FallsFor(level, k, change), &removed);
    for (uint32_t i = 1; i <= *kind.count; i++) {
      MoveInto(&kind.x[i], &kind.y[i], shift, width, height, i == kept);
    }
    if (kept != 0) movedInside.push_back({k, kept});
  }
  for (int k = kKindPrince; k <= kAllKinds; k++) {
    const bool falls = FallsFor(level, k, change)(0);
    const ObjectList place = ListOf(level, k);
    if (MoveInto(place.x, place.y, shift, width, height, true) || falls) {
      movedInside.push_back({k, 0});
    }
  }
  ResizeBack(level, change, width, height);
  level.ulWidth = static_cast<uint32_t>(width);
  level.ulHeight = static_cast<uint32_t>(height);
  // Moved by whole cells, or not moved while it lies within a few pixels
  // past the new edge, an object may still lie off the places inside: it
  // snaps into the level.
  for (const ObjectRef& object : movedInside) PlaceIntoLevel(level, object);
  return 0;
}
