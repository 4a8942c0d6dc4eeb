// The region bindings of the main screen: Ctrl + right drag selects a
// rectangle of cells, Ctrl + right click clears it; Ctrl+C copies the
// selection, Ctrl+X cuts it, Ctrl+V lifts the clipboard into a copy that
// floats at the pointer until a click, Return or a second Ctrl+V puts it
// down at the hovered cell. Cut and paste are one level edit each.
//
// Layer rule: as main_screen/main_screen.h.
#pragma once

#include <SDL.h>

// The mouse part, called by the main screen's handlers before their own
// work. SelectionPress and SelectionRelease return true when they took the
// event (a Ctrl + right press or release, or the release ending a selection
// drag), which the main screen then leaves alone: it neither drags the map
// nor opens the object editor.
bool SelectionPress(Uint8 button);
void SelectionMotion();
bool SelectionRelease(Uint8 button);
// Ends the selection drag under way as its release would (see
// EndToolActions); the release then does nothing more.
void EndSelectionDrag();

void CopyRegion();
void CutRegion();
void PasteRegion();
// Puts the floating copy down with its top-left cell at the hovered cell.
void PutDownFloating();
// Drops the floating copy, saying so in the bar.
void DropFloatingSaying();
