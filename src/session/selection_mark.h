// The mark of Ctrl+Delete: every object of the eight lists whose position
// lies in the selection, marked by the first Ctrl+Delete for the second to
// remove. The mark is the selection's rectangle on one level as the tables
// were then: it holds only while that level is shown with that selection and
// no edit, undo or redo changed the tables since, so that the red frames
// and the removal never reach objects the user did not see marked.
#pragma once

#include "level/paint.h"

// Marks the objects in rect (the selection of the level shown); returns how
// many that is.
int MarkSelectedObjects(const CellRect& rect);
// Whether the mark holds for the level shown with rect as its selection.
bool SelectedObjectsMarked(const CellRect& rect);
// Whether map position (x, y) lies in the marked rectangle (an object of a
// list there is marked while the mark holds).
bool InMarkedRect(int x, int y);
void DropSelectionMark();
