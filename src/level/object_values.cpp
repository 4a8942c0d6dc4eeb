// The words for an object's values, as the bottom bar shows them while the
// pointer rests near it: "gate 2: open 120", "a guard: facing right, 3 hit
// points, A-F 0 5 0 6 0 8".
#include <cstdio>

#include "level/object_kinds.h"
#include "level/object_values.h"
#include "level/objects.h"
#include "level/tables.h"

namespace {

// The decorations by kind code '0' to '6', as the object editor's tiles name them.
constexpr const char* kFrontNames[] = {"torch",      "pillar",      "skeleton", "wall top /",
                                       "wall top :", "wall bottom", "climbable floor"};
constexpr uint32_t kFrontNameCount = sizeof(kFrontNames) / sizeof(kFrontNames[0]);

const char* Side(uint32_t right) {
  return right == 0 ? "left side" : right == 1 ? "right side" : "unknown side";
}

void Front(Level& level, uint32_t i, char* text, size_t size) {
  const uint32_t type = level.ulFrontType[i];
  const uint32_t code = type < kSmallListSlots - 1 ? level.ulFrontTypeNr[type + 1] : 0;
  if (code >= '0' && code - '0' < kFrontNameCount) {
    snprintf(text, size, "a decoration: %s, A %lu B %lu", kFrontNames[code - '0'],
             static_cast<unsigned long>(level.ulFrontA[i]), static_cast<unsigned long>(level.ulFrontB[i]));
  } else {
    snprintf(text, size, "a decoration: code 0x%02lX, A %lu B %lu", static_cast<unsigned long>(code),
             static_cast<unsigned long>(level.ulFrontA[i]), static_cast<unsigned long>(level.ulFrontB[i]));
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
