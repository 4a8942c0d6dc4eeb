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
// The stamp: while a copy floats, Shift + left press puts a copy down at the
// pointer's cell and keeps it floating; as the pointer moves on with the
// button held, a new copy goes down each time it has gone a whole copy's
// width or height from the last one. The press, its drag and its release
// are one edit, made at the release (or by EndStampDrag, as
// EndSelectionDrag). StampPress returns whether it took the press.
bool StampPress(Uint8 button);
void StampMotion();
bool StampRelease(Uint8 button);
void EndStampDrag();
// One copy down at the pointer's cell, the copy kept floating (the pad's A
// with the right stick held).
void StampFloating();
