// The clipboard of level regions: copy, cut and paste. Objects are handled
// list by list through one table; fronts carry their kind code rather than
// their level's type position, and raise buttons the clipboard position of
// their gate, so that both can be tied again to the level they are pasted
// into.
#include "level/region.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "level/grid.h"
#include "level/object_kinds.h"
#include "level/objects_in_box.h"
#include "level/snap.h"
#include "level/tables.h"
#include "level/values.h"

namespace {

using namespace level_boxes;

constexpr uint32_t kCapacity = kListSlots - 1;
constexpr uint32_t kTypeCapacity = kSmallListSlots - 1;
constexpr int kNone = -1;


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

int TieOf(Level& level, int kind, uint32_t i, const std::vector<int>& gateSlot) {
  if (kind == kKindFront) {
    const uint32_t type = level.ulFrontType[i];
    return type < level.ulFrontTypes ? static_cast<int>(level.ulFrontTypeNr[type + 1]) : kNone;
  }
  if (kind == kKindRaise) {
    const uint32_t gate = level.ulRaiseGate[i] + 1;
    return gate < gateSlot.size() ? gateSlot[gate] : kNone;
  }
  return kNone;
}

void HoldObjects(Level& level, const CellRect& rect) {
  const PixelBox box = BoxOf(rect);
  std::vector<int> gateSlot(level.ulNrGates + 1, kNone);  // gate entry -> clipboard position
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectList kind = ListOf(level, k);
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
      object.tie = TieOf(level, k, i, gateSlot);
      if (k == kKindGate) gateSlot[i] = static_cast<int>(held);
      held++;
    }
  }
}

// ---- Pasting --------------------------------------------------------------

// The 0-based type of a front kind code in the level's table (the last entry
// with that code), added as the object editor adds it when missing; kNone
// when the table is full.
int FrontTypeFor(Level& level, uint32_t code) {
  for (uint32_t i = level.ulFrontTypes; i >= 1; i--) {
    if (level.ulFrontTypeNr[i] == code) return static_cast<int>(i) - 1;
  }
  if (level.ulFrontTypes >= kTypeCapacity) return kNone;
  level.ulFrontTypes++;
  level.ulFrontTypeA[level.ulFrontTypes] = 1;
  level.ulFrontTypeB[level.ulFrontTypes] = 0;
  level.ulFrontTypeNr[level.ulFrontTypes] = code;
  return static_cast<int>(level.ulFrontTypes) - 1;
}

void RefusedWarning(uint32_t held, const char* name) {
  snprintf(sWarning, sizeof sWarning, "Cannot add: the level holds %lu %s already!",
           static_cast<unsigned long>(held), name);
  Warning();
}

// Appends the held objects that land inside the level at the given offset;
// returns how many were appended.
int PasteObjects(Level& level, Point offset, bool quiet) {
  const PixelBox inside = LevelBox(static_cast<int>(level.ulWidth), static_cast<int>(level.ulHeight));
  std::vector<int> pastedGate(clipboard.count[kKindGate - 1], kNone);  // clipboard -> 0-based gate
  int pasted = 0;
  bool typesRefused = false;
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectList kind = ListOf(level, k);
    bool refused = false;
    for (uint32_t h = 0; h < clipboard.count[k - 1]; h++) {
      const Held& object = clipboard.objects[k - 1][h];
      const Point p = {object.at.x + offset.x, object.at.y + offset.y};
      if (!Inside(inside, p)) continue;
      if (*kind.count >= kCapacity) {
        refused = true;
        continue;
      }
      int type = kNone;
      if (k == kKindFront && object.tie != kNone) {
        type = FrontTypeFor(level, static_cast<uint32_t>(object.tie));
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
      if (type != kNone) level.ulFrontType[i] = static_cast<uint32_t>(type);
      if (k == kKindGate) pastedGate[h] = static_cast<int>(i) - 1;
      if (k == kKindRaise && object.tie != kNone && pastedGate[object.tie] != kNone) {
        level.ulRaiseGate[i] = static_cast<uint32_t>(pastedGate[object.tie]);
      }
      pasted++;
    }
    if (refused && !quiet) RefusedWarning(*kind.count, kind.info.plural);
    if (k == kKindFront && typesRefused && !quiet) RefusedWarning(level.ulFrontTypes, "front types");
  }
  return pasted;
}

}  // namespace

bool RegionHeld() { return clipboard.width > 0; }

int RegionObjects() {
  uint32_t total = 0;
  for (uint32_t held : clipboard.count) total += held;
  return static_cast<int>(total);
}

bool RegionCopy(Level& level, const CellRect& given) {
  const CellRect rect = LevelRect(level, given.row1, given.column1, given.row2, given.column2);
  if (RectEmpty(rect)) return false;
  clipboard.width = std::min(rect.column2 - rect.column1 + 1, kMaxLevelSide);
  clipboard.height = std::min(rect.row2 - rect.row1 + 1, kMaxLevelSide);
  for (int r = 0; r < clipboard.height; r++) {
    for (int c = 0; c < clipboard.width; c++) {
      clipboard.back[r][c] = level.ulBack[rect.row1 + r][rect.column1 + c];
    }
  }
  HoldObjects(level, rect);
  return true;
}

int RegionRemoveObjects(Level& level, const CellRect& rect, bool kept[kObjectKinds + 1]) {
  const PixelBox box = BoxOf(rect);
  int removed = 0;
  kept[0] = false;
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectList kind = ListOf(level, k);
    auto inRegion = [&](uint32_t i) { return Inside(box, PositionOf(kind, i)); };
    kept[k] = RemoveFrom(level, kind, inRegion, &removed) != 0;
  }
  return removed;
}

int RegionCut(Level& level, const CellRect& given) {
  if (!RegionCopy(level, given)) return 0;
  const CellRect rect = LevelRect(level, given.row1, given.column1, given.row2, given.column2);
  int changes = FillRect(level, rect.row1, rect.column1, rect.row2, rect.column2, kNewTile);
  bool kept[kObjectKinds + 1];
  changes += RegionRemoveObjects(level, rect, kept);
  bool warned = false;
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    const ObjectList kind = ListOf(level, k);
    if (!kept[k]) continue;
    // One box per cut; a further kind kept is told on the console.
    if (warned) {
      ConsoleWarn("%s", kind.info.refusal);
      continue;
    }
    snprintf(sWarning, sizeof sWarning, "%s", kind.info.refusal);
    Warning();
    warned = true;
  }
  return changes;
}

int RegionColumns() { return clipboard.width; }
int RegionRows() { return clipboard.height; }

CellRect RegionPaste(Level& level, int row, int column, int* changes, bool quiet) {
  *changes = 0;
  if (!RegionHeld()) return {1, 1, 0, 0};
  const CellRect rect =
      LevelRect(level, row, column, row + clipboard.height - 1, column + clipboard.width - 1);
  if (RectEmpty(rect)) return rect;
  for (int r = rect.row1; r <= rect.row2; r++) {
    for (int c = rect.column1; c <= rect.column2; c++) {
      const uint32_t tile = clipboard.back[r - row][c - column];
      if (level.ulBack[r][c] != tile) (*changes)++;
      level.ulBack[r][c] = tile;
    }
  }
  *changes += PasteObjects(level, {(column - 1) * kCellWidth, (row - 1) * kCellHeight}, quiet);
  return rect;
}

