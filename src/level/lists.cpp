// Operations on whole object lists: clearing a level, adding a decoration
// with its kind, and finding and removing the object nearest to a point.
#include <cstdio>
#include <cstdlib>

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"

namespace {

constexpr uint32_t kMaxEntries = kListSlots - 1;
constexpr uint32_t kMaxFrontTypes = kSmallListSlots - 1;
constexpr uint32_t kClearedBack = 4;

}  // namespace

void ClearLevel() {
  for (uint32_t row = 1; row <= ulHeight; row++) {
    for (uint32_t column = 1; column <= ulWidth; column++) ulBack[row][column] = kClearedBack;
  }
  // A level keeps one front, spikes, gate and potion: the first of each stays.
  // On a level that had none of one of them, its first entry still holds what
  // an earlier level left in the tables: it comes back as all zeros instead.
  for (int kind = 1; kind <= kObjectKinds; kind++) {
    const ObjectKindInfo& list = kObjectKindTable[kind];
    if (list.kept && *list.count == 0) {
      for (uint32_t* field : list.fields) {
        if (field != nullptr) field[1] = 0;
      }
    }
    *list.count = list.kept ? 1 : 0;
  }
  PlaySound("wav/ok_close.wav");
}

int AddFront(int x, int y, int code, uint32_t a, uint32_t b) {
  ConsoleInfo("Will add front type 0x%02X to x:%i, y:%i.", static_cast<unsigned>(code), x, y);
  int type = -1;
  for (uint32_t i = 1; i <= ulFrontTypes; i++) {
    if (ulFrontTypeNr[i] == static_cast<uint32_t>(code)) type = static_cast<int>(i) - 1;
  }
  if (ulNrFront >= kMaxEntries) {
    snprintf(sWarning, sizeof sWarning, "Cannot add: the level holds %lu fronts already!",
             static_cast<unsigned long>(kMaxEntries));
    Warning();
    return -1;
  }
  if (type < 0 && ulFrontTypes >= kMaxFrontTypes) {
    snprintf(sWarning, sizeof sWarning, "Cannot add: the level holds %lu front types already!",
             static_cast<unsigned long>(kMaxFrontTypes));
    Warning();
    return -1;
  }
  if (type >= 0) {
    ConsoleInfo("Front type 0x%02X found as %i.", static_cast<unsigned>(code), type);
  } else {
    type = static_cast<int>(ulFrontTypes);
    ulFrontTypes++;
    ulFrontTypeA[ulFrontTypes] = 1;
    ulFrontTypeB[ulFrontTypes] = 0;
    ulFrontTypeNr[ulFrontTypes] = static_cast<uint32_t>(code);
    ConsoleOK("Added front type 0x%02X as %i.", static_cast<unsigned>(code), type);
  }
  ulNrFront++;
  ulFrontX[ulNrFront] = Stored(x);
  ulFrontY[ulNrFront] = Stored(y);
  ulFrontType[ulNrFront] = static_cast<uint32_t>(type);
  ulFrontA[ulNrFront] = a;
  ulFrontB[ulNrFront] = b;
  return 0;
}

void DelWhat(int kind, int x, int y, int pointerX, int pointerY) {
  if (kind < 1 || kind > kObjectKinds) {
    snprintf(sError, sizeof sError, "Unknown type: %i", kind);
    ErrorAndExit();
  }
  const ObjectKindInfo& list = kObjectKindTable[kind];
  for (uint32_t i = 1; i <= *list.count; i++) {
    const int objectX = MapValue(list.x[i]), objectY = MapValue(list.y[i]);
    long distance = labs(static_cast<long>(x) - objectX) + labs(static_cast<long>(y) - objectY);
    if (distance < iXYNear) {
      iXYNear = static_cast<int>(distance);
      iDelX = objectX;
      iDelY = objectY;
      iDelWhat = kind;
      iDelXPos = pointerX;
      iDelYPos = pointerY;
    }
  }
}

void Del() {
  if (iDelWhat < 1 || iDelWhat > kObjectKinds) return;
  const ObjectKindInfo& list = kObjectKindTable[iDelWhat];
  uint32_t found = 0;
  for (uint32_t i = 1; i <= *list.count && found == 0; i++) {
    if (MapValue(list.x[i]) == iDelX && MapValue(list.y[i]) == iDelY) {
      found = i;
    }
  }
  // Nothing at the mark: nothing changes.
  if (found == 0) return;
  for (uint32_t* field : list.fields) {
    if (field == nullptr) break;
    for (uint32_t i = found; i < *list.count; i++) field[i] = field[i + 1];
  }
  (*list.count)--;
  if (list.count == &ulNrGates) GateRemoved(found - 1, *list.count + 1);
  PlaySound("wav/hum_adj.wav");
}
