// The level check screen (K): the problems of the level shown, one a row,
// or a line saying there are none. The arrows, the wheel and the d-pad move
// through the list; Return, A or a click on a row closes the screen and
// brings that problem's place into view (also outside the level), its
// object marked as the first press of Delete marks it and the pointer on
// it, so that Delete removes it and V edits it. Escape, K, c, B or the close strip close it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "editors/modal_input.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"

namespace {

// Layout units.
constexpr int kTitleX = 16, kTitleY = 10, kTitleSize = 20;
constexpr int kRowLeft = 12, kRowRight = 664, kFirstRowY = 46, kRowHeight = 26;
constexpr int kRowTextX = 18, kRowTextOffset = 6, kRowTextSize = 12;
constexpr int kRowsShown = 22;
constexpr int kHintY = 630, kHintSize = 12;
constexpr int kWheelRows = 3;
constexpr SDL_Color kPage = {244, 244, 244, 255};
constexpr SDL_Color kCursor = {255, 255, 255, 255};

struct CheckScreen {
  int open;
  std::vector<LevelProblem> problems;
  int cursor;  // the row chosen by Return
  int top;     // the first row shown
  int chosen;  // the row chosen when the screen closed, -1 for none
};
CheckScreen screen = {0, {}, 0, 0, -1};

int Rows() { return static_cast<int>(screen.problems.size()); }

void KeepCursorShown() {
  screen.top = std::min(screen.top, screen.cursor);
  screen.top = std::max(screen.top, screen.cursor - kRowsShown + 1);
}

void Scroll(int rows) {
  const int last = std::max(0, Rows() - kRowsShown);
  screen.top = std::clamp(screen.top + rows, 0, last);
}

// The row under the pointer, or -1.
int RowUnderPointer() {
  for (int shown = 0; shown < kRowsShown && screen.top + shown < Rows(); shown++) {
    const int y = kFirstRowY + shown * kRowHeight;
    if (InArea(kRowLeft, y, kRowRight, y + kRowHeight - 1)) return screen.top + shown;
  }
  return -1;
}

void Choose(int row) {
  if (row < 0 || row >= Rows()) return;
  screen.chosen = row;
  screen.open = 0;
}

void Action(const char* action) {
  if (Rows() == 0) return;
  if (strcmp(action, "select") == 0) Choose(screen.cursor);
  if (strcmp(action, "up") == 0) screen.cursor = std::max(0, screen.cursor - 1);
  if (strcmp(action, "down") == 0) screen.cursor = std::min(Rows() - 1, screen.cursor + 1);
  KeepCursorShown();
}

void PointerMoved() {
  const int row = RowUnderPointer();
  if (row >= 0) screen.cursor = row;
}

void LeftReleased() { Choose(RowUnderPointer()); }

void FillRect(int left, int top, int right, int bottom, SDL_Color colour) {
  const SDL_Rect rect = {left * iScale, top * iScale, (right - left) * iScale, (bottom - top) * iScale};
  SDL_SetRenderDrawColor(ascreen, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRect(ascreen, &rect);
}

void Show() {
  FillRect(0, 0, kCloseX, kCloseBottom + 2, kPage);
  if (Rows() == 0) {
    snprintf(arText[0], kScratchTextBound, "No problems found in level %d.", iCurLevel);
  } else {
    snprintf(arText[0], kScratchTextBound, "Level %d: %d problem%s the game may trip over", iCurLevel, Rows(),
             Rows() == 1 ? "" : "s");
  }
  DisplayText(kTitleX, kTitleY, kTitleSize, 1, kPage, 1);
  // A sentence longer than its row is cut at the row's end.
  const SDL_Rect rows = {kRowLeft * iScale, kFirstRowY * iScale, (kRowRight - kRowLeft) * iScale,
                         kRowsShown * kRowHeight * iScale};
  SDL_RenderSetClipRect(ascreen, &rows);
  for (int shown = 0; shown < kRowsShown && screen.top + shown < Rows(); shown++) {
    const int row = screen.top + shown, y = kFirstRowY + shown * kRowHeight;
    const bool cursor = row == screen.cursor;
    if (cursor) FillRect(kRowLeft, y, kRowRight, y + kRowHeight - 2, kCursor);
    snprintf(arText[0], kScratchTextBound, "%d. %s", row + 1, screen.problems[row].text);
    DisplayText(kRowTextX, y + kRowTextOffset, kRowTextSize, 1, cursor ? kCursor : kPage, 1);
  }
  SDL_RenderSetClipRect(ascreen, nullptr);
  snprintf(arText[0], kScratchTextBound, "%s",
           Rows() == 0 ? "Escape or K closes."
                       : "Return or a click shows the problem on the map: Delete then removes its object,");
  snprintf(arText[1], kScratchTextBound, "%s", Rows() == 0 ? "" : "V edits it. Escape or K closes.");
  DisplayText(kTitleX, kHintY, kHintSize, 2, kPage, 1);
  ShowImage(imgclose[iCloseOn == 1 ? 2 : 1], kCloseX, kCloseY, "imgclose", ascreen, iScale, 1);
  SDL_RenderPresent(ascreen);
}

constexpr TileScreen kTiles = {&screen.open, Show, Action, PointerMoved, LeftReleased};

bool Handle(const SDL_Event& event) {
  // Events after the one that closed the screen in the same pass are not
  // taken as choices.
  if (screen.open == 0) return true;
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_k) {
    screen.open = 0;
    return true;
  }
  if (event.type == SDL_MOUSEWHEEL) {
    Scroll(event.wheel.y > 0 ? -kWheelRows : kWheelRows);
    Show();
    return false;
  }
  return TileScreenEvent(event, kTiles);
}

constexpr ModalScreen kScreen = {Show, Handle, nullptr, false, {kCloseStrip}};

void ShowOnMap(const LevelProblem& problem) {
  DropDeleteMark();
  if (!problem.placed) return;
  // An object's picture, a back cell's whole cell; beyond the level's edges
  // too, where an object outside it lies.
  const MapBox box = problem.object.kind != 0
                         ? ObjectBox(problem.object)
                         : MapBox{problem.x, problem.y, problem.x + kCellWidth, problem.y + kCellHeight};
  BringIntoView(box, problem.x, problem.y);
  char label[kProblemTextSize] = "a cell";
  if (problem.object.kind != 0) ObjectLabel(problem.object, label, sizeof label);
  ConsoleInfo("Level check: showing %s at %d, %d.", label, problem.x, problem.y);
  // The next Delete from here removes the object shown.
  MarkObject(problem.object, iXPos, iYPos);
}

}  // namespace

void LevelCheck() {
  screen = {1, CheckLevel(ShownLevel()), 0, 0, -1};
  iCloseOn = 0;
  PlaySound("wav/popup.wav");
  RunModalLoop(kScreen);
  PlaySound("wav/popup_close.wav");
  if (screen.chosen >= 0) ShowOnMap(screen.problems[screen.chosen]);
  ShowScreen();
}
