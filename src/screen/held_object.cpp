// The object held by M, and the functions that pick it up, let it go and
// place it: it stays at its place in the tables until it is put down, and
// each drawing of the main screen shows it at the pointer instead.
#include <cstdio>

#include "level/level.h"
#include "screen/screen.h"
#include "session/open_levels.h"

namespace {

struct HeldObject {
  ObjectRef object;  // kind 0: nothing is held
  uint32_t fromX, fromY;  // its place in the tables
  SnapFunction snap;
};
HeldObject heldObject = {{0, 0}, 0, 0, nullptr};
char sHeldHint[kStatusLineSize];

}  // namespace

void HoldObject(const ObjectRef& object, SnapFunction snap) {
  heldObject = {object, ObjectX(ShownLevel(), object), ObjectY(ShownLevel(), object), snap};
}

void PutBackHeld() { heldObject.object = {0, 0}; }

ObjectRef HeldObjectRef() { return heldObject.object; }

bool Holding() {
  if (heldObject.object.kind == 0) return false;
  const ObjectRef& object = heldObject.object;
  if (ObjectExists(ShownLevel(), object) && ObjectX(ShownLevel(), object) == heldObject.fromX &&
      ObjectY(ShownLevel(), object) == heldObject.fromY) {
    return true;
  }
  heldObject.object = {0, 0};
  return false;
}

void HeldPlace(int* x, int* y) {
  const int pointerX = (iXPos - MapStartX()) / iZoom;
  const int pointerY = (iYPos - MapStartY()) / iZoom;
  heldObject.snap(ShownLevel(), heldObject.object, pointerX, pointerY, x, y);
}

void PlaceHeldForDrawing() {
  if (!Holding()) return;
  int x = 0, y = 0;
  HeldPlace(&x, &y);
  ObjectX(ShownLevel(), heldObject.object) = Stored(x);
  ObjectY(ShownLevel(), heldObject.object) = Stored(y);
}

void RestoreHeldAfterDrawing() {
  if (heldObject.object.kind == 0) return;
  ObjectX(ShownLevel(), heldObject.object) = heldObject.fromX;
  ObjectY(ShownLevel(), heldObject.object) = heldObject.fromY;
}

const char* HeldHint() {
  if (!Holding()) return nullptr;
  snprintf(sHeldHint, sizeof sHeldHint,
           "Moving %s: click puts it down, M, Escape or right click put it back",
           ObjectName(heldObject.object.kind));
  return sHeldHint;
}
