// The region bindings of the main screen: selecting with Ctrl + right drag,
// copy, cut, paste and the stamp of the floating copy through the clipboard
// of level/region.h, each saying in the status line what it did.
#include "main_screen/regions.h"

#include <cstdio>
#include <vector>

#include "level/region.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/edit.h"
#include "session/open_levels.h"

namespace {

// The multiplication sign in Latin-1, the encoding the editor's texts are
// rendered in.
constexpr char kTimes[] = "\xD7";

// The selection drag: whether one is under way (or was ended by other
// input while the button stays down, so that its release does nothing
// more), the cell it started on and whether the pointer has left that cell
// (a press and release on one cell, however the pointer trembled in it, is
// a click, which clears).
enum SelectDrag { kNoDrag, kSelecting, kSelectEnded };
SelectDrag iSelectDrag = kNoDrag;
bool bSelectMoved = false;
int iSelectRow = 0, iSelectColumn = 0;

bool CtrlHeld() { return (EventModifiers() & KMOD_CTRL) != 0; }

// The stamp drag, as the selection drag: under way, or ended by other input
// while the button stays down.
enum StampDrag { kNoStamp, kStamping, kStampEnded };
StampDrag iStampDrag = kNoStamp;


uint32_t LevelObjects() {
  return ShownLevel().ulNrFront + ShownLevel().ulNrChompers + ShownLevel().ulNrSpikes + ShownLevel().ulNrGates + ShownLevel().ulNrRaise + ShownLevel().ulNrGuards + ShownLevel().ulNrPotions +
         ShownLevel().ulNrLoose;
}

int Columns(const CellRect& rect) { return rect.column2 - rect.column1 + 1; }
int Rows(const CellRect& rect) { return rect.row2 - rect.row1 + 1; }

// After a cut or a paste (an edit) the bar also names a problem it gave the
// level, such as a raise button whose gate stayed behind.
void Tell(const char* done, const CellRect& rect, int objects, bool edit) {
  char text[kStatusLineSize];
  snprintf(text, sizeof text, "%s %d %s %d cells and %d object%s", done, Columns(rect), kTimes, Rows(rect),
           objects, objects == 1 ? "" : "s");
  if (edit) {
    ShowEditDone(text);
  } else {
    ShowStatus("%s", text);
  }
}

// The selection, or a hint and an empty rectangle when there is none.
CellRect Selected() {
  const CellRect rect = Selection();
  if (RectEmpty(rect)) ShowStatus("Select cells first: Ctrl + right drag");
  return rect;
}

// Puts a copy down at each place, as one edit; only the last paste warns of
// a full list (the lists only grow, so one refused before is refused there
// too, and the warning comes once).
void StampAt(const std::vector<CellSpot>& places) {
  const int columns = RegionColumns(), rows = RegionRows();
  int landing = 0;
  for (const CellSpot& at : places) {
    landing += RectEmpty(LevelRect(ShownLevel(), at.row, at.column, at.row + rows - 1, at.column + columns - 1)) ? 0 : 1;
  }
  if (landing == 0) return;
  char name[kStepNameSize], text[kStatusLineSize];
  snprintf(name, sizeof name, "stamp %d cop%s of %d %s %d cells", landing, landing == 1 ? "y" : "ies",
           columns, kTimes, rows);
  snprintf(text, sizeof text, "Stamped %d cop%s of %d %s %d cells", landing, landing == 1 ? "y" : "ies",
           columns, kTimes, rows);
  BeginLevelEdit(name);
  int changes = 0;
  for (size_t k = 0; k < places.size(); k++) {
    RegionPaste(ShownLevel(), places[k].row, places[k].column, &changes, k + 1 < places.size());
  }
  if (!EndLevelEdit()) return;
  ShowEditDone(text);
  PlaySound("wav/ok_close.wav");
}

// The cell under the pointer, where a stamp goes down.
CellSpot PointerSpot() {
  CellSpot at = {0, 0};
  CellAt(iXPos, iYPos, &at.row, &at.column);
  return at;
}

}  // namespace

bool StampPress(Uint8 button) {
  if (button != SDL_BUTTON_LEFT) return false;
  if (iStampDrag == kStampEnded) iStampDrag = kNoStamp;
  const Uint16 mods = EventModifiers();
  if (iStampDrag != kNoStamp || (mods & KMOD_SHIFT) == 0 || (mods & KMOD_CTRL) != 0) return false;
  int row = 0, column = 0;
  if (!FloatingCell(&row, &column)) return false;
  iStampDrag = kStamping;
  StampStart({row, column});
  return true;
}

void StampMotion() {
  if (iStampDrag == kStamping && InMapArea()) StampFollow(PointerSpot());
}

bool StampRelease(Uint8 button) {
  if (button != SDL_BUTTON_LEFT || iStampDrag == kNoStamp) return false;
  EndStampDrag();
  iStampDrag = kNoStamp;
  return true;
}

void EndStampDrag() {
  if (iStampDrag != kStamping) return;
  iStampDrag = kStampEnded;
  StampAt(StampTaken());
}

void StampFloating() {
  int row = 0, column = 0;
  if (!FloatingCell(&row, &column)) {
    ShowStatus("Point at the cell to stamp at");
    return;
  }
  StampAt({{row, column}});
}

bool SelectionPress(Uint8 button) {
  if (button != SDL_BUTTON_RIGHT) return false;
  // A press comes after the release of the one before, also when a screen
  // that opened in between took that release.
  iSelectDrag = kNoDrag;
  if (!CtrlHeld()) return false;
  if (InMapArea()) {
    iSelectDrag = kSelecting;
    bSelectMoved = false;
    iSelectRow = CellRowAt(iYPos);
    iSelectColumn = CellColumnAt(iXPos);
  }
  return true;
}

void SelectionMotion() {
  if (iSelectDrag != kSelecting) return;
  const int row = CellRowAt(iYPos), column = CellColumnAt(iXPos);
  if (row == iSelectRow && column == iSelectColumn && !bSelectMoved) return;
  bSelectMoved = true;
  Select(iSelectRow, iSelectColumn, row, column);
}

bool SelectionRelease(Uint8 button) {
  if (button != SDL_BUTTON_RIGHT) return false;
  if (iSelectDrag == kNoDrag) return CtrlHeld();
  EndSelectionDrag();
  iSelectDrag = kNoDrag;
  return true;
}

void EndSelectionDrag() {
  if (iSelectDrag != kSelecting) return;
  iSelectDrag = kSelectEnded;
  if (bSelectMoved) {
    Select(iSelectRow, iSelectColumn, CellRowAt(iYPos), CellColumnAt(iXPos));
    const CellRect rect = Selection();
    if (!RectEmpty(rect)) ShowStatus("Selected %d %s %d cells", Columns(rect), kTimes, Rows(rect));
  } else {
    ClearSelection();
  }
}

void CopyRegion() {
  const CellRect rect = Selected();
  if (RectEmpty(rect) || !RegionCopy(ShownLevel(), rect)) return;
  Tell("Copied", rect, RegionObjects(), false);
  PlaySound("wav/plus_minus.wav");
}

void CutRegion() {
  const CellRect rect = Selected();
  if (RectEmpty(rect)) return;
  const uint32_t before = LevelObjects();
  BeginLevelEdit("cut a region");
  RegionCut(ShownLevel(), rect);
  EndLevelEdit();
  Tell("Cut", rect, static_cast<int>(before - LevelObjects()), true);
  PlaySound("wav/ok_close.wav");
}

void PasteRegion() {
  if (!RegionHeld()) {
    ShowStatus("Nothing to paste: copy cells with Ctrl+C first");
    return;
  }
  if (Floating()) {
    PutDownFloating();
    return;
  }
  StartFloating();
}

void PutDownFloating() {
  int row = 0, column = 0;
  if (!FloatingCell(&row, &column)) {
    ShowStatus("Point at the cell to paste at");
    return;
  }
  DropFloating();
  const uint32_t before = LevelObjects();
  int changes = 0;
  BeginLevelEdit("paste a region");
  const CellRect rect = RegionPaste(ShownLevel(), row, column, &changes);
  EndLevelEdit();
  if (RectEmpty(rect)) return;
  Select(rect.row1, rect.column1, rect.row2, rect.column2);
  Tell("Pasted", rect, static_cast<int>(LevelObjects() - before), true);
  PlaySound("wav/ok_close.wav");
}

void DropFloatingSaying() {
  DropFloating();
  ShowStatus("Paste dropped");
}
