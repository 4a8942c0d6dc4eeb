// The game options editor: one row per option with its value, four step
// buttons and a description of the value under the pointer in an animated
// status bar. Changes stay in memory until saved into F.class; they are not
// level changes and do not touch iChanged.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "media/media.h"
#include "screen/screen.h"

// The three options as the editor shows them, its status line, and Save held.
int iEXEMenuInitialSelection = 0;
int iEXECutscenesFontEmphasis = 0;
int iEXECutscenesTextLines = 0;
char sStatus[kStatusSize + 1];
char sStatusOld[kStatusSize + 1];
int iEXESave = 0;

namespace {

struct OptionRow {
  int* value;
  int y;
  int minimum, maximum;
  bool lowValuesRed;              // 1 and 2 are the game's faulty menu items
  const char* const* described;   // descriptions of minimum to maximum
};

constexpr const char* kMenuSelection[] = {
    "1 = Controls [buggy]", "2 = Continue [buggy]", "3 = New Game", "4 = Exit",
    "5 = Vibration",        "6 = Sound",            "7 = Tips",     "8 = About",
};
constexpr const char* kFontEmphasis[] = {
    "2 = bold, italic, underline", "3 = (none)",    "4 = bold",           "5 = italic",
    "6 = bold, italic",            "7 = underline", "8 = bold, underline",
};
constexpr const char* kTextLines[] = {
    "2 = four lines",
    "3 = three lines",
    "4 = two lines",
    "5 = one line",
};

constexpr OptionRow kRows[] = {
    {&iEXEMenuInitialSelection, 34, 1, 8, true, kMenuSelection},
    {&iEXECutscenesFontEmphasis, 58, 2, 8, false, kFontEmphasis},
    {&iEXECutscenesTextLines, 82, 2, 5, false, kTextLines},
};

static_assert(sizeof(kMenuSelection) / sizeof(kMenuSelection[0]) == 8);
static_assert(sizeof(kFontEmphasis) / sizeof(kFontEmphasis[0]) == 7);
static_assert(sizeof(kTextLines) / sizeof(kTextLines[0]) == 4);

struct StepButton {
  int x;
  int step;
};
constexpr StepButton kStepButtons[] = {{565, -10}, {580, -1}, {650, 1}, {665, 10}};

constexpr int kNumberX = 593;
constexpr int kRowHeight = 20;
// The three description areas share one left edge, right of the longest
// option name.
constexpr int kDescribeLeft = 418, kDescribeRight = 678;
constexpr int kStatusBarX = 23, kStatusBarY = 639;
constexpr int kStatusTextX = 50, kStatusTextY = 643, kStatusFontSize = 11;
constexpr int kSaveLeft = 610, kSaveTop = 633, kSaveRight = 695, kSaveBottom = 665;
constexpr int kStatusBarFrames = 18;

// The three values, which the user may also type.
constexpr int kRowCount = sizeof(kRows) / sizeof(kRows[0]);
struct Fields {
  TypedField field[kRowCount];
};
constexpr Fields MakeFields() {
  Fields made{};
  for (int n = 0; n < kRowCount; n++) {
    made.field[n] = {kNumberX, kRows[n].y, kRows[n].minimum, kRows[n].maximum};
  }
  return made;
}
constexpr Fields kFields = MakeFields();
// A typed value changes the description under the pointer as a step does.
constexpr TypedFields kTyped = {kFields.field, kRowCount, [](int n) { return *kRows[n].value; },
                                [](int n, int value) {
                                  *kRows[n].value = value;
                                  UpdateStatusBar();
                                }};

bool OnSave() { return InArea(kSaveLeft, kSaveTop, kSaveRight, kSaveBottom); }

SDL_Color ValueColour(const OptionRow& row) {
  int value = *row.value;
  if (value == 3) return color_bl;
  if (row.lowValuesRed && (value == 1 || value == 2)) return color_red;
  return color_blue;
}

// Saves the values as the screen shows them: a number being typed counts.
void Save() {
  TypedApply(kTyped);
  EXESave();
}

// Returns 1 when a release of the left button changed a value or saved.
int StepAndSave() {
  if (TypedClick(kTyped)) return 0;
  for (const OptionRow& row : kRows) {
    int before = *row.value;
    for (const StepButton& button : kStepButtons) {
      PlusMinus(row.value, button.x, row.y, row.minimum, row.maximum, button.step);
    }
    if (*row.value != before) UpdateStatusBar();
  }
  if (!OnSave()) return 0;
  Save();
  return 1;
}

int EXEKey(const SDL_Keysym& key) {
  if (TypedKey(kTyped, key)) return 0;
  switch (key.sym) {
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_s:
      Save();
      return 1;
    case SDLK_ESCAPE:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

void UpdateStatusBar() {
  snprintf(sStatusOld, sizeof(sStatusOld), "%s", sStatus);
  sStatus[0] = '\0';
  for (const OptionRow& row : kRows) {
    if (!InArea(kDescribeLeft, row.y, kDescribeRight, row.y + kRowHeight)) continue;
    int value = *row.value;
    if (value >= row.minimum && value <= row.maximum) {
      snprintf(sStatus, sizeof(sStatus), "%s", row.described[value - row.minimum]);
    }
  }
  if (strcmp(sStatus, sStatusOld) != 0) ShowEXE();
}

namespace {

// The options editor's part of one event.
bool EXEHandle(const SDL_Event& event) {
  int close = 0;
  bool redraw = true;
  switch (event.type) {
    case SDL_QUIT:
      // Quit comes back only when the user wanted to save the level and the
      // save failed; its prompt has drawn the main screen, and the editor is
      // still open, so it is drawn again.
      Quit();
      break;
    case SDL_KEYDOWN:
      close = EXEKey(event.key.keysym);
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
        Save();
        close = 1;
      } else if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
        close = 1;
      }
      redraw = false;
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.x == iXPos && event.motion.y == iYPos) {
        redraw = false;
        break;
      }
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      UpdateStatusBar();
      break;
    case SDL_MOUSEBUTTONDOWN:
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) close = StepAndSave();
      break;
    default:
      redraw = false;
      break;
  }
  if (redraw) ShowEXE();
  return close != 0;
}

void StatusBarStep() {
  if (iNoAnim != 0) return;
  iStatusBarFrame = iStatusBarFrame % kStatusBarFrames + 1;
  ShowEXE();
}

constexpr ModalScreen kScreen = {
    ShowEXE, EXEHandle, StatusBarStep, false, {{&iEXESave, kSaveLeft, kSaveTop, kSaveRight, kSaveBottom}}};

}  // namespace

void EXE() {
  iStatusBarFrame = 1;
  sStatus[0] = '\0';
  TypedReset();
  if (EXELoad() != 0) return;
  iEXESave = 0;
  PlaySound("wav/popup.wav");
  RunModalLoop(kScreen);

  PlaySound("wav/popup_close.wav");
  ShowScreen();
}

void ShowEXE() {
  ShowImage(imgexe, 0, 0, "imgexe", ascreen, iScale, 1);
  for (const OptionRow& row : kRows) CenterNumber(*row.value, kNumberX, row.y, ValueColour(row));
  DrawTyped(kTyped);
  // A clamped typed value is said in the status bar for the rest of the
  // visit, before the description of the value pointed at.
  const char* clamped = TypedMessage() != nullptr ? TypedMessage() : "";
  if (clamped[0] != '\0' || sStatus[0] != '\0') {
    ShowImage(imgstatusbarsprite, kStatusBarX, kStatusBarY, "imgstatusbarsprite", ascreen, iScale,
              1);
    snprintf(arText[0], kScratchTextBound, "%s%s%s", clamped,
             clamped[0] != '\0' && sStatus[0] != '\0' ? "  " : "", sStatus);
    DisplayText(kStatusTextX, kStatusTextY, kStatusFontSize, 1, color_f4, 1);
  }
  if (iEXESave == 1) {
    ShowImage(imgsave[2], kSaveLeft, kSaveTop, "imgsave[2]", ascreen, iScale, 1);
  } else {
    ShowImage(imgsave[1], kSaveLeft, kSaveTop, "imgsave[1]", ascreen, iScale, 1);
  }
  SDL_RenderPresent(ascreen);
}
