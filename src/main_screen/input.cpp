// Every binding of the main screen: keys, mouse buttons and motion with map
// dragging, and the game controller's buttons and triggers.
#include <iterator>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "level/lists.h"
#include "main_screen/main_screen.h"
#include "main_screen/regions.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"

namespace {

bool Hovered() { return iHoverRow != 0 && iHoverColumn != 0; }
bool ShiftHeld() { return (EventModifiers() & KMOD_SHIFT) != 0; }
bool AltHeld() { return (EventModifiers() & KMOD_ALT) != 0; }

void SaveIfChanged() {
  SaveLevelSaying();
}

// The release action of each interface button, and whether the main screen is
// redrawn after it (the screens it opens redraw it themselves when closed).
// Entry n acts for the interface button kInterfaceButtons[n].
struct ButtonAction {
  void (*action)();
  bool redraw;
};
constexpr ButtonAction kButtons[] = {
    {PrevLevel, false}, {NextLevel, false},     {EXE, false},  {Text, false},
    {CheckedPlaytest, true},   {Help, false},          {SaveIfChanged, true}, {Quit, true},
};
static_assert(std::size(kButtons) == std::size(kInterfaceButtons));
bool InButton(int index) {
  const InterfaceButton& b = kInterfaceButtons[index];
  return ::InArea(b.left, b.top, b.right, b.bottom);
}
constexpr int kPlayButton = 5;

void Paste() {
  const char* step = "paste a tile";
  BeginLevelEdit(step);
  ShownLevel().ulBack[iHoverRow][iHoverColumn] = static_cast<uint32_t>(iLastBack);
  if (EndLevelEditSaying(step)) PlaySound("wav/ok_close.wav");
}

void Clear() {
  const char* step = "clear the level";
  BeginLevelEdit(step);
  ClearLevel(ShownLevel());
  EndLevelEditSaying(step);
}

// Escape lets go of what is held or floats first, then hides the overview;
// only with none of them does it quit.
void Escape() {
  if (Holding()) {
    PutBackHeld();
  } else if (Floating()) {
    DropFloating();
  } else if (OverviewShown()) {
    ShowOverview(false);
  } else {
    Quit();
  }
}

void SelectKey() {
  if (AltHeld()) {
    ToggleFullScreen();
  } else if (Floating()) {
    PutDownFloating();
  } else if (iDraggingMap == 0 && Hovered()) {
    ChangeBack();
  }
}

// The modifiers a key binding takes: kAnyMods whatever is held (the action
// may look at Shift or Alt itself, as the key's event carries them), kNoCtrl
// only without Ctrl, kCtrl only with Ctrl and without Shift, kCtrlShift only
// with both, kShift only with Shift and without Ctrl.
enum KeyMods { kAnyMods, kNoCtrl, kCtrl, kCtrlShift, kShift };

bool ModsHeld(KeyMods mods, Uint16 held) {
  const bool ctrl = (held & KMOD_CTRL) != 0, shift = (held & KMOD_SHIFT) != 0;
  switch (mods) {
    case kNoCtrl:
      return !ctrl;
    case kCtrl:
      return ctrl && !shift;
    case kCtrlShift:
      return ctrl && shift;
    case kShift:
      return shift && !ctrl;
    default:
      return true;
  }
}

// A binding whose key is held acts once: kFreshPress ignores the key's
// auto-repeats (a held Delete would confirm each mark it makes, a held
// Escape would quit right after putting the held object back).
enum KeyRepeat { kRepeats, kFreshPress };

struct KeyAction {
  SDL_Keycode key;
  void (*action)();
  KeyMods mods = kAnyMods;
  KeyRepeat repeat = kRepeats;
};
constexpr KeyAction kKeys[] = {
    {SDLK_q, Quit, kNoCtrl},
    {SDLK_ESCAPE, Escape, kAnyMods, kFreshPress},
    {SDLK_MINUS, PrevLevel},
    {SDLK_KP_MINUS, PrevLevel},
    {SDLK_EQUALS, NextLevel},
    {SDLK_KP_PLUS, NextLevel},
    {SDLK_1, [] { SetZoom(1); }},
    {SDLK_2, [] { SetZoom(2); }},
    {SDLK_3, [] { SetZoom(3); }},
    {SDLK_4, [] { SetZoom(4); }},
    {SDLK_5, [] { SetZoom(5); }},
    {SDLK_6, [] { SetZoom(6); }},
    {SDLK_7, [] { SetZoom(7); }},
    {SDLK_KP_1, [] { SetZoom(1); }},
    {SDLK_KP_2, [] { SetZoom(2); }},
    {SDLK_KP_3, [] { SetZoom(3); }},
    {SDLK_KP_4, [] { SetZoom(4); }},
    {SDLK_KP_5, [] { SetZoom(5); }},
    {SDLK_KP_6, [] { SetZoom(6); }},
    {SDLK_KP_7, [] { SetZoom(7); }},
    {SDLK_RETURN, SelectKey},
    {SDLK_SPACE, SelectKey},
    {SDLK_KP_ENTER, SelectKey},
    {SDLK_f, ToggleFullScreen, kNoCtrl},
    {SDLK_z, StepWindowSize, kNoCtrl},
    {SDLK_z, MainUndo, kCtrl},
    {SDLK_z, MainRedo, kCtrlShift},
    {SDLK_y, MainRedo, kCtrl},
    {SDLK_c, CopyRegion, kCtrl},
    {SDLK_x, CutRegion, kCtrl},
    {SDLK_v, PasteRegion, kCtrl},
    {SDLK_r, LevelSize, kNoCtrl},
    {SDLK_k, LevelCheck, kNoCtrl},
    {SDLK_QUOTE, [] {
       if (Hovered()) Paste();
     }},
    {SDLK_SLASH, [] {
       if (ShiftHeld()) {
         Help();
       } else {
         Clear();
       }
     }},
    {SDLK_p, PickTile, kNoCtrl},
    {SDLK_l, ToggleLines, kNoCtrl},
    {SDLK_TAB, ToggleOverview, kNoCtrl},
    {SDLK_r, ReplaceTileEverywhere, kCtrl},
    {SDLK_F1, Help},
    {SDLK_HOME, FitLevel},
    {SDLK_QUESTION, Help},
    {SDLK_d, CheckedPlaytest, kNoCtrl},
    {SDLK_e, EXE, kNoCtrl},
    {SDLK_e, ExportShownLevel, kCtrl},
    {SDLK_i, ImportShownLevel, kCtrl},
    {SDLK_F2, EXE},
    {SDLK_s, SaveAllSaying, kShift},
    {SDLK_s, SaveIfChanged},
    {SDLK_t, Text, kNoCtrl},
    {SDLK_DELETE, SelectionDeleteStep, kCtrl, kFreshPress},
    {SDLK_DELETE, DeleteStep, kAnyMods, kFreshPress},
    {SDLK_m, MoveKey, kNoCtrl},
    {SDLK_v, EditKey, kNoCtrl},
    {SDLK_INSERT, [] {
       if (iDraggingMoved == 0 && Hovered()) ChangeFront();
     }},
};

// The right stick pressed in, from its press to its release: A then stamps
// the floating copy. (The shoulder buttons switch levels at their release.)
bool bStampStickHeld = false;

// A: with a copy floating it puts the copy down (and keeps it floating while
// the right stick is held), otherwise it chooses the cell's tile.
void PadA() {
  if (Floating()) {
    if (bStampStickHeld) {
      StampFloating();
    } else {
      PutDownFloating();
    }
  } else if (iDraggingMoved == 0 && Hovered()) {
    ChangeBack();
  }
}

// Controller buttons by SDL's game-controller number, at their release;
// null does nothing.
constexpr void (*kControllerButtons[])() = {
    PadA, Quit, Text, EXE, ToggleOverview, SaveIfChanged, CheckedPlaytest, Help, nullptr, PrevLevel,
    NextLevel,
};

constexpr Uint32 kTriggerStepMs = 300;

// What the pointer carries over the map, the object held by M and the
// floating paste: a mouse button released over the map, not after a drag,
// puts it down (the left one) or lets go of it (the right one).
struct Carried {
  bool (*carrying)();
  void (*putDown)();
  void (*letGo)();
};
constexpr Carried kCarried[] = {
    {Holding, PutDownHeld, PutBackHeld},
    {Floating, PutDownFloating, DropFloatingSaying},
};

// Whether the release was taken so.
bool CarriedRelease(Uint8 button) {
  if (iDraggingMoved != 0 || !InMapArea()) return false;
  for (const Carried& carried : kCarried) {
    if (!carried.carrying()) continue;
    if (button == SDL_BUTTON_LEFT) {
      carried.putDown();
      return true;
    }
    if (button == SDL_BUTTON_RIGHT) {
      carried.letGo();
      return true;
    }
  }
  return false;
}

}  // namespace

void EndToolActions() {
  EndPainting();
  EndSelectionDrag();
  EndStampDrag();
}

void MainKey(const SDL_KeyboardEvent& key) {
  for (const KeyAction& bound : kKeys) {
    if (bound.key != key.keysym.sym || !ModsHeld(bound.mods, key.keysym.mod)) continue;
    if (key.repeat != 0 && bound.repeat == kFreshPress) return;
    EndToolActions();
    bound.action();
    return;
  }
}

bool MainMotion(int x, int y) {
  if (x == iXPos && y == iYPos) return false;
  iXPos = x;
  iYPos = y;
  PaintMotion();
  StampMotion();
  OverviewMotion();
  iEmulator = InButton(kPlayButton - 1) ? 1 : 0;
  SelectionMotion();
  if (InMapArea()) {
    if (iDraggingMap == 1) {
      if (iDraggingMoved == 0 && LevelFitsAt(iZoom)) {
        ShowStatus("The whole level is in view: there is nothing to drag");
      }
      iDraggingMoved = 1;
      iFitView = 0;
      iXPosDragOffset += iXPos - iXPosDragStart;
      iYPosDragOffset += iYPos - iYPosDragStart;
      iXPosDragStart = iXPos;
      iYPosDragStart = iYPos;
      SDL_SetCursor(curHand);
    }
  } else {
    iDraggingMap = 0;
    SDL_SetCursor(curArrow);
  }
  return true;
}

void MainPress() {
  for (int nr = 1; nr <= static_cast<int>(std::size(kButtons)); nr++) {
    if (InButton(nr - 1)) iDownAt = nr;
  }
  if (InMapArea() && iDraggingMap == 0) {
    iXPosDragStart = iXPos;
    iYPosDragStart = iYPos;
    iDraggingMap = 1;
    iDraggingMoved = 0;
  }
}

bool MainRelease(Uint8 button) {
  if (PaintRelease(button) || StampRelease(button) || OverviewRelease(button)) return true;
  iDownAt = 0;
  if (iDraggingMap == 1) {
    iDraggingMap = 0;
    SDL_SetCursor(curArrow);
  }
  if (SelectionRelease(button)) return true;
  if (button == SDL_BUTTON_LEFT) {
    for (size_t n = 0; n < std::size(kButtons); n++) {
      if (InButton(static_cast<int>(n))) {
        EndToolActions();
        kButtons[n].action();
        if (!kButtons[n].redraw) return false;
        break;
      }
    }
  }
  if (!InMapArea() || CarriedRelease(button)) return true;
  if (button == SDL_BUTTON_LEFT && iDraggingMoved == 0 && Hovered()) {
    if (ShiftHeld()) {
      Paste();
    } else {
      ChangeBack();
    }
  } else if (button == SDL_BUTTON_MIDDLE && iDraggingMoved == 0) {
    // A middle drag only moves the map: it marks and deletes nothing.
    DeleteStep();
  } else if (button == SDL_BUTTON_RIGHT && iDraggingMoved == 0 && Hovered()) {
    ChangeFront();
  } else if (button == SDL_BUTTON_LEFT && iDraggingMoved == 0) {
    ShowStatus("Outside the level: click on one of its cells to choose a tile");
  } else if (button == SDL_BUTTON_RIGHT && iDraggingMoved == 0) {
    ShowStatus("Outside the level: right click on one of its cells to add an object");
  }
  return true;
}

void MainTrigger(Uint8 axis) {
  const Uint32 now = loopClock.ticks();
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT && now - trigleft > kTriggerStepMs) {
    ZoomOut();
    trigleft = now;
  } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT && now - trigright > kTriggerStepMs) {
    ZoomIn();
    trigright = now;
  }
}

void MainControllerPress(Uint8 button) {
  if (button == SDL_CONTROLLER_BUTTON_RIGHTSTICK) bStampStickHeld = true;
}

void MainControllerButton(Uint8 button) {
  if (button == SDL_CONTROLLER_BUTTON_RIGHTSTICK) bStampStickHeld = false;
  EndToolActions();
  if (button < std::size(kControllerButtons) && kControllerButtons[button] != nullptr) {
    kControllerButtons[button]();
  }
}
