// Operations on whole object lists: clearing a level and adding a decoration
// with its kind.
#include <cstdio>

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"

namespace {

constexpr uint32_t kMaxEntries = kListSlots - 1;
constexpr uint32_t kMaxFrontTypes = kSmallListSlots - 1;
constexpr uint32_t kClearedBack = 4;

}  // namespace

void ClearLevel(Level& level) {
  for (uint32_t row = 1; row <= level.ulHeight; row++) {
    for (uint32_t column = 1; column <= level.ulWidth; column++) level.ulBack[row][column] = kClearedBack;
  }
  // A level keeps one front, spikes, gate and potion: the first of each stays.
  // On a level that had none of one of them, its first slot may still hold
  // an entry removed earlier: it comes back as all zeros instead.
  for (int kind = 1; kind <= kObjectKinds; kind++) {
    const ObjectList list = ListOf(level, kind);
    if (list.info.kept && *list.count == 0) {
      for (uint32_t* field : list.fields) {
        if (field != nullptr) field[1] = 0;
      }
    }
    *list.count = list.info.kept ? 1 : 0;
  }
  PlaySound("wav/ok_close.wav");
}

int AddFront(Level& level, int x, int y, int code, uint32_t a, uint32_t b) {
  ConsoleInfo("Will add front type 0x%02X to x:%i, y:%i.", static_cast<unsigned>(code), x, y);
  int type = -1;
  for (uint32_t i = 1; i <= level.ulFrontTypes; i++) {
    if (level.ulFrontTypeNr[i] == static_cast<uint32_t>(code)) type = static_cast<int>(i) - 1;
  }
  if (level.ulNrFront >= kMaxEntries) {
    snprintf(sWarning, sizeof sWarning, "Cannot add: the level holds %lu fronts already!",
             static_cast<unsigned long>(kMaxEntries));
    Warning();
    return -1;
  }
  if (type < 0 && level.ulFrontTypes >= kMaxFrontTypes) {
    snprintf(sWarning, sizeof sWarning, "Cannot add: the level holds %lu front types already!",
             static_cast<unsigned long>(kMaxFrontTypes));
    Warning();
    return -1;
  }
  if (type >= 0) {
    ConsoleInfo("Front type 0x%02X found as %i.", static_cast<unsigned>(code), type);
  } else {
    type = static_cast<int>(level.ulFrontTypes);
    level.ulFrontTypes++;
    level.ulFrontTypeA[level.ulFrontTypes] = 1;
    level.ulFrontTypeB[level.ulFrontTypes] = 0;
    level.ulFrontTypeNr[level.ulFrontTypes] = static_cast<uint32_t>(code);
    ConsoleOK("Added front type 0x%02X as %i.", static_cast<unsigned>(code), type);
  }
  level.ulNrFront++;
  level.ulFrontX[level.ulNrFront] = Stored(x);
  level.ulFrontY[level.ulNrFront] = Stored(y);
  level.ulFrontType[level.ulNrFront] = static_cast<uint32_t>(type);
  level.ulFrontA[level.ulNrFront] = a;
  level.ulFrontB[level.ulNrFront] = b;
  return 0;
}
