// The main screen's commands on the objects already on the map: M picks up
// the object under the pointer, a left click puts it down where it is drawn
// (not outside the level: it then stays held), M again or a right click puts
// it back; V opens the object editor for the object under the pointer. With
// no object there (on its picture or within a cell of it) neither acts on
// one far away: the bar says so.
#include <cstdio>

#include "editors/editors.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"

namespace {

constexpr int kEditNameSize = 40;

// The object under the pointer; with none the bar says so.
ObjectRef UnderPointer() {
  const ObjectRef object = ObjectAtMapPoint((iXPos - MapStartX()) / iZoom, (iYPos - MapStartY()) / iZoom);
  if (!ObjectExists(ShownLevel(), object)) ShowStatus("No object here");
  return object;
}

void PickUp() {
  const ObjectRef object = UnderPointer();
  if (ObjectExists(ShownLevel(), object)) HoldObject(object, SnapObject);
}

void PutDown() {
  int x = 0, y = 0;
  HeldPlace(&x, &y);
  const ObjectRef object = HeldObjectRef();
  // The game would trip over an object outside the level: it stays held.
  if (!PlaceInside(ShownLevel(), object, x, y)) {
    ShowStatus("Cannot put %s down outside the level", ObjectName(object.kind));
    PlaySound("wav/plus_minus.wav");
    return;
  }
  PutBackHeld();
  char name[kEditNameSize];
  snprintf(name, sizeof name, "move %s", ObjectName(object.kind));
  BeginLevelEdit(name);
  ObjectX(ShownLevel(), object) = Stored(x);
  ObjectY(ShownLevel(), object) = Stored(y);
  if (!EndLevelEditSaying(name)) return;
  PlaySound("wav/ok_close.wav");
}

}  // namespace

void MoveKey() {
  if (Holding()) {
    PutBackHeld();
  } else if (InMapArea()) {
    PickUp();
  }
}

bool HeldRelease(Uint8 button) {
  if (!Holding() || iDraggingMoved != 0 || !InMapArea()) return false;
  if (button == SDL_BUTTON_LEFT) {
    PutDown();
    return true;
  }
  if (button == SDL_BUTTON_RIGHT) {
    PutBackHeld();
    return true;
  }
  return false;
}

void EditKey() {
  if (!InMapArea()) return;
  PutBackHeld();
  const ObjectRef object = UnderPointer();
  if (ObjectExists(ShownLevel(), object)) EditObject(object);
}
