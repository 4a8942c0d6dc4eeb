// The command-line settings and the report buffers, owned by start-up, and
// the start-up defaults of every setting (also those other folders keep).
#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "screen/screen.h"

int iDebug = 0;
int iStartLevel = 0;
int iScale = 1;
int iFullscreen = 0;
int iNoAudio = 0;
int iNoAnim = 0;
int iNoController = 0;

char sError[kMessageSize + 1];
char sWarning[kMessageSize + 1];

void SetDefaults() {
  iDebug = 0;
  iStartLevel = 0;
  iScale = 1;
  iFullscreen = 0;
  iNoAudio = 0;
  iNoAnim = 0;
  iNoController = 0;
  iZoom = 4;
  iLastBack = 4;
  iEmulator = 0;
  iChanged = 0;
  iDelX = -1;
  iDelY = -1;
}
