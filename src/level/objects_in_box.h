// What the clipboard of regions and the change of a level's size share:
// object positions in the pixels of the level, boxes of cells in those
// pixels, and the removal of objects from a list that keeps the one object
// a level must keep of its kind. For level/region.cpp and level/resize.cpp
// only.
#pragma once

#include <cstdint>

#include "level/grid.h"
#include "level/lists.h"
#include "level/object_kinds.h"
#include "level/paint.h"
#include "level/snap.h"
#include "level/tables.h"
#include "level/values.h"

namespace level_boxes {

constexpr uint32_t kNewTile = 4;  // the tile of cells that a cut or a resize makes

struct Point {
  int x, y;
};

inline Point PositionOf(const ObjectList& kind, uint32_t i) { return {MapValue(kind.x[i]), MapValue(kind.y[i])}; }

// The pixels of a rectangle of cells, right and bottom edges excluded.
struct PixelBox {
  int x1, y1, x2, y2;
};

inline PixelBox BoxOf(const CellRect& rect) {
  return {(rect.column1 - 1) * kCellWidth, (rect.row1 - 1) * kCellHeight,
          rect.column2 * kCellWidth, rect.row2 * kCellHeight};
}

inline PixelBox LevelBox(int width, int height) { return {0, 0, width * kCellWidth, height * kCellHeight}; }

inline bool Inside(const PixelBox& box, Point p) {
  return p.x >= box.x1 && p.x < box.x2 && p.y >= box.y1 && p.y < box.y2;
}

// Removes from a list the entries for which falls(i) holds, keeping their
// order. When that would empty a list the level must keep, its first such
// entry stays; returns that entry's new index, or 0 when none was kept.
// Each gate removed is told to GateRemoved by its number at that moment (the
// out entries kept before it) and the list's length then (those kept and
// those from it on).
template <typename Falls>
uint32_t RemoveFrom(Level& level, const ObjectList& kind, Falls falls, int* removed) {
  const uint32_t count = *kind.count;
  uint32_t falling = 0;
  for (uint32_t i = 1; i <= count; i++) falling += falls(i) ? 1 : 0;
  bool keepOne = kind.info.kept && falling == count && count > 0;
  uint32_t kept = 0, out = 0;
  for (uint32_t i = 1; i <= count; i++) {
    if (falls(i) && !keepOne) {
      if (kind.count == &level.ulNrGates) GateRemoved(level, out, out + count - i + 1);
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

}  // namespace level_boxes
