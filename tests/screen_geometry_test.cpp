// The geometry every screen shares: the map origin under the level's size,
// the prince's position, the drag offsets, the zoom and the scale; and the
// inclusive rectangle test of buttons.
#include <gtest/gtest.h>

#include "app/app.h"
#include "level/level.h"
#include "screen/screen.h"
#include "session/open_levels.h"

namespace {

struct OriginCase {
  const char* what;
  int scale, zoom;
  uint32_t width, height, princeX, princeY;
  int dragX, dragY;
  int startX, startY;
};

// Map area: x 4 to 708, y 29 to 653, centre (356, 341).
constexpr OriginCase kOrigins[] = {
    // Narrower and lower than the map area: the right and bottom edges meet the area's.
    {"narrow level", 1, 1, 10, 10, 80, 100, 0, 0, 708 - 160, 653 - 240},
    {"narrow level, scale 2", 2, 1, 10, 10, 80, 100, 0, 0, 1416 - 160, 1306 - 240},
    // Wide and high: the prince's point (X, Y - 2) is centred.
    {"wide level, prince centred", 1, 4, 255, 255, 2000, 3000, 0, 0, 356 - 8000,
     341 - 2998 * 4},
    {"wide level, scale 2", 2, 2, 255, 255, 2000, 3000, 0, 0, 712 - 4000, 682 - 2998 * 2},
    // Prince near the top-left corner: the map stays at the area's left and top edges.
    {"prince at the left edge", 1, 4, 255, 255, 10, 10, 0, 0, 4, 29},
    // Prince near the bottom-right corner: the far edges stop at the area's far edges.
    {"prince at the right edge", 1, 4, 255, 255, 4080, 6120, 0, 0, 708 - 16320, 653 - 24480},
    {"dragged", 1, 4, 255, 255, 2000, 3000, 100, -50, 356 - 8000 + 100, 341 - 11992 - 50},
    // Dragged far beyond the left and top edges: the map stops, the offset does not.
    {"dragged beyond the edge", 1, 4, 255, 255, 2000, 3000, 20000, 20000, 4, 29},
    // The edge is reached at an offset of 7648: dragging back first undoes the excess.
    {"drag back, still in excess", 1, 4, 255, 255, 2000, 3000, 7700, 0, 4, 341 - 11992},
    {"drag back past the excess", 1, 4, 255, 255, 2000, 3000, 7600, 0, -44, 341 - 11992},
    {"dragged beyond the far edge", 1, 1, 255, 255, 2000, 3000, -90000, -90000, 708 - 4080,
     653 - 6120},
};

TEST(MapOrigin, FollowsSizePrinceDragZoomAndScale) {
  for (const OriginCase& c : kOrigins) {
    iScale = c.scale;
    iZoom = c.zoom;
    ShownLevel().ulWidth = c.width;
    ShownLevel().ulHeight = c.height;
    ShownLevel().ulPrinceX = c.princeX;
    ShownLevel().ulPrinceY = c.princeY;
    iXPosDragOffset = c.dragX;
    iYPosDragOffset = c.dragY;
    EXPECT_EQ(MapStartX(), c.startX) << c.what;
    EXPECT_EQ(MapStartY(), c.startY) << c.what;
  }
  iScale = 1;
  iXPosDragOffset = iYPosDragOffset = 0;
}

TEST(InArea, AllFourEdgesIncludedAndScaled) {
  struct Case {
    int scale, x, y;
    bool inside;
  };
  constexpr Case kCases[] = {
      {1, 610, 2, true},   {1, 635, 27, true},  {1, 609, 10, false}, {1, 636, 10, false},
      {1, 620, 1, false},  {1, 620, 28, false}, {2, 1220, 4, true},  {2, 1270, 54, true},
      {2, 1219, 10, false}, {2, 1271, 10, false}, {2, 1250, 55, false},
  };
  for (const Case& c : kCases) {
    iScale = c.scale;
    iXPos = c.x;
    iYPos = c.y;
    EXPECT_EQ(InArea(610, 2, 635, 27), c.inside)
        << "scale " << c.scale << " at " << c.x << "," << c.y;
  }
  iScale = 1;
}

}  // namespace
