// The dialogs' state.
#include "dialogs/dialogs.h"

int iYesOn = 0, iNoOn = 0, iCancelOn = 0;
int iOKOn = 0, iHelpOK = 0;
