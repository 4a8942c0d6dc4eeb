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
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"

int iAnsweredYes = 0;
int iAnsweredCancel = 0;

namespace {

enum Answer { kNone, kYes, kNo, kCancel };

struct KeyAnswer {
  SDL_Keycode key;
  Answer answer;
};
constexpr KeyAnswer kKeys[] = {
    {SDLK_y, kYes}, {SDLK_n, kNo}, {SDLK_ESCAPE, kCancel}, {SDLK_c, kCancel}};

struct ButtonAnswer {
  Uint8 button;
  Answer answer;
};
constexpr ButtonAnswer kButtons[] = {{SDL_CONTROLLER_BUTTON_A, kYes},
                                     {SDL_CONTROLLER_BUTTON_X, kNo},
                                     {SDL_CONTROLLER_BUTTON_B, kCancel}};

constexpr ModalButton kYesButton = {&iYesOn, 450, 428, 535, 460};
constexpr ModalButton kNoButton = {&iNoOn, 177, 428, 262, 460};
constexpr ModalButton kCancelButton = {&iCancelOn, 313, 428, 398, 460};

Answer KeyToAnswer(SDL_Keycode key) {
  for (const KeyAnswer& entry : kKeys) {
    if (entry.key == key) return entry.answer;
  }
  return kNone;
}

Answer ButtonToAnswer(Uint8 button) {
  for (const ButtonAnswer& entry : kButtons) {
    if (entry.button == button) return entry.answer;
  }
  return kNone;
}

Answer ReleaseToAnswer(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return kNone;
  if (OnButton(kYesButton)) return kYes;
  if (OnButton(kNoButton)) return kNo;
  if (OnButton(kCancelButton)) return kCancel;
  return kNone;
}

// The answer of one event, after doing what the event asks of the screen.
Answer HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Quit opens a second prompt over this one and ends the program from
      // there. It comes back only when that prompt's save failed; then this
      // prompt is shown again and waits for its own answer.
      Quit();
      ShowPopUpSave();
      return kNone;
    case SDL_KEYDOWN:
      // Only a fresh press answers: the repeats of the Escape held to open
      // the prompt must not answer "no" and end the program unsaved.
      if (event.key.repeat != 0) return kNone;
      // A letter with Ctrl is a command of the screen beneath (a redo
      // pressed while the prompt is up), never Y, N or C.
      if ((event.key.keysym.mod & KMOD_CTRL) != 0 && event.key.keysym.sym >= SDLK_a &&
          event.key.keysym.sym <= SDLK_z) {
        return kNone;
      }
      return KeyToAnswer(event.key.keysym.sym);
    case SDL_CONTROLLERBUTTONUP:
      return ButtonToAnswer(event.cbutton.button);
    case SDL_MOUSEMOTION:
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      return kNone;
    case SDL_MOUSEBUTTONDOWN:
      ShowPopUpSave();
      return kNone;
    case SDL_MOUSEBUTTONUP: {
      Answer answer = ReleaseToAnswer(event.button);
      ShowPopUpSave();
      return answer;
    }
    default:
      return kNone;
  }
}

// The reason the original cannot be kept while that question is open, else
// nullptr; and 1 once it was answered yes.
const char* sOriginalReason = nullptr;
int iSaveAnyway = 0;

bool QuestionEvent(const SDL_Event& event) {
  // Closing the window answers no; the editor stays with the edits unsaved.
  Answer answer = event.type == SDL_QUIT ? kNo : HandleEvent(event);
  if (answer == kNone) return false;
  iSaveAnyway = answer == kYes ? 1 : 0;
  return true;
}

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

int iYesInPass = 0;     // 1 once an answer of the open prompt was yes
int iCancelInPass = 0;  // 1 when the open prompt's last answer was Cancel

// Every answer counts, also several in the closing pass: a yes after a no
// still saves, and the last answer decides whether the action goes on.
bool PromptEvent(const SDL_Event& event) {
  Answer answer = HandleEvent(event);
  if (answer == kNone) return false;
  iCancelInPass = answer == kCancel ? 1 : 0;
  if (answer == kYes) {
    iYesInPass = 1;
    SaveAllSaying();
  }
  return true;
}

constexpr ModalScreen kPrompt = {ShowPopUpSave, PromptEvent, nullptr, true, {kYesButton, kNoButton, kCancelButton}};
constexpr ModalScreen kQuestion = {ShowPopUpSave, QuestionEvent, nullptr, true, {kYesButton, kNoButton, kCancelButton}};

void OpenPopUp() {
  // A prompt answered by a key while a button was held must not open pressed.
  iYesOn = 0;
  iNoOn = 0;
  iCancelOn = 0;
  PlaySound("wav/popup_yn.wav");
}

void ClosePopUp() {
  PlaySound("wav/popup_close.wav");
  ShowScreen();
}

}  // namespace

bool AskSaveAnyway(const char* reason) {
  OpenPopUp();
  sOriginalReason = reason;
  iSaveAnyway = 0;
  RunModalLoop(kQuestion);
  sOriginalReason = nullptr;
  ClosePopUp();
  return iSaveAnyway == 1;
}

void PopUpSave(SaveQuestion question) {
  OpenPopUp();
  // Quit may open a second prompt over this one: each keeps its own answer.
  const int outer = iYesInPass, outerCancel = iCancelInPass;
  const SaveQuestion outerQuestion = iQuestion;
  iYesInPass = 0;
  iCancelInPass = 0;
  iQuestion = question;
  RunModalLoop(kPrompt);
  iAnsweredYes = iYesInPass;
  iAnsweredCancel = iCancelInPass;
  iYesInPass = outer;
  iCancelInPass = outerCancel;
  iQuestion = outerQuestion;
  ClosePopUp();
}

void ShowPopUpSave() {
  ShowImage(imgfaded, 0, 0, "imgfaded", ascreen, static_cast<float>(iScale), 1);
  ShowImage(imgpopup_yn, 160, 202, "imgpopup_yn", ascreen, static_cast<float>(iScale), 1);
  ShowImage(imgyes[iYesOn == 1 ? 2 : 1], 450, 428, "imgyes", ascreen, static_cast<float>(iScale),
            1);
  ShowImage(imgno[iNoOn == 1 ? 2 : 1], 177, 428, "imgno", ascreen, static_cast<float>(iScale), 1);
  ShowImage(imgcancel[iCancelOn == 1 ? 2 : 1], 313, 428, "imgcancel", ascreen,
            static_cast<float>(iScale), 1);
  if (sOriginalReason != nullptr) {
    // The system's longest error texts fit the field at the smaller size.
    snprintf(arText[0], kScratchTextBound, "The original game cannot be kept:");
    snprintf(arText[1], kScratchTextBound, "%s. Save anyway?", sOriginalReason);
    DisplayText(190, 231, 14, 2, color_wh, 1);
    SDL_RenderPresent(ascreen);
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
  DisplayText(190, 231, kLineSize, line, color_wh, 1);
  SDL_RenderPresent(ascreen);
}
