// The editing screens' state.
#include "editors/editors.h"

int iOnTile = 1;
int iChangeBack = 0;
int iCloseOn = 0;

int iChangeFront = 0;
int iCFX = 0, iCFY = 0;
int iFront0101, iFront0102, iFront0201, iFront0202, iFront0301, iFront0302, iFront0401,
    iFront0402, iFront0501, iFront0502, iFront0601, iFront0602, iFront0701, iFront0702;
int iFront1301, iFront1401, iFront1501, iFront1601;
int iFront1701, iFront1702, iFront1703, iFront1704, iFront1705, iFront1706, iFront1707,
    iFront1708;
int iFront1801, iFront1901;
int iFrontValuesSet = 0;

int iLine = 0;
int iTextOK = 0;

int iEXEMenuInitialSelection = 0;
int iEXECutscenesFontEmphasis = 0;
int iEXECutscenesTextLines = 0;
char sStatus[kStatusSize + 1];
char sStatusOld[kStatusSize + 1];
int iEXESave = 0;
