// The prompt before a play-test when levels have problems: a pop-up over the
// main screen naming the levels, with Play anyway (P, Return or the keypad's
// Enter, pad A), Show (S, pad X) and Cancel (Escape, C, pad B). Its buttons
// are drawn here as labelled boxes, since their words do not fit the pop-ups'
// button pictures.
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
constexpr ModalButton kButtons[] = {
    {&iPlayOn, 450, 428, 535, 460}, {&iShowOn, 177, 428, 262, 460}, {&iProblemCancelOn, 313, 428, 398, 460}};
constexpr const char* kLabels[] = {"Play anyway", "Show", "Cancel"};
constexpr int kLabelSize = 12, kLabelY = 9;
constexpr int kMessageFontSize = 15, kLineChars = 40;  // a line of the pop-up's text at 15 points
constexpr SDL_Color kFace = {232, 220, 190, 255}, kPressedFace = {200, 170, 90, 255};
constexpr SDL_Color kEdge = {90, 60, 20, 255};

char sMessage[kMessageSize + 1];

void Box(const ModalButton& area, SDL_Color face) {
  const SDL_Rect rect = {area.left * iScale, area.top * iScale, (area.right - area.left) * iScale,
                         (area.bottom - area.top) * iScale};
  SDL_SetRenderDrawColor(ascreen, face.r, face.g, face.b, face.a);
  SDL_RenderFillRect(ascreen, &rect);
  SDL_SetRenderDrawColor(ascreen, kEdge.r, kEdge.g, kEdge.b, kEdge.a);
  SDL_RenderDrawRect(ascreen, &rect);
}

void Show() {
  ShowImage(imgfaded, 0, 0, "imgfaded", ascreen, static_cast<float>(iScale), 1);
  ShowImage(imgpopup_yn, 160, 202, "imgpopup_yn", ascreen, static_cast<float>(iScale), 1);
  for (int answer = 0; answer < kModalButtons; answer++) {
    const ModalButton& area = kButtons[answer];
    const SDL_Color face = *area.pressed == 1 ? kPressedFace : kFace;
    Box(area, face);
    int w = 0, h = 0;
    if (font[kLabelSize] != nullptr) TTF_SizeText(font[kLabelSize], kLabels[answer], &w, &h);
    const int width = area.right - area.left;
    snprintf(arText[0], kScratchTextBound, "%s", kLabels[answer]);
    DisplayText(area.left + (width - w / iScale) / 2, area.top + kLabelY, kLabelSize, 1, face, 1);
  }
  // The message goes onto two lines, broken at the last space that lets the
  // first fit the panel. It is drawn after the labels, so that the scratch
  // lines hold the prompt's text once it is drawn.
  int cut = 0;
  for (int n = 0; sMessage[n] != '\0'; n++) {
    if (sMessage[n] == ' ' && (n <= kLineChars || cut == 0)) cut = n;
  }
  if (strlen(sMessage) <= static_cast<size_t>(kLineChars) || cut == 0) cut = static_cast<int>(strlen(sMessage));
  snprintf(arText[0], kScratchTextBound, "%.*s", cut, sMessage);
  snprintf(arText[1], kScratchTextBound, "%s", sMessage[cut] == ' ' ? sMessage + cut + 1 : sMessage + cut);
  snprintf(arText[2], kScratchTextBound, "%s", "Play anyway, show the first or cancel?");
  DisplayText(190, 231, kMessageFontSize, 3, color_wh, 1);
  SDL_RenderPresent(ascreen);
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
