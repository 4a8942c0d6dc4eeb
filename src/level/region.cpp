// The clipboard of level regions (copy, cut, paste) and the change of a
// level's size. Objects are handled list by list through one table; fronts
// carry their kind code rather than their level's type position, and raise
// buttons the clipboard position of their gate, so that both can be tied
// again to the level they are pasted into.
#include "level/region.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "level/level.h"

namespace {

constexpr uint32_t kNewTile = 4;
constexpr uint32_t kCapacity = kListSlots - 1;
constexpr uint32_t kTypeCapacity = kSmallListSlots - 1;
constexpr int kNone = -1;


// ---- Positions ------------------------------------------------------------

struct Point {
  int x, y;
};

Point PositionOf(const ObjectKindInfo& kind, uint32_t i) { return {MapValue(kind.x[i]), MapValue(kind.y[i])}; }

// The pixels of a rectangle of cells, right and bottom edges excluded.
struct PixelBox {
  int x1, y1, x2, y2;
};

PixelBox BoxOf(const CellRect& rect) {
  return {(rect.column1 - 1) * kCellWidth, (rect.row1 - 1) * kCellHeight,
          rect.column2 * kCellWidth, rect.row2 * kCellHeight};
}

PixelBox LevelBox(int width, int height) { return {0, 0, width * kCellWidth, height * kCellHeight}; }

bool Inside(const PixelBox& box, Point p) {
  return p.x >= box.x1 && p.x < box.x2 && p.y >= box.y1 && p.y < box.y2;
}

// The place nearest to v inside [0, size) reached by whole cells, so that v
// keeps its offset within the cell; size is at least one cell.
int IntoRange(int v, int size, int cell) {
  if (v < 0) return v + cell * ((-v + cell - 1) / cell);
  if (v >= size) return v - cell * ((v - size) / cell + 1);
  return v;
}

// ---- Removing objects, keeping the minimum counts --------------------------

// Removes from a list the entries for which falls(i) holds, keeping their
// order. When that would empty a list the level must keep, its first such
// entry stays; returns that entry's new index, or 0 when none was kept.
// Each gate removed is told to GateRemoved by its number at that moment (the
// out entries kept before it) and the list's length then (those kept and
// those from it on).
template <typename Falls>
uint32_t RemoveFrom(const ObjectKindInfo& kind, Falls falls, int* removed) {
  const uint32_t count = *kind.count;
  uint32_t falling = 0;
  for (uint32_t i = 1; i <= count; i++) falling += falls(i) ? 1 : 0;
  bool keepOne = kind.kept && falling == count && count > 0;
  uint32_t kept = 0, out = 0;
  for (uint32_t i = 1; i <= count; i++) {
    if (falls(i) && !keepOne) {
      if (kind.count == &ulNrGates) GateRemoved(out, out + count - i + 1);
      continue;
    }
    if (falls(i)) {
      keepOne = false;
      kept = out + 1;
    }
    out++;
    for (uint32_t* field : kind.fields) {
      if (field != nullptr) field[out] = field[i];
    }
  }
  *kind.count = out;
  *removed += static_cast<int>(count - out);
  return kept;
}

// ---- The clipboard --------------------------------------------------------

// One object as held: its position relative to the region's top-left pixel,
// every field as it was, and its tie (fronts: the kind code, kNone when the
// front's type is not in its level's table; raise buttons: the clipboard
// position of its gate, kNone when that gate was not copied).
struct Held {
  Point at;
  uint32_t fields[kMaxObjectFields];
  int tie;
};

// The lists, kinds kKindFront to kObjectKinds, each kind k at slot k - 1;
// the single positions never belong to a region.
struct Clipboard {
  int width, height;  // 0 while empty
  uint32_t back[kMaxLevelSide][kMaxLevelSide];
  uint32_t count[kObjectKinds];
  Held objects[kObjectKinds][kCapacity];
};

Clipboard clipboard;

int TieOf(int kind, uint32_t i, const std::vector<int>& gateSlot) {
  if (kind == kKindFront) {
    const uint32_t type = ulFrontType[i];
    return type < ulFrontTypes ? static_cast<int>(ulFrontTypeNr[type + 1]) : kNone;
  }
  if (kind == kKindRaise) {
    const uint32_t gate = ulRaiseGate[i] + 1;
    return gate < gateSlot.size() ? gateSlot[gate] : kNone;
  }
  return kNone;
}

void HoldObjects(const CellRect& rect) {
  const PixelBox box = BoxOf(rect);
  std::vector<int> gateSlot(ulNrGates + 1, kNone);  // gate entry -> clipboard position
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectKindInfo& kind = kObjectKindTable[k];
    uint32_t& held = clipboard.count[k - 1];
    held = 0;
    for (uint32_t i = 1; i <= *kind.count; i++) {
      const Point p = PositionOf(kind, i);
      if (!Inside(box, p)) continue;
      Held& object = clipboard.objects[k - 1][held];
      object.at = {p.x - box.x1, p.y - box.y1};
      for (int f = 0; f < kMaxObjectFields; f++) {
        object.fields[f] = kind.fields[f] != nullptr ? kind.fields[f][i] : 0;
      }
      object.tie = TieOf(k, i, gateSlot);
      if (k == kKindGate) gateSlot[i] = static_cast<int>(held);
      held++;
    }
  }
}

// ---- Pasting --------------------------------------------------------------

// The 0-based type of a front kind code in the level's table (the last entry
// with that code), added as the object editor adds it when missing; kNone
// when the table is full.
int FrontTypeFor(uint32_t code) {
  for (uint32_t i = ulFrontTypes; i >= 1; i--) {
    if (ulFrontTypeNr[i] == code) return static_cast<int>(i) - 1;
  }
  if (ulFrontTypes >= kTypeCapacity) return kNone;
  ulFrontTypes++;
  ulFrontTypeA[ulFrontTypes] = 1;
  ulFrontTypeB[ulFrontTypes] = 0;
  ulFrontTypeNr[ulFrontTypes] = code;
  return static_cast<int>(ulFrontTypes) - 1;
}

void RefusedWarning(uint32_t held, const char* name) {
  snprintf(sWarning, sizeof sWarning, "Cannot add: the level holds %lu %s already!",
           static_cast<unsigned long>(held), name);
  Warning();
}

// Appends the held objects that land inside the level at the given offset;
// returns how many were appended.
int PasteObjects(Point offset, bool quiet) {
  const PixelBox level = LevelBox(static_cast<int>(ulWidth), static_cast<int>(ulHeight));
  std::vector<int> pastedGate(clipboard.count[kKindGate - 1], kNone);  // clipboard -> 0-based gate
  int pasted = 0;
  bool typesRefused = false;
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectKindInfo& kind = kObjectKindTable[k];
    bool refused = false;
    for (uint32_t h = 0; h < clipboard.count[k - 1]; h++) {
      const Held& object = clipboard.objects[k - 1][h];
      const Point p = {object.at.x + offset.x, object.at.y + offset.y};
      if (!Inside(level, p)) continue;
      if (*kind.count >= kCapacity) {
        refused = true;
        continue;
      }
      int type = kNone;
      if (k == kKindFront && object.tie != kNone) {
        type = FrontTypeFor(static_cast<uint32_t>(object.tie));
        if (type == kNone) {
          typesRefused = true;
          continue;
        }
      }
      const uint32_t i = ++*kind.count;
      for (int f = 0; f < kMaxObjectFields; f++) {
        if (kind.fields[f] != nullptr) kind.fields[f][i] = object.fields[f];
      }
      kind.x[i] = Stored(p.x);
      kind.y[i] = Stored(p.y);
      if (type != kNone) ulFrontType[i] = static_cast<uint32_t>(type);
      if (k == kKindGate) pastedGate[h] = static_cast<int>(i) - 1;
      if (k == kKindRaise && object.tie != kNone && pastedGate[object.tie] != kNone) {
        ulRaiseGate[i] = static_cast<uint32_t>(pastedGate[object.tie]);
      }
      pasted++;
    }
    if (refused && !quiet) RefusedWarning(*kind.count, kind.plural);
    if (k == kKindFront && typesRefused && !quiet) RefusedWarning(ulFrontTypes, "front types");
  }
  return pasted;
}

// ---- Resizing -------------------------------------------------------------

// Whether an object inside the level now lies outside it after the change.
struct FallsOutside {
  const ObjectKindInfo& kind;
  PixelBox before, after;
  Point shift;
  bool operator()(uint32_t i) const {
    const Point p = PositionOf(kind, i);
    return Inside(before, p) && !Inside(after, {p.x + shift.x, p.y + shift.y});
  }
};

FallsOutside FallsFor(const ObjectKindInfo& kind, const LevelResize& change) {
  return {kind, LevelBox(static_cast<int>(ulWidth), static_cast<int>(ulHeight)),
          LevelBox(ResizedWidth(change), ResizedHeight(change)),
          {change.left * kCellWidth, change.top * kCellHeight}};
}

bool SizeAllowed(int side) { return side >= 1 && side <= kMaxLevelSide; }

void ResizeBack(const LevelResize& change, int width, int height) {
  std::vector<uint32_t> old(static_cast<size_t>(ulHeight) * ulWidth);
  for (uint32_t r = 1; r <= ulHeight; r++) {
    for (uint32_t c = 1; c <= ulWidth; c++) old[(r - 1) * ulWidth + (c - 1)] = ulBack[r][c];
  }
  for (int r = 1; r <= height; r++) {
    for (int c = 1; c <= width; c++) {
      const long oldRow = r - change.top, oldColumn = c - change.left;
      const bool kept = oldRow >= 1 && oldRow <= static_cast<long>(ulHeight) && oldColumn >= 1 &&
                        oldColumn <= static_cast<long>(ulWidth);
      ulBack[r][c] = kept ? old[(oldRow - 1) * ulWidth + (oldColumn - 1)] : kNewTile;
    }
  }
}

// Moves a position by the shift and, when it lands outside the new level,
// to the nearest cell inside.
void MoveInto(uint32_t* x, uint32_t* y, Point shift, int width, int height, bool clamp) {
  int nx = MapValue(*x) + shift.x, ny = MapValue(*y) + shift.y;
  if (clamp) {
    nx = IntoRange(nx, width * kCellWidth, kCellWidth);
    ny = IntoRange(ny, height * kCellHeight, kCellHeight);
  }
  if (nx != MapValue(*x)) *x = Stored(nx);
  if (ny != MapValue(*y)) *y = Stored(ny);
}

}  // namespace

bool RegionHeld() { return clipboard.width > 0; }

int RegionObjects() {
  uint32_t total = 0;
  for (uint32_t held : clipboard.count) total += held;
  return static_cast<int>(total);
}

bool RegionCopy(const CellRect& given) {
  const CellRect rect = LevelRect(given.row1, given.column1, given.row2, given.column2);
  if (RectEmpty(rect)) return false;
  clipboard.width = std::min(rect.column2 - rect.column1 + 1, kMaxLevelSide);
  clipboard.height = std::min(rect.row2 - rect.row1 + 1, kMaxLevelSide);
  for (int r = 0; r < clipboard.height; r++) {
    for (int c = 0; c < clipboard.width; c++) {
      clipboard.back[r][c] = ulBack[rect.row1 + r][rect.column1 + c];
    }
  }
  HoldObjects(rect);
  return true;
}

int RegionCut(const CellRect& given) {
  if (!RegionCopy(given)) return 0;
  const CellRect rect = LevelRect(given.row1, given.column1, given.row2, given.column2);
  int changes = FillRect(rect.row1, rect.column1, rect.row2, rect.column2, kNewTile);
  const PixelBox box = BoxOf(rect);
  bool warned = false;
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectKindInfo& kind = kObjectKindTable[k];
    auto inRegion = [&](uint32_t i) { return Inside(box, PositionOf(kind, i)); };
    if (RemoveFrom(kind, inRegion, &changes) == 0) continue;
    // One box per cut; a further kind kept is told on the console.
    if (warned) {
      ConsoleWarn("%s", kind.refusal);
      continue;
    }
    snprintf(sWarning, sizeof sWarning, "%s", kind.refusal);
    Warning();
    warned = true;
  }
  return changes;
}

int RegionColumns() { return clipboard.width; }
int RegionRows() { return clipboard.height; }

CellRect RegionPaste(int row, int column, int* changes, bool quiet) {
  *changes = 0;
  if (!RegionHeld()) return {1, 1, 0, 0};
  const CellRect rect =
      LevelRect(row, column, row + clipboard.height - 1, column + clipboard.width - 1);
  if (RectEmpty(rect)) return rect;
  for (int r = rect.row1; r <= rect.row2; r++) {
    for (int c = rect.column1; c <= rect.column2; c++) {
      const uint32_t tile = clipboard.back[r - row][c - column];
      if (ulBack[r][c] != tile) (*changes)++;
      ulBack[r][c] = tile;
    }
  }
  *changes += PasteObjects({(column - 1) * kCellWidth, (row - 1) * kCellHeight}, quiet);
  return rect;
}

int ResizedWidth(const LevelResize& change) {
  return static_cast<int>(ulWidth) + change.left + change.right;
}

int ResizedHeight(const LevelResize& change) {
  return static_cast<int>(ulHeight) + change.top + change.bottom;
}

ResizeEffect ResizeOutcome(const LevelResize& change) {
  ResizeEffect effect = {0, 0};
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectKindInfo& kind = kObjectKindTable[k];
    const FallsOutside falls = FallsFor(kind, change);
    uint32_t falling = 0;
    for (uint32_t i = 1; i <= *kind.count; i++) falling += falls(i) ? 1 : 0;
    const bool keepOne = kind.kept && falling > 0 && falling == *kind.count;
    effect.removed += static_cast<int>(falling) - (keepOne ? 1 : 0);
    effect.moved += keepOne ? 1 : 0;
  }
  return effect;
}

std::vector<int> RaiseButtonsLosingGate(const LevelResize& change) {
  const FallsOutside gateFalls = FallsFor(kObjectKindTable[kKindGate], change);
  uint32_t falling = 0, firstFalling = 0;
  for (uint32_t g = 1; g <= ulNrGates; g++) {
    if (!gateFalls(g)) continue;
    falling++;
    if (firstFalling == 0) firstFalling = g;
  }
  // The last gate a level keeps stays (moved inside), as RemoveFrom keeps it.
  const uint32_t keptGate = falling == ulNrGates && kObjectKindTable[kKindGate].kept ? firstFalling : 0;
  const FallsOutside raiseFalls = FallsFor(kObjectKindTable[kKindRaise], change);
  std::vector<int> losing;
  int after = 0;
  for (uint32_t i = 1; i <= ulNrRaise; i++) {
    if (raiseFalls(i)) continue;
    after++;
    const uint32_t gate = ulRaiseGate[i] + 1;
    if (gate <= ulNrGates && gate != keptGate && gateFalls(gate)) losing.push_back(after);
  }
  return losing;
}

int ResizeLevel(const LevelResize& change) {
  const int width = ResizedWidth(change), height = ResizedHeight(change);
  if (!SizeAllowed(width) || !SizeAllowed(height)) return -1;
  const Point shift = {change.left * kCellWidth, change.top * kCellHeight};
  int removed = 0;
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectKindInfo& kind = kObjectKindTable[k];
    const uint32_t kept = RemoveFrom(kind, FallsFor(kind, change), &removed);
    for (uint32_t i = 1; i <= *kind.count; i++) {
      MoveInto(&kind.x[i], &kind.y[i], shift, width, height, i == kept);
    }
  }
  for (int k = kKindPrince; k <= kAllKinds; k++) {
    MoveInto(kObjectKindTable[k].x, kObjectKindTable[k].y, shift, width, height, true);
  }
  ResizeBack(change, width, height);
  ulWidth = static_cast<uint32_t>(width);
  ulHeight = static_cast<uint32_t>(height);
  return 0;
}
