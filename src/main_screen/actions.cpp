// The main screen's commands: the map zoom, the two-step delete of one object
// and of the objects in the selection, undo and redo, and the switch to the
// neighbouring level.
#include <cmath>
#include <cstdio>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "level/grid.h"
#include "level/object_kinds.h"
#include "level/objects.h"
#include "level/region.h"
#include "level/snap.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/delete_mark.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "session/selection_mark.h"

namespace {

constexpr int kMinZoom = 1, kMaxZoom = 7;
constexpr int kLastLevel = kLevels - 1;
constexpr int kNameSize = 40;

void DeleteMarkedObject() {
  if (deleteMark.what < 1 || deleteMark.what > kObjectKinds) return;
  // A kind a level keeps refuses to lose its last one.
  const ObjectKindInfo& kind = kObjectKindTable[deleteMark.what];
  if (kind.kept && *ListOf(ShownLevel(), deleteMark.what).count == 1) {
    snprintf(sWarning, sizeof(sWarning), "%s", kind.refusal);
    Warning();
    ShowStatus("Each level keeps at least one %s", kind.one);
    return;
  }
  char name[kNameSize];
  snprintf(name, sizeof name, "delete %s", kind.name);
  BeginLevelEdit(name);
  Del();
  EndLevelEditSaying(name);
}

// The first Delete says what the second one would remove: "the chomper".
void SayMarked() {
  if (!DeleteMarked()) {
    ShowStatus("Nothing to delete here");
    return;
  }
  const char* name = ObjectName(deleteMark.what);
  if (name[0] == 'a' && name[1] == ' ') name += 2;
  ShowStatus("Delete again to remove the %s", name);
}

// A mark whose frame lies outside the map area is brought into view with
// the pointer on it, from where the next Delete confirms it.
void ShowMark() {
  const ObjectRef marked = {deleteMark.what, deleteMark.index};
  if (!DeleteMarked() || !ObjectExists(ShownLevel(), marked)) return;
  const MapBox box = ObjectBox(marked);
  if (InView(box)) return;
  BringIntoView(box, deleteMark.x, deleteMark.y);
  MarkObject(marked, iXPos, iYPos);
}

const char* Objects(int count) { return count == 1 ? "object" : "objects"; }

// Removes the marked objects as one edit and says how many went and of which
// kinds the last one stayed: "Removed 11 objects; the last gate and the last
// potion stayed".
void RemoveSelectedObjects(const CellRect& rect) {
  bool kept[kObjectKinds + 1];
  BeginLevelEdit("remove the selected objects");
  const int removed = RegionRemoveObjects(ShownLevel(), rect, kept);
  EndLevelEdit();
  char text[kStatusLineSize];
  int used = snprintf(text, sizeof text, "Removed %d %s", removed, Objects(removed));
  const char* joint = "; ";
  for (int k = kKindFront; k <= kObjectKinds; k++) {
    if (!kept[k] || used < 0 || static_cast<size_t>(used) >= sizeof text) continue;
    used += snprintf(text + used, sizeof text - used, "%sthe last %s", joint, kObjectKindTable[k].one);
    joint = " and ";
  }
  if (joint[0] == ' ' && used > 0 && static_cast<size_t>(used) < sizeof text) {
    snprintf(text + used, sizeof text - used, " stayed");
  }
  ShowEditDone(text);
  if (removed > 0) PlaySound("wav/hum_adj.wav");
}

// Never asks: the level left stays in memory as it is, unsaved edits and
// undo history included.
void SwitchLevel(int target) {
  if (target < 0 || target > kLastLevel || target == iCurLevel) return;
  PutBackHeld();
  DropFloating();
  ShownOpen().view = {true, iZoom, iXPosDragOffset, iYPosDragOffset, iFitView, viewReach};
  ShowLevel(target);
  const LevelView first = {true, iZoom, 0, 0, 0, kNoReach};
  const LevelView& view = ShownOpen().view.seen ? ShownOpen().view : first;
  iZoom = view.zoom;
  iXPosDragOffset = view.xOffset;
  iYPosDragOffset = view.yOffset;
  iFitView = view.fit;
  viewReach = view.reach;
  PlaySound("wav/level_change.wav");
}

void Stepped(const char* done, const char* name, const char* none) {
  if (name == nullptr) {
    ShowStatus("%s", none);
    return;
  }
  ShowStatus("%s: %s", done, name);
  PlaySound("wav/plus_minus.wav");
}

}  // namespace

void DeleteStep() {
  const DeleteMark old = deleteMark;
  const bool marked = DeleteMarked();
  MarkNearest((iXPos - MapStartX()) / iZoom, (iYPos - MapStartY()) / iZoom, iXPos, iYPos);
  if (deleteMark.x != old.x || deleteMark.y != old.y || deleteMark.pointerX != old.pointerX ||
      deleteMark.pointerY != old.pointerY) {
    ShowMark();
    SayMarked();
    return;
  }
  // Found again from the same place: confirmed. With nothing marked there is
  // nothing to confirm.
  if (marked) DeleteMarkedObject();
  DropDeleteMark();
}

void SelectionDeleteStep() {
  const CellRect rect = Selection();
  if (RectEmpty(rect)) {
    ShowStatus("Select cells first: Ctrl + right drag");
    return;
  }
  if (SelectedObjectsMarked(rect)) {
    DropSelectionMark();
    RemoveSelectedObjects(rect);
    return;
  }
  const int count = MarkSelectedObjects(rect);
  if (count == 0) {
    ShowStatus("No object lies in the selection");
    return;
  }
  ShowStatus("Ctrl+Delete again to remove %d %s", count, Objects(count));
}

void MainUndo() { Stepped("Undone", UndoLevelEdit(), "Nothing to undo."); }
void MainRedo() { Stepped("Redone", RedoLevelEdit(), "Nothing to redo."); }

void SetZoom(int zoom) {
  if (iZoom == zoom) return;
  iZoom = zoom;
  iFitView = 0;
  PlaySound("wav/screen2or3.wav");
}

namespace {

// One zoom step in (1) or out (-1), within the zooms there are.
void StepZoom(int step) {
  const int zoom = iZoom + step;
  if (zoom >= kMinZoom && zoom <= kMaxZoom) SetZoom(zoom);
}

}  // namespace

void ZoomIn() { StepZoom(1); }
void ZoomOut() { StepZoom(-1); }

void WheelZoom(int step) {
  const int before = iZoom;
  const bool overMap = InMapArea();
  const double mapX = static_cast<double>(iXPos - MapStartX()) / before;
  const double mapY = static_cast<double>(iYPos - MapStartY()) / before;
  StepZoom(step > 0 ? 1 : -1);
  if (!overMap || iZoom == before) return;
  // The drag offset that puts map point (mapX, mapY) under the pointer at the
  // new zoom; MapStartX and MapStartY then keep the map within its edges.
  iXPosDragOffset += static_cast<int>(lround(iXPos - mapX * iZoom)) - MapStartX();
  iYPosDragOffset += static_cast<int>(lround(iYPos - mapY * iZoom)) - MapStartY();
}

bool LevelFitsAt(int zoom) {
  return 1LL * ShownLevel().ulWidth * kCellWidth * zoom <= kMapAreaWidth &&
         1LL * ShownLevel().ulHeight * kCellHeight * zoom <= kMapAreaHeight;
}

void FitLevel() {
  int zoom = kMaxZoom;
  while (zoom > kMinZoom && !LevelFitsAt(zoom)) zoom--;
  if (!LevelFitsAt(zoom)) {
    SetZoom(kMinZoom);
    ShowStatus("The level is larger than the view even at zoom 1");
    return;
  }
  if (iZoom != zoom) PlaySound("wav/screen2or3.wav");
  iZoom = zoom;
  iFitView = 1;
  ShowStatus("The whole level at zoom %d", zoom);
}

void PrevLevel() { SwitchLevel(iCurLevel - 1); }
void NextLevel() { SwitchLevel(iCurLevel + 1); }
void GoToLevel(int level) {
  if (level != iCurLevel) SwitchLevel(level);
}
