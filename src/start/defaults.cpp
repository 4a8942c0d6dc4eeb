// The start-up defaults of every setting, also those the other folders keep.
#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "screen/screen.h"
#include "start/start.h"

void SetDefaults() {
  iDebug = 0;
  iStartLevel = 0;
  iScale = 1;
  iFullscreen = 0;
  iNoAudio = 0;
  iNoAnim = 0;
  iNoController = 0;
  iCheckOnly = 0;
  iZoom = 4;
  iLastBack = 4;
  iEmulator = 0;
  iChanged = 0;
  DropDeleteMark();
}
