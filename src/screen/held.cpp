// The object held by M: it stays at its place in the tables until it is put
// down, and each drawing of the main screen shows it at the pointer instead.
#include <cstdio>

#include "level/level.h"
#include "screen/screen.h"

HeldObject heldObject = {{0, 0}, 0, 0, nullptr};

namespace {

char sHeldHint[kStatusLineSize];

}  // namespace

bool Holding() {
  if (heldObject.object.kind == 0) return false;
  const ObjectRef& object = heldObject.object;
  if (ObjectExists(object) && ObjectX(object) == heldObject.fromX &&
      ObjectY(object) == heldObject.fromY) {
    return true;
  }
  heldObject.object = {0, 0};
  return false;
}

void HeldPlace(int* x, int* y) {
  const int pointerX = (iXPos - MapStartX()) / iZoom;
  const int pointerY = (iYPos - MapStartY()) / iZoom;
  heldObject.snap(heldObject.object, pointerX, pointerY, x, y);
}

void PlaceHeldForDrawing() {
  if (!Holding()) return;
  int x = 0, y = 0;
  HeldPlace(&x, &y);
  ObjectX(heldObject.object) = Stored(x);
  ObjectY(heldObject.object) = Stored(y);
}

void RestoreHeldAfterDrawing() {
  if (heldObject.object.kind == 0) return;
  ObjectX(heldObject.object) = heldObject.fromX;
  ObjectY(heldObject.object) = heldObject.fromY;
}

const char* HeldHint() {
  if (!Holding()) return nullptr;
  snprintf(sHeldHint, sizeof sHeldHint,
           "Moving %s: click puts it down, M or right click puts it back",
           ObjectName(heldObject.object.kind));
  return sHeldHint;
}
