// The watch over the prompts that every test program keeps: a prompt that a
// test does not answer fails that test at once with the prompt's text, on
// SDL's clock and on a clock the test steps, and Escape then closes it; a
// prompt that Escape does not close ends the test program.
#include <gtest/gtest-spi.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "dialogs/choice.h"
#include "dialogs/dialogs.h"
#include "screen/screen.h"
#include "support/dialog_screen.h"
#include "support/events.h"
#include "support/prompt_guard.h"
#include "support/testenv.h"

namespace {

using dialogtest::DialogScreen;
using UnansweredPrompt = DialogScreen;

// What the prompts returned, read after the failure they raised was caught.
ProblemAnswer problemAnswer = kProblemPlay;
bool savedAnyway = true;

TEST_F(UnansweredPrompt, FailsTheTestWithItsTextAndEscapeClosesIt) {
  problemAnswer = kProblemPlay;
  EXPECT_NONFATAL_FAILURE(
      problemAnswer = ProblemPrompt("Levels 2 and 5 have problems the game may trip over."),
      "A prompt opened that the test does not answer: Levels 2 and 5 have problems the /"
      " game may trip over. / Play anyway, show the first or cancel?");
  EXPECT_EQ(problemAnswer, kProblemCancel);
  EXPECT_EQ(OpenChoice(), nullptr);
}

// A test that steps the loop and never answers fails as soon: within
// kUnansweredMs of its own clock.
TEST_F(UnansweredPrompt, FailsOnAClockTheTestSteps) {
  constexpr Uint32 kStart = 100000;
  TestClock clock(kStart);
  savedAnyway = true;
  static std::string expected;
  expected = "A prompt opened that the test does not answer: The original game cannot be kept: / " +
             ErrorText(EROFS) + ". Save anyway?";
  EXPECT_NONFATAL_FAILURE(savedAnyway = AskSaveAnyway(ErrorText(EROFS).c_str()), expected);
  EXPECT_FALSE(savedAnyway);
  EXPECT_GE(clock.now - kStart, kUnansweredMs);
  EXPECT_LT(clock.now - kStart, kUnansweredMs + 100);
}

// An answer queued before the prompt opens, or pushed while it is open at
// the last pass before kUnansweredMs of nothing waiting, is no failure.
TEST_F(UnansweredPrompt, AnAnswerInTimeIsNoFailure) {
  PushKey(SDLK_p);
  EXPECT_EQ(ProblemPrompt("Level 1 has problems the game may trip over."), kProblemPlay);
  constexpr Uint32 kStart = 100000, kPassMs = 25;
  TestClock clock(kStart);
  bool pushed = false;
  clock.onPass = [&](int) {
    if (pushed || clock.now - kStart < kUnansweredMs - 2 * kPassMs) return;
    PushKey(SDLK_s);
    pushed = true;
  };
  EXPECT_EQ(ProblemPrompt("Level 1 has problems the game may trip over."), kProblemShow);
}

int iDeafOn = 0;
void ShowDeaf() { snprintf(arText[0], kScratchTextBound, "No key answers this prompt."); }
constexpr Choice kDeaf = {ShowDeaf,
                          {{&iDeafOn, 0, 0, 0, 0}, {&iDeafOn, 0, 0, 0, 0}, {&iDeafOn, 0, 0, 0, 0}},
                          {},
                          {SDL_CONTROLLER_BUTTON_MAX, SDL_CONTROLLER_BUTTON_MAX, SDL_CONTROLLER_BUTTON_MAX},
                          0,
                          false,
                          false,
                          nullptr,
                          nullptr};

TEST_F(UnansweredPrompt, OneThatEscapeDoesNotCloseEndsTheProgram) {
  EXPECT_EXIT(
      {
        TestClock clock;
        RunChoice(kDeaf);
      },
      testing::ExitedWithCode(1),
      "A prompt that the test does not answer stays open after Escape: No key answers this prompt.");
}

}  // namespace
