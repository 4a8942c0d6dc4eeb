// The watch over the prompts that every test program keeps: a prompt that
// opens in a test that neither queued its answer nor steps the loop itself
// fails the test at once with the prompt's text, where it would otherwise
// wait for an answer for ever.
#pragma once

#include <SDL.h>

// Makes the loops' clock SDL's, with the watch at every sleep. Called once
// before the tests (environment/test_environment.cpp); a TestClock replaces
// that clock for its lifetime and keeps the watch at its own sleeps.
void WatchPrompts();

// The watch, at a loop's sleep of ms: a prompt that stays open while the loop
// sleeps kUnansweredMs with no event waiting is not answered by the test.
// The test then fails with the prompt's text and Escape is pushed, every
// prompt's way back, so that the test goes on to its end; a prompt that
// Escape does not close ends the test program.
constexpr Uint32 kUnansweredMs = 1000;
void WatchPromptAtSleep(Uint32 ms);
