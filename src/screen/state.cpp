// The main screen's state and the colours and scratch lines of every screen.
#include "screen/screen.h"

// Holds the single definitions of globals the screens share; the const colours can be linked from
// other files only because screen.h declares them extern first.
const SDL_Color color_bl = {0, 0, 0, 255};
const SDL_Color color_wh = {255, 255, 255, 255};
const SDL_Color color_red = {255, 0, 0, 255};
const SDL_Color color_blue = {0, 0, 255, 255};
const SDL_Color color_f4 = {244, 244, 244, 255};

// Static storage starts zeroed, so each line begins as an empty string, which DisplayText skips
// while still advancing.
char arText[kScratchLines][kScratchLineSize];

int iZoom = 4;
int iXPos = 0, iYPos = 0;
int iDownAt = 0;
int iDraggingMap = 0, iDraggingMoved = 0;
int iXPosDragStart = 0, iYPosDragStart = 0;
int iXPosDragOffset = 0, iYPosDragOffset = 0;
int iHoverRow = 0, iHoverColumn = 0;
int iFitView = 0;
MapBox viewReach = kNoReach;
int iEmulator = 0;
Uint32 oldticks = 0, looptime = 0, gamespeed = 25, trigleft = 0, trigright = 0;
