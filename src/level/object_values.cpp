// The words for an object's values, as the bottom bar shows them while the
// pointer rests near it: "gate 2: open 120", "a guard: facing right, 3 hit
// points, A-F 0 5 0 6 0 8".
#include <cstdio>

#include "level/object_kinds.h"
#include "level/object_values.h"
#include "level/objects.h"
#include "level/tables.h"

namespace {

const char* Side(uint32_t right) {
  return right == 0 ? "left side" : right == 1 ? "right side" : "unknown side";
}

// A decoration by the name of its kind, as the level check reads its code.
void Front(Level& level, uint32_t i, char* text, size_t size) {
  const uint32_t code = FrontCode(level, i);
  const unsigned long a = level.ulFrontA[i], b = level.ulFrontB[i];
  if (FrontName(code) != nullptr) {
    snprintf(text, size, "a decoration: %s, A %lu B %lu", FrontName(code), a, b);
  } else if (code == kNoFrontCode) {
    snprintf(text, size, "a decoration: type %lu past the type table, A %lu B %lu",
             static_cast<unsigned long>(level.ulFrontType[i]), a, b);
  } else {
    snprintf(text, size, "a decoration: code 0x%02lX, A %lu B %lu", static_cast<unsigned long>(code), a, b);
  }
}

void Guard(Level& level, uint32_t i, char* text, size_t size) {
  const uint32_t dir = level.ulGuardDir[i];
  snprintf(text, size, "a guard: facing %s, %lu hit points, A-F %lu %lu %lu %lu %lu %lu",
           dir == 0 ? "left" : dir == 1 ? "right" : "?", static_cast<unsigned long>(level.ulGuardHP[i]),
           static_cast<unsigned long>(level.ulGuardA[i]), static_cast<unsigned long>(level.ulGuardB[i]),
           static_cast<unsigned long>(level.ulGuardC[i]), static_cast<unsigned long>(level.ulGuardD[i]),
           static_cast<unsigned long>(level.ulGuardE[i]), static_cast<unsigned long>(level.ulGuardF[i]));
}

}  // namespace

void DescribeObject(Level& level, const ObjectRef& object, char* text, size_t size) {
  const uint32_t i = object.index;
  const auto value = [](uint32_t v) { return static_cast<unsigned long>(v); };
  switch (object.kind) {
    case kKindFront:
      Front(level, i, text, size);
      break;
    case kKindChomper:
      snprintf(text, size, "a chomper: A %lu", value(level.ulChomperA[i]));
      break;
    case kKindSpikes:
      snprintf(text, size, "spikes: %s", Side(level.ulSpikeRight[i]));
      break;
    case kKindGate:
      // The map labels gates from 0, as raise buttons name them.
      snprintf(text, size, "gate %lu: open %lu", value(i - 1), value(level.ulGateTimeOpen[i]));
      break;
    case kKindRaise:
      snprintf(text, size, "a raise button: opens gate %lu", value(level.ulRaiseGate[i]));
      break;
    case kKindGuard:
      Guard(level, i, text, size);
      break;
    case kKindPotion:
      snprintf(text, size, "a potion: type %lu", value(level.ulPotionType[i]));
      break;
    case kKindLoose:
      snprintf(text, size, "a loose floor: %s", Side(level.ulLooseRight[i]));
      break;
    default:
      snprintf(text, size, "%s", ObjectName(object.kind));
      break;
  }
}
