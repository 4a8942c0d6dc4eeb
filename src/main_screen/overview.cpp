// The overview's bindings on the main screen: Tab (or the pad's Back) shows
// and hides it, Escape hides it, and a left press or drag on it moves the
// view so that the level's point under the pointer lies in the middle of the
// map area.
#include "app/app.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "screen/screen.h"

namespace {

bool bOverviewDrag = false;

// The map point (x, y) to the middle of the map area, as far as the level's
// edges let the map move.
void CentreOn(int x, int y) {
  const int s = iScale, z = iZoom;
  iFitView = 0;
  iXPosDragOffset += (kMapAreaLeft + kMapAreaRight) / 2 * s - x * z - MapStartX();
  iYPosDragOffset += (kMapAreaTop + kMapAreaBottom) / 2 * s - y * z - MapStartY();
}

void CentreOnPointer() {
  int x = 0, y = 0;
  OverviewPoint(&x, &y);
  CentreOn(x, y);
}

}  // namespace

void ToggleOverview() {
  ShowOverview(!OverviewShown());
  ShowStatus(OverviewShown() ? "The overview: click or drag on it to move the view (Tab or Escape hides it)"
                             : "Overview hidden");
}

bool OverviewPress(Uint8 button) {
  if (button != SDL_BUTTON_LEFT || !OverOverview()) return false;
  bOverviewDrag = true;
  CentreOnPointer();
  return true;
}

void OverviewMotion() {
  if (bOverviewDrag) CentreOnPointer();
}

bool OverviewRelease(Uint8 button) {
  if (button != SDL_BUTTON_LEFT || !bOverviewDrag) return false;
  bOverviewDrag = false;
  return true;
}
