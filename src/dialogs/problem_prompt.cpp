// The prompt before a play-test when levels have problems: a pop-up over the
// main screen naming the levels, with Play (P, Return or the keypad's
// Enter, pad A), Show (S, pad X) and Cancel (Escape, C, pad B), in the save
// prompt's panel and button shape.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "dialogs/choice.h"
#include "dialogs/dialogs.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

int iPlayOn = 0, iShowOn = 0, iProblemCancelOn = 0;

// By answer.
constexpr ModalButton kButtons[] = {PanelButton(&iPlayOn, kPanelRight), PanelButton(&iShowOn, kPanelLeft),
                                    PanelButton(&iProblemCancelOn, kPanelMiddle)};
constexpr ChoiceLook kLook = PanelLook(imgplay, imgshow, imgcancel);
constexpr int kMessageFontSize = 15;

char sMessage[kMessageSize + 1];

// The message goes onto two lines, broken at the last space that lets the
// first fit the panel's field (at the first space when none does); the
// second may still be drawn smaller.
void BreakMessage() {
  const size_t whole = strlen(sMessage);
  size_t cut = whole;
  if (TextWidth(sMessage, kMessageFontSize) > kLook.textWidth) {
    for (const char* space = strchr(sMessage, ' '); space != nullptr; space = strchr(space + 1, ' ')) {
      const size_t first = static_cast<size_t>(space - sMessage);
      snprintf(arText[0], kScratchTextBound, "%.*s", static_cast<int>(first), sMessage);
      if (cut != whole && TextWidth(arText[0], kMessageFontSize) > kLook.textWidth) break;
      cut = first;
    }
  }
  snprintf(arText[0], kScratchTextBound, "%.*s", static_cast<int>(cut), sMessage);
  snprintf(arText[1], kScratchTextBound, "%s", cut < whole ? sMessage + cut + 1 : "");
}

void Show() {
  BreakMessage();
  snprintf(arText[2], kScratchTextBound, "%s", "Play anyway, show the first or cancel?");
  ShowChoice(kLook, kButtons, "Play-test with problems?", 3, kMessageFontSize);
}

// The first answer closes the prompt.
constexpr Choice kPrompt = {
    Show,
    {kButtons[0], kButtons[1], kButtons[2]},
    {{SDLK_p, kProblemPlay},
     {SDLK_RETURN, kProblemPlay},
     {SDLK_KP_ENTER, kProblemPlay},
     {SDLK_s, kProblemShow},
     {SDLK_ESCAPE, kProblemCancel},
     {SDLK_c, kProblemCancel}},
    {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_B},
    kCloseQuits,
    false,
    false,
    nullptr,
    nullptr};

}  // namespace

ProblemAnswer ProblemPrompt(const char* message) {
  snprintf(sMessage, sizeof sMessage, "%s", message);
  return static_cast<ProblemAnswer>(RunChoice(kPrompt));
}
