// The right-hand part of the bottom bar: the hint of the interface button
// under the pointer ("Save (S)"), or over the map the hovered cell with its
// tile code and the name of the object the delete search would mark there.
// The text ends at the bar's right end, clear of the map point at its left.
#include <cstdio>

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

constexpr int kBarRight = 680, kBarY = 660, kBarFontSize = 11;

// The kind the delete search would mark from map point (x, y), or 0. The
// search itself is used, with the mark it keeps put back as it was.
int NearestKind(int x, int y) {
  const int what = iDelWhat, delX = iDelX, delY = iDelY, near = iXYNear, posX = iDelXPos,
            posY = iDelYPos;
  iXYNear = kDeleteReach;
  iDelWhat = 0;
  for (int kind = 1; kind <= kObjectKinds; kind++) DelWhat(kind, x, y, iXPos, iYPos);
  const int found = iXYNear < kDeleteReach ? iDelWhat : 0;
  iDelWhat = what;
  iDelX = delX;
  iDelY = delY;
  iXYNear = near;
  iDelXPos = posX;
  iDelYPos = posY;
  return found;
}

void RightAligned(const MapView& sc, const char* text) {
  if (text[0] == '\0' || font[kBarFontSize] == nullptr) return;
  int w = 0, h = 0;
  TTF_SizeUTF8(font[kBarFontSize], text, &w, &h);
  snprintf(arText[0], kScratchTextBound, "%s", text);
  DisplayText(kBarRight * sc.s - w, kBarY * sc.s, kBarFontSize, 1, color_wh, 0);
}

}  // namespace

void BottomBarText(const MapView& sc, char* text, size_t size) {
  text[0] = '\0';
  for (const InterfaceButton& button : kInterfaceButtons) {
    if (InArea(button.left, button.top, button.right, button.bottom)) {
      snprintf(text, size, "%s", button.hint);
      return;
    }
  }
  if (!InArea(kMapAreaLeft, kMapAreaTop, kMapAreaRight, kMapAreaBottom)) return;
  if (iHoverRow == 0 || iHoverColumn == 0) return;
  const int used = snprintf(text, size, "cell %i, %i  tile 0x%02X", iHoverColumn, iHoverRow,
                            static_cast<unsigned>(ulBack[iHoverRow][iHoverColumn]));
  const int kind = NearestKind((iXPos - sc.mapX) / sc.z, (iYPos - sc.mapY) / sc.z);
  if (kind != 0 && used > 0 && static_cast<size_t>(used) < size) {
    snprintf(text + used, size - used, "  %s", kKindNames[kind]);
  }
}

void DrawBottomBar(const MapView& sc) {
  char text[kMessageSize + 1];
  BottomBarText(sc, text, sizeof text);
  RightAligned(sc, text);
}
