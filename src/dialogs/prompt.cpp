// The save prompt: a pop-up over the main screen that names the levels with
// unsaved changes and asks whether to save them all before quitting or
// play-testing. Yes saves every one of them first, No goes on without
// saving (quitting drops them, the play-test plays the saved game), Cancel
// goes back with nothing saved or dropped and the action that opened the
// prompt is not done.
//
// The same pop-up asks, before a save would change a JAR whose original
// cannot be kept, whether to save anyway: only Yes goes on; No, Cancel and a
// window close leave everything as it was.
#include <cstdio>

#include "app/app.h"
#include "dialogs/choice.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/open_levels.h"

// 1 while the left button is held on the save prompt's button.
int iYesOn = 0, iNoOn = 0, iCancelOn = 0;

int iAnsweredYes = 0;
int iAnsweredCancel = 0;

namespace {

enum Answer { kYes, kNo, kCancel };

// The reason the original cannot be kept while that question is open, else
// nullptr.
const char* sOriginalReason = nullptr;

// By answer.
constexpr ModalButton kButtons[] = {PanelButton(&iYesOn, kPanelRight), PanelButton(&iNoOn, kPanelLeft),
                                    PanelButton(&iCancelOn, kPanelMiddle)};
constexpr ChoiceLook kLook = PanelLook(imgyes, imgno, imgcancel);

// The question of the open prompt, under the line naming the levels.
constexpr const char* kQuestions[] = {
    "Save them, drop them or cancel?",
    "Save them? No plays the saved game.",
};
// The message lines' font size. Up to two levels, the line that names them
// fits the panel; with more the list goes on a line of its own.
constexpr int kLineSize = 15;
constexpr int kLevelsOnOneLine = 2;
SaveQuestion iQuestion = kQuitQuestion;

int iYesInPass = 0;  // 1 once an answer of the open prompt was yes

// Every answer counts, also several in the closing pass: a yes after a no
// still saves, and the last answer decides whether the action goes on.
void Answered(int answer) {
  if (answer != kYes) return;
  iYesInPass = 1;
  SaveAllSaying();
}

// Quit from the prompt opens a second prompt over this one and ends the
// program from there. It comes back only when that prompt's save failed;
// then this prompt is shown again and waits for its own answer.
constexpr Choice kPrompt = {
    ShowPopUpSave,
    {kButtons[0], kButtons[1], kButtons[2]},
    {{SDLK_y, kYes}, {SDLK_n, kNo}, {SDLK_ESCAPE, kCancel}, {SDLK_c, kCancel}},
    {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_B},
    kCloseQuits,
    true,
    true,
    Answered,
    nullptr};

// The question is the same pop-up, but closing the window answers no: the
// editor stays with the edits unsaved.
constexpr Choice QuestionOf(Choice prompt) {
  prompt.closeAnswer = kNo;
  prompt.answered = nullptr;
  return prompt;
}
constexpr Choice kQuestion = QuestionOf(kPrompt);

}  // namespace

bool AskSaveAnyway(const char* reason) {
  sOriginalReason = reason;
  const int answer = RunChoice(kQuestion);
  sOriginalReason = nullptr;
  return answer == kYes;
}

void PopUpSave(SaveQuestion question) {
  // Quit may open a second prompt over this one: each keeps its own answer.
  const int outer = iYesInPass;
  const SaveQuestion outerQuestion = iQuestion;
  iYesInPass = 0;
  iQuestion = question;
  const int answer = RunChoice(kPrompt);
  iAnsweredYes = iYesInPass;
  iAnsweredCancel = answer == kCancel ? 1 : 0;
  iYesInPass = outer;
  iQuestion = outerQuestion;
}

void ShowPopUpSave() {
  if (sOriginalReason != nullptr) {
    // The system's longest error texts fit the field at the smaller size.
    snprintf(arText[0], kScratchTextBound, "The original game cannot be kept:");
    snprintf(arText[1], kScratchTextBound, "%s. Save anyway?", sOriginalReason);
    ShowChoice(kLook, kButtons, "Save without the original?", 2, 14);
    return;
  }
  int levels[kLevels];
  const int unsaved = UnsavedLevels(levels);
  char numbers[kLevels * 6];
  LevelNumbers(levels, unsaved, numbers, sizeof numbers);
  const char* const verb = unsaved == 1 ? "has" : "have";
  snprintf(arText[0], kScratchTextBound, "%s %s %s unsaved changes.", unsaved == 1 ? "Level" : "Levels",
           numbers, verb);
  int line = 1;
  if (unsaved > kLevelsOnOneLine) {
    snprintf(arText[0], kScratchTextBound, "%s %s", unsaved == 1 ? "Level" : "Levels", numbers);
    snprintf(arText[line++], kScratchTextBound, "%s unsaved changes.", verb);
  }
  snprintf(arText[line++], kScratchTextBound, "%s", kQuestions[iQuestion]);
  ShowChoice(kLook, kButtons, "Save your changes?", line, kLineSize);
}
