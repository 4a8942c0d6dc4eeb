// The bottom bar's message, right of the pointer's map point and left of the
// paste tile: one line, the first of these that has something to say: what
// the last action did (the status line), the object held by M, the hint of
// the interface button under the pointer ("Save (S)"), over the map the
// hovered cell with its tile code and the name of the object the delete
// search would mark there, and otherwise the painting bindings.
#include <cstdio>

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

constexpr int kBarLeft = 120, kBarY = 660, kBarFontSize = 11;
constexpr const char kBindings[] =
    "Shift+drag: paint, Ctrl+click: fill, Ctrl+Shift+drag: box, P: pick tile";

// The kind the delete search would mark from map point (x, y), or 0: the
// nearest object of the lists, within the search's reach.
int NearestKind(int x, int y) {
  long distance = 0;
  const ObjectRef nearest = NearestObject(x, y, kObjectKinds, &distance);
  return nearest.kind != 0 && distance < kDeleteReach ? nearest.kind : 0;
}

// The hovered cell with its tile and the nearest object; false off the map.
bool CellText(const MapView& sc, char* text, size_t size) {
  if (!InMapArea()) return false;
  if (iHoverRow == 0 || iHoverColumn == 0) return false;
  const int used = snprintf(text, size, "cell %i, %i  tile 0x%02X", iHoverColumn, iHoverRow,
                            static_cast<unsigned>(ulBack[iHoverRow][iHoverColumn]));
  const int kind = NearestKind((iXPos - sc.mapX) / sc.z, (iYPos - sc.mapY) / sc.z);
  if (kind != 0 && used > 0 && static_cast<size_t>(used) < size) {
    snprintf(text + used, size - used, "  %s", kObjectKindTable[kind].name);
  }
  return true;
}

}  // namespace

void BottomBarText(const MapView& sc, char* text, size_t size) {
  const char* line = StatusText();
  if (line == nullptr) line = HeldHint();
  for (const InterfaceButton& button : kInterfaceButtons) {
    if (line == nullptr && InArea(button.left, button.top, button.right, button.bottom)) {
      line = button.hint;
    }
  }
  if (line == nullptr && CellText(sc, text, size)) return;
  snprintf(text, size, "%s", line != nullptr ? line : kBindings);
}

void DrawBottomBar(const MapView& sc) {
  char text[kMessageSize + 1];
  BottomBarText(sc, text, sizeof text);
  if (text[0] == '\0') return;
  snprintf(arText[0], kScratchTextBound, "%s", text);
  DisplayText(kBarLeft, kBarY, kBarFontSize, 1, color_wh, 1);
}
