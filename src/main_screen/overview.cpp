// The overview's bindings on the main screen: Tab (or the pad's Back) shows
// and hides it, Escape hides it, and a left press or drag on it moves the
// view so that the level's point under the pointer lies in the middle of the
// map area.
#include "main_screen/main_screen.h"
#include "screen/screen.h"

namespace {

bool bOverviewDrag = false;

void CentreOnPointer() {
  int x = 0, y = 0;
  OverviewPoint(&x, &y);
  CentreMapOn(x, y);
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
