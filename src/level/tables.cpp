// The level tables: the one level held in memory.
#include "level/level.h"

uint32_t ulWidth, ulHeight;
uint32_t ulBack[kBackSlots][kBackSlots];

uint32_t ulNrUnknown;
uint32_t ulUnknownA[kSmallListSlots], ulUnknownB[kSmallListSlots], ulUnknownC[kSmallListSlots],
    ulUnknownD[kSmallListSlots];

uint32_t ulFrontTypes;
uint32_t ulFrontTypeA[kSmallListSlots], ulFrontTypeB[kSmallListSlots],
    ulFrontTypeNr[kSmallListSlots];

uint32_t ulNrFront;
uint32_t ulFrontX[kListSlots], ulFrontY[kListSlots], ulFrontType[kListSlots],
    ulFrontA[kListSlots], ulFrontB[kListSlots];

uint32_t ulPrinceX, ulPrinceY;
uint32_t ulExitTriggerX, ulExitTriggerY;
uint32_t ulSaveTriggerX, ulSaveTriggerY;
uint32_t ulEntranceImageX, ulEntranceImageY;
uint32_t ulExitImageX, ulExitImageY;

uint32_t ulNrChompers;
uint32_t ulChomperX[kListSlots], ulChomperY[kListSlots], ulChomperA[kListSlots];

uint32_t ulNrSpikes;
uint32_t ulSpikeX[kListSlots], ulSpikeY[kListSlots], ulSpikeRight[kListSlots];

uint32_t ulNrGates;
uint32_t ulGateX[kListSlots], ulGateY[kListSlots], ulGateTimeOpen[kListSlots];

uint32_t ulNrRaise;
uint32_t ulRaiseGate[kListSlots], ulRaiseX[kListSlots], ulRaiseY[kListSlots];

uint32_t ulNrGuards;
uint32_t ulGuardX[kListSlots], ulGuardY[kListSlots], ulGuardDir[kListSlots],
    ulGuardHP[kListSlots], ulGuardA[kListSlots], ulGuardB[kListSlots], ulGuardC[kListSlots],
    ulGuardD[kListSlots], ulGuardE[kListSlots], ulGuardF[kListSlots];

uint32_t ulNrPotions;
uint32_t ulPotionType[kListSlots], ulPotionX[kListSlots], ulPotionY[kListSlots];

uint32_t ulNrLoose;
uint32_t ulLooseX[kListSlots], ulLooseY[kListSlots], ulLooseRight[kListSlots];

uint32_t ulNrText;
char sText[kTextSlots];
char arTextLine[kTextLines][kTextLineSize];
int iNrLines;

int iCurLevel = 0;
int iChanged = 0;
int iLastBack = 4;

