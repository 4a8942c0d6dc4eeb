// The three-answer prompt: a pop-up over the main screen with three buttons,
// each answer also given by keys and by a pad button. A prompt is described
// as data (a Choice) and run by RunChoice; what the answers mean stays with
// each prompt.
#pragma once

#include <SDL.h>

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

// Plays the pop-up's sound, runs the prompt until an answer closes it, then
// plays the closing sound and draws the main screen again. Prompts may open
// over one another; each keeps its own answer.
int RunChoice(const Choice& choice);

// The prompt open on top, nullptr when none is: for what watches the loop
// from outside, as the tests do to fail at once on a prompt nothing answers.
const Choice* OpenChoice();
