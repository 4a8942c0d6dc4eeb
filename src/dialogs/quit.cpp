// The one way out of the program: offer to save the unsaved levels, close
// the fonts and the media library, end with status 0.
#include <SDL_ttf.h>

#include <cstdlib>

#include "dialogs/dialogs.h"
#include "level/level.h"
#include "media/media.h"
#include "session/open_levels.h"
#include "session/recovery.h"

bool AnyUnsaved() {
  int levels[kLevels];
  return UnsavedLevels(levels) != 0;
}

void Quit() {
  if (AnyUnsaved()) {
    PopUpSave(kQuitQuestion);
    // Cancel keeps the editor running with the edits as they are.
    if (iAnsweredCancel == 1) return;
    // The user asked to save and the save failed: ending now would lose the
    // edits, so the user goes back to the screen with them still unsaved.
    if (iAnsweredYes == 1 && AnyUnsaved()) return;
  }
  // No in the prompt drops the edits of every unsaved level and their
  // recovery copies; a clean end leaves no copy of this session behind.
  int unsaved[kLevels];
  const int count = UnsavedLevels(unsaved);
  for (int i = 0; i < count; i++) RecoveryLevelDropped(unsaved[i]);
  RecoveryQuit();
  for (int size = 1; size <= kFontSizes; size++) {
    TTF_CloseFont(font[size]);
    font[size] = nullptr;
  }
  TTF_Quit();
  SDL_Quit();
  exit(0);
}
