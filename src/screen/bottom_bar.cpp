// The bottom bar's message, right of the pointer's map point and left of the
// paste tile: one line, the first of these that has something to say: what
// the last action did (the status line), the object held by M, the floating
// paste, the hint of the interface button under the pointer ("Save (S)"),
// over the map the hovered cell with its tile code and the object the
// delete search would mark there with its values, and otherwise, on the
// sample game of the user's data folder, where the user's JAR goes, or the
// painting bindings. The pointer's map point comes first, and the message
// starts after it however wide its numbers are. A message too wide for the
// room left of the paste tile is drawn smaller, and cut if it still is.
#include <cstdio>

#include "app/app.h"
#include "level/object_kinds.h"
#include "level/object_values.h"
#include "level/objects.h"
#include "media/media.h"
#include "package/package.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"

namespace {

constexpr int kBarLeft = 120, kBarY = 660, kBarFontSize = 11, kBarSmallestSize = 9;
constexpr int kPointX = 35, kPointGap = 8;
constexpr int kBarRight = kPasteTileLeft - kPointGap;
constexpr const char kBindings[] =
    "Shift+drag: paint, Ctrl+click: fill, Ctrl+Shift+drag: box, P: pick tile, L: lines";
constexpr const char kLineBindings[] =
    "Shift+drag: line, Ctrl+click: fill, Ctrl+Shift+drag: box, P: pick tile, L: freehand";

// The hovered cell with its tile and the nearest object; false off the map.
bool CellText(const MapView& sc, char* text, size_t size) {
  if (!InMapArea()) return false;
  if (iHoverRow == 0 || iHoverColumn == 0) return false;
  const int used = snprintf(text, size, "cell %i, %i  tile 0x%02X", iHoverColumn, iHoverRow,
                            static_cast<unsigned>(ShownLevel().ulBack[iHoverRow][iHoverColumn]));
  const ObjectRef object = HoveredObject(sc, kDeleteReach);
  if (object.kind != 0 && used > 0 && static_cast<size_t>(used) + 2 < size) {
    snprintf(text + used, size - used, "  ");
    DescribeObject(ShownLevel(), object, text + used + 2, size - used - 2);
  }
  return true;
}

// The pointer's map point, drawn at the bar's left; returns where the
// message may start, in layout units.
int DrawMapPoint(const MapView& sc) {
  if (!InMapArea()) return kBarLeft;
  const float x = static_cast<float>(iXPos - sc.mapX) / static_cast<float>(sc.z);
  const float y = static_cast<float>(iYPos - sc.mapY) / static_cast<float>(sc.z);
  snprintf(arText[0], kScratchTextBound, "%.1f, %.1f", x, y);
  DisplayText(kPointX, kBarY, kBarFontSize, 1, color_wh, 1);
  const int right = kPointX + TextWidth(arText[0], kBarFontSize) + kPointGap;
  return right > kBarLeft ? right : kBarLeft;
}

}  // namespace

ObjectRef HoveredObject(const MapView& sc, long reach) {
  if (!InMapArea() || sc.z == 0) return {0, 0};
  long distance = 0;
  const ObjectRef nearest =
      NearestObject(ShownLevel(), (iXPos - sc.mapX) / sc.z, (iYPos - sc.mapY) / sc.z, kObjectKinds, &distance);
  return nearest.kind != 0 && distance < reach ? nearest : ObjectRef{0, 0};
}

void BottomBarText(const MapView& sc, char* text, size_t size) {
  const char* line = StatusText();
  if (line == nullptr) line = HeldHint();
  if (line == nullptr) line = FloatingHint();
  for (const InterfaceButton& button : kInterfaceButtons) {
    if (line == nullptr && InArea(button.left, button.top, button.right, button.bottom)) {
      line = button.hint;
    }
  }
  if (line == nullptr && CellText(sc, text, size)) return;
  if (line == nullptr && sSampleJarFolder[0] != '\0') {
    snprintf(text, size, "Sample game: put your game's JAR into %s", sSampleJarFolder);
    return;
  }
  snprintf(text, size, "%s", line != nullptr ? line : bStraightLines ? kLineBindings : kBindings);
}

void DrawBottomBar(const MapView& sc) {
  const int left = DrawMapPoint(sc);
  char text[kMessageSize + 1];
  BottomBarText(sc, text, sizeof text);
  if (text[0] == '\0') return;
  snprintf(arText[0], kScratchTextBound, "%s", text);
  const int size = FitLines(1, kBarFontSize, kBarSmallestSize, kBarRight - left);
  // A smaller line sits on the same baseline.
  DisplayText(left, kBarY + kBarFontSize - size, size, 1, color_wh, 1);
}
