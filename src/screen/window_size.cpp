// The window size steps of every screen: the window state steps, the fonts
// are reopened for the new scale, and the texts rendered with the old fonts
// are forgotten, since they no longer match.
#include "media/media.h"
#include "screen/screen.h"

namespace {

void ChangeWindow(int mode) {
  StepWindowState(mode);
  ClearTextCache();
  PlaySound("wav/extras.wav");
}

}  // namespace

void ToggleFullScreen() { ChangeWindow(1); }
void StepWindowSize() { ChangeWindow(0); }
