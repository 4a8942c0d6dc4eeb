// The main screen's commands: the map zoom, the two-step delete, undo and
// redo, and the switch to the neighbouring level.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

constexpr int kMinZoom = 1, kMaxZoom = 7;
constexpr int kLastLevel = 6;
constexpr int kNameSize = 40;

void DeleteMarked() {
  if (iDelWhat < 1 || iDelWhat > kObjectKinds) return;
  // A kind a level keeps refuses to lose its last one.
  const ObjectKindInfo& kind = kObjectKindTable[iDelWhat];
  if (kind.kept && *kind.count == 1) {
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

void DeleteStep() {
  const int oldX = iDelX, oldY = iDelY, oldXPos = iDelXPos, oldYPos = iDelYPos;
  iXYNear = kDeleteReach;
  const int x = (iXPos - MapStartX()) / iZoom;
  const int y = (iYPos - MapStartY()) / iZoom;
  for (int kind = 1; kind <= kObjectKinds; kind++) DelWhat(kind, x, y, iXPos, iYPos);
  if (iDelX != oldX || iDelY != oldY || iDelXPos != oldXPos || iDelYPos != oldYPos) return;
  // Found again from the same place: confirmed. With nothing marked there is
  // nothing to confirm (the kind left from an earlier delete is stale).
  if (oldX != -1 || oldY != -1) DeleteMarked();
  iDelX = -1;
  iDelY = -1;
}

void SwitchLevel(int target) {
  // Before the first level or past the last no switch can happen: nothing
  // asks about the changes.
  if (target < 0 || target > kLastLevel) return;
  if (iChanged != 0) {
    PopUpSave();
    // Cancel stays on this level with the edits as they are.
    if (iAnsweredCancel == 1) return;
    // A save that was asked for and failed keeps the level in memory: loading
    // the other one would throw the edits away.
    if (iAnsweredYes == 1 && iChanged != 0) return;
  }
  iCurLevel = target;
  PutBackHeld();
  LevelLoad(target);
  iXPosDragOffset = 0;
  iYPosDragOffset = 0;
  iChanged = 0;
  iDelX = -1;
  iDelY = -1;
  PlaySound("wav/level_change.wav");
}

// The tables changed under the delete mark: it is dropped.
void Stepped(const char* done, const char* name) {
  if (name == nullptr) return;
  iDelX = -1;
  iDelY = -1;
  ShowStatus("%s: %s", done, name);
  PlaySound("wav/plus_minus.wav");
}

}  // namespace

void MainUndo() { Stepped("Undone", UndoLevelEdit()); }
void MainRedo() { Stepped("Redone", RedoLevelEdit()); }

void SetZoom(int zoom) {
  if (iZoom == zoom) return;
  iZoom = zoom;
  PlaySound("wav/screen2or3.wav");
}

void InitScreenAction(const char* action) {
  if (strcmp(action, "in") == 0) {
    if (iZoom < kMaxZoom) {
      iZoom++;
      PlaySound("wav/screen2or3.wav");
    }
  } else if (strcmp(action, "out") == 0) {
    if (iZoom > kMinZoom) {
      iZoom--;
      PlaySound("wav/screen2or3.wav");
    }
  } else if (strcmp(action, "del") == 0) {
    DeleteStep();
  }
}

void WheelZoom(int step) {
  const int before = iZoom;
  const bool overMap = InArea(kMapAreaLeft, kMapAreaTop, kMapAreaRight, kMapAreaBottom);
  const double mapX = static_cast<double>(iXPos - MapStartX()) / before;
  const double mapY = static_cast<double>(iYPos - MapStartY()) / before;
  InitScreenAction(step > 0 ? "in" : "out");
  if (!overMap || iZoom == before) return;
  // The drag offset that puts map point (mapX, mapY) under the pointer at the
  // new zoom; MapStartX and MapStartY then keep the map within its edges.
  iXPosDragOffset += static_cast<int>(lround(iXPos - mapX * iZoom)) - MapStartX();
  iYPosDragOffset += static_cast<int>(lround(iYPos - mapY * iZoom)) - MapStartY();
}

void PrevLevel() { SwitchLevel(iCurLevel - 1); }
void NextLevel() { SwitchLevel(iCurLevel + 1); }
