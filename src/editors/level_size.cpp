// The level size screen (R): a modal screen that grows or shrinks the level
// at any of its four edges. It shows the size the level will have and, while
// it differs, how many objects would fall outside; nothing changes until the
// change is applied, which is one level edit.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "editors/modal_input.h"
#include "level/level.h"
#include "level/resize.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/edit.h"
#include "session/open_levels.h"

namespace {

// The multiplication sign in Latin-1, the encoding the editor's texts are
// rendered in.
constexpr char kTimes[] = "\xD7";

// Layout units; the picture (tools/artgen) leaves these places blank.
constexpr int kWidthY = 120, kHeightY = 170;
constexpr int kNumberX = 318;
// The three outcome lines in the white field at (23, 229), 560 by 56.
constexpr int kOutcomeX = 26, kOutcomeY = 232, kOutcomeFontSize = 13, kOutcomeSmallestSize = 10;
constexpr int kOutcomeWidth = 554;
constexpr int kOKLeft = 570, kOKTop = 633, kOKRight = 655, kOKBottom = 665;

int iLevelSizeOpen = 0;  // 1 while the screen is open
int iLevelSizeOK = 0;    // 1 while the left button is held after a press on OK
LevelResize pending = {0, 0, 0, 0};

// One step of one edge: which edge, by how much, and the size it changes.
struct EdgeStep {
  int LevelResize::*edge;
  int by;
  int (*side)(Level& level, const LevelResize& change);
};

// A step past 1 or kMaxLevelSide stops there; one that cannot move at all
// does nothing.
void Step(const EdgeStep& step) {
  LevelResize next = pending;
  next.*step.edge += step.by;
  const int side = step.side(ShownLevel(), next);
  if (side < 1) next.*step.edge += 1 - side;
  if (side > kMaxLevelSide) next.*step.edge -= side - kMaxLevelSide;
  if (next.*step.edge == pending.*step.edge) return;
  pending = next;
  PlaySound("wav/plus_minus.wav");
}

constexpr EdgeStep kAddRight = {&LevelResize::right, 1, ResizedWidth};
constexpr EdgeStep kCutRight = {&LevelResize::right, -1, ResizedWidth};
constexpr EdgeStep kAddLeft = {&LevelResize::left, 1, ResizedWidth};
constexpr EdgeStep kCutLeft = {&LevelResize::left, -1, ResizedWidth};
constexpr EdgeStep kAddBottom = {&LevelResize::bottom, 1, ResizedHeight};
constexpr EdgeStep kCutBottom = {&LevelResize::bottom, -1, ResizedHeight};
constexpr EdgeStep kAddTop = {&LevelResize::top, 1, ResizedHeight};
constexpr EdgeStep kCutTop = {&LevelResize::top, -1, ResizedHeight};
constexpr int kPageStep = 10;
constexpr EdgeStep kAddRightPage = {&LevelResize::right, kPageStep, ResizedWidth};
constexpr EdgeStep kCutRightPage = {&LevelResize::right, -kPageStep, ResizedWidth};
constexpr EdgeStep kAddLeftPage = {&LevelResize::left, kPageStep, ResizedWidth};
constexpr EdgeStep kCutLeftPage = {&LevelResize::left, -kPageStep, ResizedWidth};
constexpr EdgeStep kAddBottomPage = {&LevelResize::bottom, kPageStep, ResizedHeight};
constexpr EdgeStep kCutBottomPage = {&LevelResize::bottom, -kPageStep, ResizedHeight};
constexpr EdgeStep kAddTopPage = {&LevelResize::top, kPageStep, ResizedHeight};
constexpr EdgeStep kCutTopPage = {&LevelResize::top, -kPageStep, ResizedHeight};

// The two numbers, which the user may also type: a typed width moves the
// right edge, a typed height the bottom edge.
constexpr int kWidthField = 0, kHeightField = 1;
constexpr TypedField kFields[] = {{kNumberX, kWidthY, 1, kMaxLevelSide},
                                  {kNumberX, kHeightY, 1, kMaxLevelSide}};
constexpr TypedFields kTyped = {
    kFields, 2, [](int n) { return n == kWidthField ? ResizedWidth(ShownLevel(), pending) : ResizedHeight(ShownLevel(), pending); },
    [](int n, int value) {
      if (n == kWidthField) {
        pending.right = value - static_cast<int>(ShownLevel().ulWidth) - pending.left;
      } else {
        pending.bottom = value - static_cast<int>(ShownLevel().ulHeight) - pending.top;
      }
    }};

// Page Up and Page Down step the focused size (the width while none is) by
// ten, at its right or bottom edge, with Shift at its left or top edge.
struct PageKey {
  SDL_Keycode key;
  const EdgeStep* steps[2][2];  // [width or height][plain or shifted]
};
constexpr PageKey kPageKeys[] = {
    {SDLK_PAGEUP, {{&kAddRightPage, &kAddLeftPage}, {&kAddBottomPage, &kAddTopPage}}},
    {SDLK_PAGEDOWN, {{&kCutRightPage, &kCutLeftPage}, {&kCutBottomPage, &kCutTopPage}}},
};

// The arrows step the right and bottom edges, with Shift the left and top.
struct ArrowKey {
  SDL_Keycode key;
  const EdgeStep* plain;
  const EdgeStep* shifted;
};
constexpr ArrowKey kArrows[] = {
    {SDLK_RIGHT, &kAddRight, &kAddLeft},
    {SDLK_LEFT, &kCutRight, &kCutLeft},
    {SDLK_DOWN, &kAddBottom, &kAddTop},
    {SDLK_UP, &kCutBottom, &kCutTop},
};

// The step buttons: each edge's pair beside the number it changes, the
// left and top edges' to its left, the right and bottom edges' to its right.
struct StepButton {
  int x, y;
  const EdgeStep* step;
};
constexpr StepButton kButtons[] = {
    {290, kWidthY, &kCutLeft},    {305, kWidthY, &kAddLeft},
    {375, kWidthY, &kCutRight},   {390, kWidthY, &kAddRight},
    {290, kHeightY, &kCutTop},    {305, kHeightY, &kAddTop},
    {375, kHeightY, &kCutBottom}, {390, kHeightY, &kAddBottom},
};
constexpr int kButtonWidth = 13, kButtonHeight = 20;

bool Unchanged() {
  return pending.left == 0 && pending.top == 0 && pending.right == 0 && pending.bottom == 0;
}

// The objects of each kind a resize removes or moves inside, as the bar
// names them: "a raise button and 2 guards".
void KindCounts(const int* counts, char* text, size_t size) {
  int kinds = 0, listed = 0;
  for (int k = kKindFront; k <= kObjectKinds; k++) kinds += counts[k] > 0 ? 1 : 0;
  size_t at = 0;
  text[0] = '\0';
  for (int k = kKindFront; k <= kObjectKinds && at < size; k++) {
    if (counts[k] == 0) continue;
    listed++;
    const char* gap = listed == 1 ? "" : listed == kinds ? " and " : ", ";
    const int made = counts[k] == 1 ? snprintf(text + at, size - at, "%s%s", gap, ObjectName(k))
                                    : snprintf(text + at, size - at, "%s%d %s", gap, counts[k],
                                               kObjectKindTable[k].plural);
    if (made < 0) return;
    at += static_cast<size_t>(made);
  }
}

// Appends "; <verb> <objects>" to the message when the resize did that to
// any: by kind, or where that does not fit the bar, the number of objects.
int SayObjects(char* done, size_t size, int used, const char* verb, const int* counts, int total) {
  if (total == 0 || used < 0 || static_cast<size_t>(used) >= size) return used;
  char objects[kStatusLineSize];
  KindCounts(counts, objects, sizeof objects);
  const size_t room = size - static_cast<size_t>(used);
  const int made = snprintf(done + used, room, "; %s %s", verb, objects);
  if (made >= 0 && static_cast<size_t>(made) < room) return used + made;
  return used + snprintf(done + used, room, "; %s %d objects", verb, total);
}

// OK, Return, Space and A apply the size as the screen shows it: a number being
// typed counts.
void Apply() {
  TypedApply(kTyped);
  iLevelSizeOpen = 0;
  if (Unchanged()) return;
  const std::vector<int> losing = RaiseButtonsLosingGate(ShownLevel(), pending);
  const ResizeEffect effect = ResizeOutcome(ShownLevel(), pending);
  BeginLevelEdit("resize the level");
  const bool resized = ResizeLevel(ShownLevel(), pending) == 0;
  EndLevelEdit();
  char done[kStatusLineSize];
  int used = snprintf(done, sizeof done, "Level is now %u %s %u", ShownLevel().ulWidth, kTimes, ShownLevel().ulHeight);
  if (!losing.empty() && used >= 0 && static_cast<size_t>(used) < sizeof done) {
    char buttons[kStatusLineSize];
    CountedList("raise button", losing, buttons, sizeof buttons);
    used += snprintf(done + used, sizeof done - static_cast<size_t>(used), "; %s lost %s gate",
                     buttons, losing.size() == 1 ? "its" : "their");
  }
  if (resized && !SelectionFollowResize(pending) && used >= 0 &&
      static_cast<size_t>(used) < sizeof done) {
    used += snprintf(done + used, sizeof done - static_cast<size_t>(used),
                     "; the selected cells are gone: selection cleared");
  }
  // The objects last: a long list is what the bar cuts.
  if (resized) {
    used = SayObjects(done, sizeof done, used, "moved inside", effect.movedOf, effect.moved);
    SayObjects(done, sizeof done, used, "removed", effect.removedOf, effect.removed);
  }
  ShowEditDone(done);
}

// The shared actions of the modal screens: choosing applies, closing
// cancels, and the d-pad's directions step the right and bottom edges as the
// arrows do.
struct DirectionStep {
  const char* action;
  const EdgeStep* step;
};
constexpr DirectionStep kDirections[] = {
    {"right", &kAddRight}, {"left", &kCutRight}, {"down", &kAddBottom}, {"up", &kCutBottom}};

void RunAction(const char* action) {
  if (action == nullptr) return;
  if (strcmp(action, "select") == 0) Apply();
  if (strcmp(action, kCloseAction) == 0) iLevelSizeOpen = 0;
  for (const DirectionStep& direction : kDirections) {
    if (strcmp(action, direction.action) == 0) Step(*direction.step);
  }
}

void Key(const SDL_Keysym& key) {
  if (TypedKey(kTyped, key)) return;
  const bool shifted = (key.mod & KMOD_SHIFT) != 0;
  for (const PageKey& page : kPageKeys) {
    if (page.key != key.sym) continue;
    Step(*page.steps[TypedFocus() == kHeightField ? 1 : 0][shifted ? 1 : 0]);
    return;
  }
  for (const ArrowKey& arrow : kArrows) {
    if (arrow.key != key.sym) continue;
    Step(shifted ? *arrow.shifted : *arrow.plain);
    return;
  }
  RunAction(ModalKeyAction(key.sym));
}

void LeftReleased() {
  if (TypedClick(kTyped)) return;
  for (const StepButton& button : kButtons) {
    if (InArea(button.x, button.y, button.x + kButtonWidth, button.y + kButtonHeight)) {
      Step(*button.step);
    }
  }
  if (InArea(kOKLeft, kOKTop, kOKRight, kOKBottom)) Apply();
  if (OnButton(kCloseStrip)) iLevelSizeOpen = 0;
}

void Show();

bool Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Quit();
      break;
    case SDL_KEYDOWN:
      Key(event.key.keysym);
      break;
    case SDL_CONTROLLERBUTTONUP:
      RunAction(ModalPadAction(event.cbutton.button));
      break;
    case SDL_MOUSEMOTION:
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) LeftReleased();
      break;
    default:
      return false;
  }
  if (iLevelSizeOpen != 0) Show();
  return iLevelSizeOpen == 0;
}

void ShowOutcome() {
  snprintf(arText[0], kScratchTextBound, "Now %u %s %u.", ShownLevel().ulWidth, kTimes, ShownLevel().ulHeight);
  arText[1][0] = '\0';
  arText[2][0] = '\0';
  if (TypedMessage() != nullptr) snprintf(arText[2], kScratchTextBound, "%s", TypedMessage());
  if (!Unchanged()) {
    const ResizeEffect effect = ResizeOutcome(ShownLevel(), pending);
    snprintf(arText[1], kScratchTextBound, "Objects that would fall outside: %d removed, %d moved inside.",
             effect.removed, effect.moved);
  }
  const int size = FitLines(3, kOutcomeFontSize, kOutcomeSmallestSize, kOutcomeWidth);
  DisplayText(kOutcomeX, kOutcomeY, size, 3, color_wh, 1);
}

void Show() {
  ShowImage(imglevelsize, 0, 0, "imglevelsize", ascreen, iScale, 1);
  ShowImage(imgclose[iCloseOn == 1 ? 2 : 1], kCloseX, kCloseY, "imgclose", ascreen, iScale, 1);
  const bool changed = !Unchanged();
  CenterNumber(ResizedWidth(ShownLevel(), pending), kNumberX, kWidthY, changed ? color_blue : color_bl);
  CenterNumber(ResizedHeight(ShownLevel(), pending), kNumberX, kHeightY, changed ? color_blue : color_bl);
  DrawTyped(kTyped);
  ShowOutcome();
  ShowImage(imgok[iLevelSizeOK == 1 ? 2 : 1], kOKLeft, kOKTop, "imgok", ascreen, iScale, 1);
  SDL_RenderPresent(ascreen);
}

constexpr ModalScreen kScreen = {
    Show, Handle, nullptr, false, {{&iLevelSizeOK, kOKLeft, kOKTop, kOKRight, kOKBottom}, kCloseStrip}};

}  // namespace

void LevelSize() {
  pending = {0, 0, 0, 0};
  TypedReset();
  iLevelSizeOpen = 1;
  iLevelSizeOK = 0;
  iCloseOn = 0;
  PlaySound("wav/popup.wav");
  RunModalLoop(kScreen);
  PlaySound("wav/popup_close.wav");
  ShowScreen();
}
