// The state that the editing screens share: the tile cursor of the picker
// and the object editor, and the close strip of every tile screen. Each
// screen's own state lives in its file.
#include "editors/editors.h"

int iOnTile = 1;
int iCloseOn = 0;
