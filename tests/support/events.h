// Input for the tests: SDL events built as the editor receives them, pushed
// onto SDL's queue, a loop clock the test steps, and a closer for a screen
// that stays open.
#pragma once

#include <SDL.h>

#include "media/media.h"
#include "screen/screen.h"

#include <functional>
#include <vector>

// The events themselves, for tests that hand them to a handler or push a
// list of them at once. A mouse button event's own position lies off the
// screen (-500, -500): the screens must use the position of the last motion.
SDL_Event MotionEvent(int x, int y);
// A key event carries the modifiers held with it (after it, for the key of
// a modifier itself, as SDL gives them).
SDL_Event KeyEvent(SDL_Keycode key, Uint16 mod = KMOD_NONE);
SDL_Event KeyUpEvent(SDL_Keycode key, Uint16 mod = KMOD_NONE);
// The event of a modifier key that leaves mods held: the press of Ctrl,
// Shift or Alt (the first of them in mods) carrying mods, or with mods
// empty, the release of Shift. The editor takes the modifiers of a mouse
// event from such events, never from SDL's present state.
SDL_Event ModsEvent(Uint16 mods);
SDL_Event ButtonEvent(Uint32 type, Uint8 button);
SDL_Event PadUpEvent(Uint8 button);  // a game controller button released
SDL_Event PadDownEvent(Uint8 button);  // and pressed
SDL_Event TextInputEvent(const char* text);
SDL_Event WheelEvent(int amount);
SDL_Event TypeEvent(Uint32 type);  // an event that is only its type, as SDL_QUIT

// Pushes onto SDL's queue; a full queue fails the test.
void Push(SDL_Event event);
void Push(const std::vector<SDL_Event>& events);
void PushMotion(int x, int y);
void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE);
void PushMods(Uint16 mods);  // ModsEvent
void PushButton(Uint32 type, Uint8 button);
void PushClick(Uint8 button);  // press and release
void PushPadRelease(Uint8 button);
void PushWheel(int amount);
void PushType(Uint32 type);

// One step of RunScreen: an event, and what to check once the screen's pass
// that handled it has ended.
struct ScreenStep {
  SDL_Event event;
  std::function<void()> after = nullptr;
};
// Opens a screen through its entry point and hands it the steps' events, one
// per pass of its loop, in order; after the last one, closeKey, so that a
// screen still open returns. Returns the number of the step whose event
// closed the screen (0 for the first), or the number of steps when only
// closeKey did (sent up to four times, one pass apart, should the first
// only leave something inside the screen). For screens that open no other
// screen on these events.
size_t RunScreen(void (*screen)(), const std::vector<ScreenStep>& steps, SDL_Keycode closeKey = SDLK_ESCAPE);

// The key presses of key that wait in SDL's queue.
int KeysWaiting(SDL_Keycode key);

// A loop clock the test steps (see LoopClock in screen/screen.h), in place
// of SDL's for its lifetime: it stands still until a loop sleeps, and every
// sleep moves it on by the time asked for. At the pacing of every pass of a
// loop (its first sleep) it calls onPass with the number of that pass, 1 for
// the first, so a test acts between passes on the main thread, however fast
// the machine is. The watch over the prompts goes on at its sleeps: a prompt
// left open with no event waiting for kUnansweredMs of this clock fails the
// test (support/prompt_guard.h).
class TestClock {
 public:
  explicit TestClock(Uint32 start = 100000);
  ~TestClock();
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;
  Uint32 now = 0;
  int passes = 0;
  std::function<void(int pass)> onPass;
  std::vector<Uint32> sleeps;  // every sleep asked for, in order

 private:
  static Uint32 Ticks();
  static void Sleep(Uint32 ms);
  LoopClock saved_;
  TestClock* outer_;  // a clock of the fixture under one of the test
};

// Pushes a key at the end of the second pass of the loops a test runs, so
// that a screen the test expects to close by itself, or to stay open, still
// returns; fired() tells whether a screen read it. A screen that closes by
// itself does so in its first pass, and the loop that opened it (the main
// pass) ends with the second, which leaves the key waiting.
class Closer {
 public:
  explicit Closer(SDL_Keycode key = SDLK_ESCAPE);
  bool fired() const;

 private:
  SDL_Keycode key_;
  bool pushed_ = false;
  TestClock clock_;
};
