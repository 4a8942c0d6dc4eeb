// The three-answer prompt: a pop-up over the main screen with three buttons,
// each answer also given by keys and by a pad button. A prompt is described
// as data (a Choice) and run by RunChoice; what the answers mean stays with
// each prompt.
#pragma once

#include <SDL.h>

#include "media/media.h"
#include "screen/screen.h"

constexpr int kNoAnswer = -1;
// A Choice's window close that is no answer: it quits (the save prompt asks
// first when levels are unsaved), and when the program goes on the prompt is
// drawn again and waits for its answer.
constexpr int kCloseQuits = -2;
constexpr int kChoiceKeys = 6;

// A key and the answer it gives; SDLK_UNKNOWN is no key.
struct ChoiceKey {
  SDL_Keycode key;
  int answer;
};

struct Choice {
  void (*show)();  // draws the pop-up and presents it
  // Answer n's button; also the pressed flags, cleared as the prompt opens.
  ModalButton buttons[kModalButtons];
  ChoiceKey keys[kChoiceKeys];
  Uint8 pads[kModalButtons];  // answer n's pad button
  int closeAnswer;            // the answer of a window close, or kCloseQuits
  // A letter with Ctrl is a command of the screen beneath (a redo pressed
  // while the prompt is up), never an answer.
  bool ctrlLettersBelow;
  // Whether every answer in the closing pass counts (each given to
  // answered, the last one returned); otherwise the first answer closes the
  // prompt and the events after it in that pass go to nothing.
  bool lastAnswerDecides;
  void (*answered)(int answer);  // at each answer that counts, or nullptr
  // After the answer is known, before the main screen is drawn again, or
  // nullptr.
  void (*done)(int answer);
};

// How a prompt looks; every prompt is drawn by ShowChoice, so all have the
// same heading and buttons. Layout units.
struct ChoiceLook {
  SDL_Texture* const* panel;  // the panel picture
  int left, top, width;       // where it lies
  int textLeft, textTop, textWidth;  // the message lines in its white field
  int headingTop;                    // the heading, centred on the panel
  // Answer n's button pictures, [1] up and [2] held, drawn where the
  // prompt's button n lies.
  SDL_Texture* const* pictures[kModalButtons];
};

// The three-answer panel (the save prompt's, also the problem prompt's) with
// the button pictures of answers 0, 1 and 2; their buttons lie at the
// PanelButton edges.
constexpr ChoiceLook PanelLook(SDL_Texture* const* first, SDL_Texture* const* second,
                               SDL_Texture* const* third) {
  return {&imgpopup_yn, 160, 202, 392, 190, 231, 332, 322, {first, second, third}};
}
constexpr int kPanelRight = 450, kPanelLeft = 177, kPanelMiddle = 313;
// A prompt's button, 86 by 33, with its left edge at left.
constexpr ModalButton PanelButton(int* pressed, int left) { return {pressed, left, 428, left + 85, 460}; }

// Draws the faded sheet, the panel, the first lines scratch lines (at size,
// or smaller where one would be wider than the field, the same size for
// all), the heading and the three buttons, and presents.
void ShowChoice(const ChoiceLook& look, const ModalButton (&buttons)[kModalButtons],
                const char* heading, int lines, int size);

// Plays the pop-up's sound, runs the prompt until an answer closes it, then
// plays the closing sound and draws the main screen again. Prompts may open
// over one another; each keeps its own answer.
int RunChoice(const Choice& choice);

// The prompt open on top, nullptr when none is: for what watches the loop
// from outside, as the tests do to fail at once on a prompt nothing answers.
const Choice* OpenChoice();
