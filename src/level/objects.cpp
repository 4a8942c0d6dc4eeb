// Objects named by kind and entry, whatever list or single position holds
// them: the nearest one to a map point, and its position columns.
#include <cstdlib>

#include "level/level.h"

namespace {

// Entries count from 1, so the last usable index is one less than the slots.
constexpr uint32_t kMaxEntries = kListSlots - 1;

// Sums the two axis distances: from (10, 20) to map values (13, 16) it is 3 + 4 = 7.
long Distance(int x, int y, uint32_t objectX, uint32_t objectY) {
  return labs(static_cast<long>(x) - MapValue(objectX)) + labs(static_cast<long>(y) - MapValue(objectY));
}

}  // namespace

ObjectRef NearestObject(Level& level, int x, int y, int lastKind, long* distance) {
  ObjectRef nearest = {0, 0};
  long best = 0;
  auto consider = [&](int kind, uint32_t index, uint32_t objectX, uint32_t objectY) {
    const long away = Distance(x, y, objectX, objectY);
    // Kind 0 means nothing is held yet, so the first object gets in although best is 0. On a tie
    // the earlier one stays: of 9, 5, 5 the second wins.
    if (nearest.kind != 0 && away >= best) return;
    nearest = {kind, index};
    best = away;
  };
  for (int kind = 1; kind <= lastKind && kind <= kAllKinds; kind++) {
    const ObjectList place = ListOf(level, kind);
    // A null count marks a single position, reported with index 0.
    if (place.count == nullptr) {
      consider(kind, 0, *place.x, *place.y);
      continue;
    }
    // Keeps a count larger than the columns from running the loop past their end.
    const uint32_t count = *place.count < kMaxEntries ? *place.count : kMaxEntries;
    for (uint32_t i = 1; i <= count; i++) consider(kind, i, place.x[i], place.y[i]);
  }
  // With lastKind below 1 this is 0 too, so only the kind tells that nothing was found.
  if (distance != nullptr) *distance = best;
  return nearest;
}

bool ObjectExists(Level& level, const ObjectRef& object) {
  // Must come first, as the kind indexes the tables below.
  if (object.kind < 1 || object.kind > kAllKinds) return false;
  if (!IsListKind(object.kind)) return object.index == 0;
  const uint32_t count = level.*kLevelFormat[kObjectKindTable[object.kind].record].count;
  return object.index >= 1 && object.index <= count && object.index <= kMaxEntries;
}

// Only the one column: the map is drawn and searched through these.
uint32_t& ObjectX(Level& level, const ObjectRef& object) {
  // Nothing is checked here: kind and index must already satisfy ObjectExists. Writing through the
  // result moves the object.
  const ObjectKindInfo& kind = kObjectKindTable[object.kind];
  return kLevelFormat[kind.record].field[kind.x].column.In(level)[object.index];
}

uint32_t& ObjectY(Level& level, const ObjectRef& object) {
  const ObjectKindInfo& kind = kObjectKindTable[object.kind];
  return kLevelFormat[kind.record].field[kind.y].column.In(level)[object.index];
}

const char* ObjectName(int kind) {
  return kind >= 1 && kind <= kAllKinds ? kObjectKindTable[kind].name : "nothing";
}
