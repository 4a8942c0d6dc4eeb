// Runs a three-answer prompt from its description: turns each event into
// one of the prompt's answers, keeps the pop-up drawn while the mouse works
// its buttons, and applies the prompt's rule for several answers in a pass.
// Draws every prompt the same way: its panel, message, own heading and
// buttons.
#include "dialogs/choice.h"

#include "dialogs/dialogs.h"
#include "media/media.h"

namespace {

constexpr int kHeadingSize = 14, kSmallestLineSize = 11;
constexpr SDL_Color kHeadingInk = {232, 186, 72, 255};  // the panel's gold

const Choice* sChoice = nullptr;  // the prompt open on top
int iAnswer = kNoAnswer;          // its answer so far

int KeyToAnswer(const SDL_Keysym& key) {
  if (sChoice->ctrlLettersBelow && (key.mod & KMOD_CTRL) != 0 && key.sym >= SDLK_a &&
      key.sym <= SDLK_z) {
    return kNoAnswer;
  }
  for (const ChoiceKey& entry : sChoice->keys) {
    if (entry.key != SDLK_UNKNOWN && entry.key == key.sym) return entry.answer;
  }
  return kNoAnswer;
}

int PadToAnswer(Uint8 button) {
  for (int answer = 0; answer < kModalButtons; answer++) {
    if (sChoice->pads[answer] == button) return answer;
  }
  return kNoAnswer;
}

int ReleaseToAnswer(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return kNoAnswer;
  for (int answer = 0; answer < kModalButtons; answer++) {
    if (OnButton(sChoice->buttons[answer])) return answer;
  }
  return kNoAnswer;
}

// The answer of one event, after doing what the event asks of the screen.
int EventToAnswer(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      if (sChoice->closeAnswer != kCloseQuits) return sChoice->closeAnswer;
      Quit();
      sChoice->show();
      return kNoAnswer;
    case SDL_KEYDOWN:
      // Only a fresh press answers: the repeats of a key held to open the
      // prompt (Escape to quit) must not answer it.
      if (event.key.repeat != 0) return kNoAnswer;
      return KeyToAnswer(event.key.keysym);
    case SDL_CONTROLLERBUTTONUP:
      return PadToAnswer(event.cbutton.button);
    case SDL_MOUSEMOTION:
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      return kNoAnswer;
    case SDL_MOUSEBUTTONDOWN:
      sChoice->show();
      return kNoAnswer;
    case SDL_MOUSEBUTTONUP: {
      const int answer = ReleaseToAnswer(event.button);
      sChoice->show();
      return answer;
    }
    default:
      return kNoAnswer;
  }
}

bool ChoiceEvent(const SDL_Event& event) {
  if (!sChoice->lastAnswerDecides && iAnswer != kNoAnswer) return true;
  const int answer = EventToAnswer(event);
  if (answer == kNoAnswer) return false;
  iAnswer = answer;
  if (sChoice->answered != nullptr) sChoice->answered(answer);
  return true;
}

}  // namespace

void ShowChoice(const ChoiceLook& look, const ModalButton (&buttons)[kModalButtons],
                const char* heading, int lines, int size) {
  const float scale = static_cast<float>(iScale);
  ShowImage(imgfaded, 0, 0, "imgfaded", ascreen, scale, 1);
  ShowImage(*look.panel, look.left, look.top, "prompt panel", ascreen, scale, 1);
  const int fitting = FitLines(lines, size, kSmallestLineSize, look.textWidth);
  DisplayText(look.textLeft, look.textTop, fitting, lines, color_wh, 1);
  DisplayCentred(heading, look.left + look.width / 2, look.headingTop, kHeadingSize, kHeadingInk);
  for (int answer = 0; answer < kModalButtons; answer++) {
    const ModalButton& button = buttons[answer];
    ShowImage(look.pictures[answer][*button.pressed == 1 ? 2 : 1], button.left, button.top,
              "prompt button", ascreen, scale, 1);
  }
  SDL_RenderPresent(ascreen);
}

const Choice* OpenChoice() { return sChoice; }

int RunChoice(const Choice& choice) {
  // A prompt answered by a key while a button was held must not open pressed.
  for (const ModalButton& button : choice.buttons) *button.pressed = 0;
  // A prompt opened from within another (Quit from the save prompt, the
  // question while saving) hands the outer one back when it closes.
  const Choice* const outer = sChoice;
  const int outerAnswer = iAnswer;
  sChoice = &choice;
  iAnswer = kNoAnswer;
  PlaySound("wav/popup_yn.wav");
  const ModalScreen screen = {choice.show, ChoiceEvent, nullptr, true,
                              {choice.buttons[0], choice.buttons[1], choice.buttons[2]}};
  RunModalLoop(screen);
  const int answer = iAnswer;
  sChoice = outer;
  iAnswer = outerAnswer;
  if (choice.done != nullptr) choice.done(answer);
  PlaySound("wav/popup_close.wav");
  ShowScreen();
  return answer;
}
