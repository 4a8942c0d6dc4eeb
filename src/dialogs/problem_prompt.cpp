// The prompt before a play-test when levels have problems: a pop-up over the
// main screen naming the levels, with Play anyway (P, Return, pad A), Show
// (S, pad X) and Cancel (Escape, C, pad B). Its buttons are drawn here as
// labelled boxes, since their words do not fit the pop-ups' button pictures.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

int iPlayOn = 0, iShowOn = 0, iProblemCancelOn = 0;

struct PromptButton {
  ModalButton area;
  const char* label;
  ProblemAnswer answer;
  SDL_Keycode key, otherKey;
  Uint8 pad;
};
constexpr PromptButton kButtons[] = {
    {{&iPlayOn, 450, 428, 535, 460}, "Play anyway", kProblemPlay, SDLK_p, SDLK_RETURN, SDL_CONTROLLER_BUTTON_A},
    {{&iShowOn, 177, 428, 262, 460}, "Show", kProblemShow, SDLK_s, SDLK_UNKNOWN, SDL_CONTROLLER_BUTTON_X},
    {{&iProblemCancelOn, 313, 428, 398, 460}, "Cancel", kProblemCancel, SDLK_ESCAPE, SDLK_c,
     SDL_CONTROLLER_BUTTON_B},
};
constexpr int kLabelSize = 12, kLabelY = 9;
constexpr int kMessageFontSize = 15, kLineChars = 40;  // a line of the pop-up's text at 15 points
constexpr SDL_Color kFace = {232, 220, 190, 255}, kPressedFace = {200, 170, 90, 255};
constexpr SDL_Color kEdge = {90, 60, 20, 255};

char sMessage[kMessageSize + 1];
int iAnswer = -1;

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
  // The message goes onto two lines, broken at the last space that lets the
  // first fit the panel.
  int cut = 0;
  for (int n = 0; sMessage[n] != '\0'; n++) {
    if (sMessage[n] == ' ' && (n <= kLineChars || cut == 0)) cut = n;
  }
  if (strlen(sMessage) <= static_cast<size_t>(kLineChars) || cut == 0) cut = static_cast<int>(strlen(sMessage));
  snprintf(arText[0], kScratchTextBound, "%.*s", cut, sMessage);
  snprintf(arText[1], kScratchTextBound, "%s", sMessage[cut] == ' ' ? sMessage + cut + 1 : sMessage + cut);
  snprintf(arText[2], kScratchTextBound, "%s", "Play anyway, show the first or cancel?");
  DisplayText(190, 231, kMessageFontSize, 3, color_wh, 1);
  for (const PromptButton& button : kButtons) {
    const SDL_Color face = *button.area.pressed == 1 ? kPressedFace : kFace;
    Box(button.area, face);
    int w = 0, h = 0;
    if (font[kLabelSize] != nullptr) TTF_SizeText(font[kLabelSize], button.label, &w, &h);
    const int width = button.area.right - button.area.left;
    snprintf(arText[0], kScratchTextBound, "%s", button.label);
    DisplayText(button.area.left + (width - w / iScale) / 2, button.area.top + kLabelY, kLabelSize, 1, face, 1);
  }
  SDL_RenderPresent(ascreen);
}

int AnswerOf(const SDL_Event& event) {
  for (const PromptButton& button : kButtons) {
    switch (event.type) {
      case SDL_KEYDOWN:
        if (event.key.repeat == 0 && (event.key.keysym.sym == button.key || event.key.keysym.sym == button.otherKey))
          return button.answer;
        break;
      case SDL_CONTROLLERBUTTONUP:
        if (event.cbutton.button == button.pad) return button.answer;
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && OnButton(button.area)) return button.answer;
        break;
      default:
        break;
    }
  }
  return -1;
}

bool Handle(const SDL_Event& event) {
  if (iAnswer >= 0) return true;  // answered earlier in this pass
  switch (event.type) {
    case SDL_QUIT:
      Quit();
      Show();
      return false;
    case SDL_MOUSEMOTION:
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      return false;
    case SDL_MOUSEBUTTONDOWN:
      Show();
      return false;
    case SDL_MOUSEBUTTONUP:
      Show();
      break;
    default:
      break;
  }
  iAnswer = AnswerOf(event);
  return iAnswer >= 0;
}

constexpr ModalScreen kPrompt = {Show, Handle, nullptr, true,
                                 {kButtons[0].area, kButtons[1].area, kButtons[2].area}};

}  // namespace

ProblemAnswer ProblemPrompt(const char* message) {
  snprintf(sMessage, sizeof sMessage, "%s", message);
  iPlayOn = iShowOn = iProblemCancelOn = 0;
  iAnswer = -1;
  PlaySound("wav/popup_yn.wav");
  RunModalLoop(kPrompt);
  PlaySound("wav/popup_close.wav");
  ShowScreen();
  return static_cast<ProblemAnswer>(iAnswer);
}
