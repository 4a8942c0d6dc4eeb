// The watch over the prompts (see prompt_guard.h).
#include "support/prompt_guard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "dialogs/choice.h"
#include "media/media.h"
#include "screen/screen.h"
#include "support/events.h"

namespace {

const Choice* sWatched = nullptr;  // the prompt open on top at the last sleep
Uint32 iIdleMs = 0;                // slept since an event last waited for it
const Choice* sFailed = nullptr;   // the open prompt the watch failed on

// The lines the prompt draws, drawn again on blank scratch lines.
std::string PromptText(const Choice& choice) {
  for (char* line : arText) line[0] = '\0';
  choice.show();
  std::string text;
  for (const char* line : arText) {
    if (line[0] == '\0') continue;
    if (!text.empty()) text += " / ";
    text += line;
  }
  return text;
}

void WatchedDelay(Uint32 ms) {
  SDL_Delay(ms);
  WatchPromptAtSleep(ms);
}

}  // namespace

void WatchPrompts() { loopClock = {SDL_GetTicks, WatchedDelay}; }

void WatchPromptAtSleep(Uint32 ms) {
  const Choice* const open = OpenChoice();
  if (open != sWatched) {
    sWatched = open;
    iIdleMs = 0;
    sFailed = nullptr;
  }
  if (open == nullptr) return;
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
    iIdleMs = 0;
    return;
  }
  iIdleMs += ms;
  if (iIdleMs < kUnansweredMs) return;
  iIdleMs = 0;
  const std::string text = PromptText(*open);
  if (open == sFailed) {
    fprintf(stderr, "\nA prompt that the test does not answer stays open after Escape: %s\n",
            text.c_str());
    fflush(stderr);
    _exit(1);
  }
  sFailed = open;
  const std::string failure = "A prompt opened that the test does not answer: " + text;
  ADD_FAILURE() << failure;
  // A death test shows only what its child wrote to stderr.
  if (testing::internal::InDeathTestChild()) {
    fprintf(stderr, "%s\n", failure.c_str());
    fflush(stderr);
  }
  PushKey(SDLK_ESCAPE);
}
