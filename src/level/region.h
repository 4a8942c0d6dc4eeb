// Regions of a level: the editor's clipboard of cells and objects (copy,
// cut, paste, within a level and across levels).
//
// A region is a rectangle of cells (level/paint.h) with every object of the
// eight lists whose position lies inside the rectangle's pixels: columns
// c1..c2 cover x from (c1 - 1) * 16 to c2 * 16 - 1, rows r1..r2 cover y from
// (r1 - 1) * 24 to r2 * 24 - 1, a position being the signed value of its low
// 16 bits. The prince's start, the two triggers and the two images are one
// of each per level and never belong to a region.
//
// None of these functions counts an unsaved change or plays a sound; they
// return what changed so that the caller does.
#pragma once

#include "level/object_kinds.h"
#include "level/paint.h"

// Whether the clipboard holds a region (it lives for the whole session,
// whatever level is loaded).
bool RegionHeld();
// The number of objects the clipboard holds, over all eight lists.
int RegionObjects();
// Copies the region of rect (clipped to the level) into the clipboard.
// Returns false, keeping the clipboard, when the clipped rectangle is empty.
bool RegionCopy(Level& level, const CellRect& rect);
// Copies the region, then sets its cells to tile 4 and removes its objects.
// A level keeps one front, spikes, gate and potion: when the region holds
// the last of one of them, the first of those stays, with one Warning.
// Returns the number of cells and objects changed.
int RegionCut(Level& level, const CellRect& rect);
// Removes every object of the eight lists whose position lies in the
// rectangle's pixels, but the first of them of a kind the level keeps when
// they are all it has (a gate removed goes through GateRemoved). Returns how
// many went; the kinds of which one stayed go to kept (true at the kind).
int RegionRemoveObjects(Level& level, const CellRect& rect, bool kept[kObjectKinds + 1]);
// Pastes the clipboard with its top-left cell at (row, column). Cells and
// objects that land outside the level are dropped; objects are appended to
// their lists, moved by whole cells. Returns the rectangle pasted (empty when
// nothing landed in the level) and stores the number of cells and objects
// changed in *changes. Quiet, a list that is full refuses its objects
// without the warning (a paste shown before it is made).
CellRect RegionPaste(Level& level, int row, int column, int* changes, bool quiet = false);
// The clipboard's size in cells, 0 by 0 while it is empty.
int RegionColumns();
int RegionRows();
