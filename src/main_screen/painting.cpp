// The painting tools of the main screen, all with the paste tile (iLastBack):
// a stroke (Shift + left drag), or with L a straight line, a flood fill
// (Ctrl + left click), a rectangle (Ctrl + Shift + left drag), the replace of
// the hovered cell's tile everywhere (Ctrl+R) and the pick of the paste tile
// from the map (P). While the level shown has a selection, every one of them
// changes only cells inside it.
//
// Each action is one edit, named by what it changed. A stroke or a line
// paints as the pointer goes, so that the map shows it, but its size is known
// only at the end: the cells are then put back as they were and painted
// again inside one edit bracket under its name. An action that changes no
// cell counts nothing and plays no sound.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/edit.h"
#include "session/open_levels.h"

namespace {

// kEnded: the action was ended by other input while the button stays down;
// its release does nothing more.
enum Tool { kNoTool, kStroke, kLine, kFill, kRectangle, kEnded };

Tool iTool = kNoTool;
int iPressRow = 0, iPressColumn = 0;  // the cell the button went down on
int iLastRow = 0, iLastColumn = 0;    // the stroke's or line's cell at the last motion
bool bStrokeMoved = false;            // the stroke or line reached another cell
int iStrokeCells = 0;                 // cells the stroke or line changed so far
// The level's cells (row by row) before the stroke, and as it left them.
std::vector<uint32_t> arBefore, arPainted;

constexpr int kNameSize = 64;

uint32_t PasteTile() { return static_cast<uint32_t>(iLastBack); }

// The cells the tools may change: the selection's while there is one.
CellRect Clip() {
  const CellRect selection = Selection();
  return RectEmpty(selection) ? kEveryCell : selection;
}
bool Clipped() { return !RectEmpty(Selection()); }
// What the message of a click's action adds while it kept inside the selection.
const char* InsideNote() { return Clipped() ? " inside the selection" : ""; }

// The cell under the pointer, the pointer held inside the map area: cells
// under the frame are not seen, so they are not painted.
void PointerCell(int* row, int* column) {
  const int s = iScale;
  const int x = std::min(std::max(iXPos, kMapAreaLeft * s), kMapAreaRight * s);
  const int y = std::min(std::max(iYPos, kMapAreaTop * s), kMapAreaBottom * s);
  CellAt(x, y, row, column);
}

bool InLevel(int row, int column) {
  return row >= 1 && row <= static_cast<int>(ShownLevel().ulHeight) && column >= 1 &&
         column <= static_cast<int>(ShownLevel().ulWidth);
}

void CopyCells(std::vector<uint32_t>& cells) {
  cells.clear();
  for (uint32_t row = 1; row <= ShownLevel().ulHeight; row++) {
    cells.insert(cells.end(), &ShownLevel().ulBack[row][1], &ShownLevel().ulBack[row][1] + ShownLevel().ulWidth);
  }
}

void PutCells(const std::vector<uint32_t>& cells) {
  const uint32_t* from = cells.data();
  for (uint32_t row = 1; row <= ShownLevel().ulHeight; row++, from += ShownLevel().ulWidth) {
    std::copy(from, from + ShownLevel().ulWidth, &ShownLevel().ulBack[row][1]);
  }
}

const char* Plural(int count) { return count == 1 ? "" : "s"; }

// Counts the painting as one edit with its name, says what it did and plays
// the sound; the tables already hold the painted cells, arBefore the cells
// before them.
void RecordPainting(const char* name, const char* status) {
  CopyCells(arPainted);
  PutCells(arBefore);
  BeginLevelEdit(name);
  PutCells(arPainted);
  EndLevelEdit();
  ShowStatus("%s", status);
  PlaySound("wav/ok_close.wav");
}

// A stroke's or line's end; name and status have a %d for its cells and a
// %s for their plural.
void EndStroke(const char* nameFormat, const char* statusFormat) {
  if (iStrokeCells == 0) return;
  if (!bStrokeMoved) {
    // A Shift+click: the paste of one tile, named as the apostrophe's.
    RecordPainting("paste a tile", "Pasted a tile");
    return;
  }
  char name[kNameSize], status[kNameSize];
  snprintf(name, sizeof name, nameFormat, iStrokeCells, Plural(iStrokeCells));
  snprintf(status, sizeof status, statusFormat, iStrokeCells, Plural(iStrokeCells));
  RecordPainting(name, status);
}

// A fill when the button comes up over the cell it went down on.
void EndFill() {
  int row = 0, column = 0;
  PointerCell(&row, &column);
  if (row != iPressRow || column != iPressColumn) return;
  CopyCells(arBefore);
  const int count = FloodFill(ShownLevel(), row, column, PasteTile(), Clip());
  if (count == 0) return;
  char name[kNameSize], status[kStatusLineSize];
  snprintf(name, sizeof name, "fill %d cell%s", count, Plural(count));
  snprintf(status, sizeof status, "Filled %d cell%s%s", count, Plural(count), InsideNote());
  RecordPainting(name, status);
}

void EndRectangle() {
  const CellRect rect = RectsMeet(outlinedCells, Clip());
  outlinedCells = {1, 1, 0, 0};
  CopyCells(arBefore);
  const int count =
      FillRect(ShownLevel(), rect.row1, rect.column1, rect.row2, rect.column2, PasteTile(), Clip());
  if (count == 0) return;
  const int rows = rect.row2 - rect.row1 + 1, columns = rect.column2 - rect.column1 + 1;
  char name[kNameSize], status[kNameSize];
  snprintf(name, sizeof name, "paint a %d by %d rectangle", columns, rows);
  snprintf(status, sizeof status, "Painted a %d by %d rectangle (%d cell%s)", columns, rows,
           count, Plural(count));
  RecordPainting(name, status);
}

}  // namespace

bool PaintPress(Uint8 button) {
  if (button != SDL_BUTTON_LEFT) return false;
  // The release of an ended action may have gone to a screen it opened.
  if (iTool == kEnded) iTool = kNoTool;
  if (iTool != kNoTool) return false;
  const Uint16 mods = EventModifiers();
  const bool ctrl = (mods & KMOD_CTRL) != 0, shift = (mods & KMOD_SHIFT) != 0;
  if (!ctrl && !shift) return false;
  // Shift with a copy floating stamps it (main_screen/regions.cpp).
  if (!ctrl && Floating()) return false;
  if (!InMapArea()) return false;
  CellAt(iXPos, iYPos, &iPressRow, &iPressColumn);
  if (!InLevel(iPressRow, iPressColumn)) return false;
  if (ctrl && shift) {
    iTool = kRectangle;
    outlinedCells = LevelRect(ShownLevel(), iPressRow, iPressColumn, iPressRow, iPressColumn);
  } else if (ctrl) {
    iTool = kFill;
  } else {
    iTool = bStraightLines ? kLine : kStroke;
    CopyCells(arBefore);
    iLastRow = iPressRow;
    iLastColumn = iPressColumn;
    bStrokeMoved = false;
    iStrokeCells = PaintCell(ShownLevel(), iPressRow, iPressColumn, PasteTile(), Clip());
  }
  if (iTool != kFill && Clipped()) ShowStatus("Painting inside the selection");
  return true;
}

void PaintMotion() {
  if (iTool != kStroke && iTool != kLine && iTool != kRectangle) return;
  int row = 0, column = 0;
  PointerCell(&row, &column);
  if (iTool == kRectangle) {
    outlinedCells = LevelRect(ShownLevel(), iPressRow, iPressColumn, row, column);
    return;
  }
  if (row == iLastRow && column == iLastColumn) return;
  if (iTool == kLine) {
    // The line from the pressed cell: the one to the last cell goes first.
    PutCells(arBefore);
    iStrokeCells =
        PaintSegment(ShownLevel(), {iPressRow, iPressColumn}, {row, column}, PasteTile(), Clip());
  } else {
    iStrokeCells += PaintLine(ShownLevel(), iLastRow, iLastColumn, row, column, PasteTile(), Clip());
  }
  iLastRow = row;
  iLastColumn = column;
  bStrokeMoved = true;
}

bool PaintRelease(Uint8 button) {
  if (button != SDL_BUTTON_LEFT || iTool == kNoTool) return false;
  EndPainting();
  iTool = kNoTool;
  return true;
}

void EndPainting() {
  const Tool tool = iTool;
  if (tool == kNoTool) return;
  iTool = kEnded;
  switch (tool) {
    case kStroke:
      EndStroke("paint %d cell%s", "Painted %d cell%s");
      break;
    case kLine:
      EndStroke("paint a line of %d cell%s", "Painted a line of %d cell%s");
      break;
    case kFill:
      EndFill();
      break;
    case kRectangle:
      EndRectangle();
      break;
    default:
      break;
  }
}

void ToggleLines() {
  bStraightLines = !bStraightLines;
  ShowStatus(bStraightLines ? "Shift + drag paints straight lines (L: freehand again)"
                            : "Shift + drag paints freehand (L: straight lines)");
}

void ReplaceTileEverywhere() {
  if (iHoverRow == 0 || iHoverColumn == 0) {
    ShowStatus("Point at a cell whose tile to replace");
    return;
  }
  const uint32_t old = ShownLevel().ulBack[iHoverRow][iHoverColumn];
  CopyCells(arBefore);
  const int count = ReplaceTile(ShownLevel(), old, PasteTile(), Clip());
  if (count == 0) {
    ShowStatus("Nothing to replace: the cell holds the paste tile");
    return;
  }
  char name[kNameSize], status[kStatusLineSize];
  snprintf(name, sizeof name, "replace tile 0x%02X in %d cell%s", static_cast<unsigned>(old), count,
           Plural(count));
  snprintf(status, sizeof status, "Replaced tile 0x%02X in %d cell%s%s", static_cast<unsigned>(old), count,
           Plural(count), InsideNote());
  RecordPainting(name, status);
}

void PickTile() {
  if (iHoverRow == 0 || iHoverColumn == 0) return;
  iLastBack = static_cast<int>(ShownLevel().ulBack[iHoverRow][iHoverColumn]);
  ShowStatus("Picked this cell's tile to paint with");
}
