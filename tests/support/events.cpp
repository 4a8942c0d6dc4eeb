// Input for the tests (see events.h).
#include "support/events.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogs/dialogs.h"
#include "support/prompt_guard.h"
#include "support/screenenv.h"

namespace {
// Where the last motion built went: SDL gives a button event the pointer's
// position, and so does ButtonEvent.
int pointerX = -500, pointerY = -500;
}  // namespace

// Builds SDL events, queues them and drives screen loops on a clock that moves only when a loop
// sleeps. The builders only fill in a structure, and the Push functions hand the result to SDL.
// TestClock replaces the global loopClock and calls onPass between passes; Closer and RunScreen
// use that call to feed input at a known moment. Building a motion also moves the pointer position
// shared with later button events, even if the motion is never pushed, so events must be built in
// the order they are meant to happen.
SDL_Event MotionEvent(int x, int y) {
  pointerX = x;
  pointerY = y;
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event KeyEvent(SDL_Keycode key, Uint16 mod) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return event;
}

SDL_Event KeyUpEvent(SDL_Keycode key, Uint16 mod) {
  SDL_Event event = KeyEvent(key, mod);
  event.type = SDL_KEYUP;
  return event;
}

// Ctrl wins over Shift and Shift over Alt, but the event carries all of mods: Ctrl with Shift
// gives a press of left Ctrl whose mod holds both.
SDL_Event ModsEvent(Uint16 mods) {
  if ((mods & KMOD_CTRL) != 0) return KeyEvent(SDLK_LCTRL, mods);
  if ((mods & KMOD_SHIFT) != 0) return KeyEvent(SDLK_LSHIFT, mods);
  if ((mods & KMOD_ALT) != 0) return KeyEvent(SDLK_LALT, mods);
  return KeyUpEvent(SDLK_LSHIFT, mods);
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = pointerX;
  event.button.y = pointerY;
  return event;
}

SDL_Event PadUpEvent(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONUP;
  event.cbutton.button = button;
  return event;
}

SDL_Event PadDownEvent(Uint8 button) {
  SDL_Event event = PadUpEvent(button);
  event.type = SDL_CONTROLLERBUTTONDOWN;
  return event;
}

SDL_Event TextInputEvent(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // Text longer than the event's fixed buffer is cut to fit, with its terminator kept.
  snprintf(event.text.text, sizeof(event.text.text), "%s", text);
  return event;
}

SDL_Event WheelEvent(int amount) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = amount;
  return event;
}

SDL_Event TypeEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

void Push(const std::vector<SDL_Event>& events) {
  for (const SDL_Event& event : events) Push(event);
}

void PushMotion(int x, int y) { Push(MotionEvent(x, y)); }
void PushKey(SDL_Keycode key, Uint16 mod) { Push(KeyEvent(key, mod)); }
void PushMods(Uint16 mods) { Push(ModsEvent(mods)); }
void PushButton(Uint32 type, Uint8 button) { Push(ButtonEvent(type, button)); }
void PushPadRelease(Uint8 button) { Push(PadUpEvent(button)); }
void PushWheel(int amount) { Push(WheelEvent(amount)); }
void PushType(Uint32 type) { Push(TypeEvent(type)); }

void PushClick(Uint8 button) {
  PushButton(SDL_MOUSEBUTTONDOWN, button);
  PushButton(SDL_MOUSEBUTTONUP, button);
}

namespace {
// LoopClock holds plain function pointers, so the static Ticks and Sleep find their object through
// this.
TestClock* running = nullptr;
}  // namespace

// Remembers the clock and the instance it replaces, so clocks can nest; they must be destroyed in
// reverse order for the restore to be right.
TestClock::TestClock(Uint32 start) : now(start), saved_(loopClock), outer_(running) {
  running = this;
  loopClock = {Ticks, Sleep};
  // The first pass paces from here.
  looptime = start;
}

TestClock::~TestClock() {
  loopClock = saved_;
  running = outer_;
}

Uint32 TestClock::Ticks() { return running->now; }

void TestClock::Sleep(Uint32 ms) {
  TestClock& clock = *running;
  clock.sleeps.push_back(ms);
  // Compared before the clock moves. With the start at 100000, a first Sleep(30) finds looptime
  // equal, moves now to 100030 and counts pass 1; a second sleep before looptime is set again
  // finds them different and only adds time.
  const bool passEnds = clock.now == looptime;
  clock.now += ms;
  if (passEnds) {
    clock.passes++;
    if (clock.onPass) clock.onPass(clock.passes);
  }
  // Comes after onPass, so events the callback pushed are already queued.
  WatchPromptAtSleep(ms);
}

Closer::Closer(SDL_Keycode key) : key_(key) {
  // Capturing this is sound because TestClock cannot be copied, and so neither can a Closer.
  clock_.onPass = [this](int pass) {
    if (pass != 2) return;
    PushKey(key_);
    pushed_ = true;
  };
}

// Infers the reading from the key's absence in the queue, so ask before anything flushes the
// events.
bool Closer::fired() const {
  if (!pushed_) return false;
  SDL_Event waiting[64];
  const int count = SDL_PeepEvents(waiting, 64, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
  for (int n = 0; n < count; n++) {
    if (waiting[n].key.keysym.sym == key_) return false;
  }
  return true;
}

// The key presses of key that wait in SDL's queue.
int KeysWaiting(SDL_Keycode key) {
  SDL_Event waiting[64];
  SDL_PumpEvents();
  const int count = SDL_PeepEvents(waiting, 64, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
  int keys = 0;
  for (int i = 0; i < count; i++) keys += waiting[i].key.keysym.sym == key ? 1 : 0;
  return keys;
}


// Keeps one event in flight per pass: handled counts the steps whose pass has ended. If the first
// of two steps closes the screen, that pass still ends with handled at 1 and the second event
// queued but unread, so the result is 0.
size_t RunScreen(void (*screen)(), const std::vector<ScreenStep>& steps, SDL_Keycode closeKey) {
  // Every pass ends with a pause, also the one in which the screen closed.
  size_t handled = 0;
  bool closing = false;
  int closeKeys = 0;
  TestClock clock;
  clock.onPass = [&](int) {
    // closeKey may first leave something inside the screen (a typed field):
    // it is sent again, a few times, while the screen stays open.
    if (closing) {
      if (closeKeys < 4) {
        PushKey(closeKey);
        closeKeys++;
      }
      return;
    }
    if (handled < steps.size()) {
      // The check belongs to the step just finished and runs before the next event is queued.
      if (steps[handled].after) steps[handled].after();
      handled++;
    }
    if (handled < steps.size()) {
      Push(steps[handled].event);
    } else {
      PushKey(closeKey);
      closeKeys++;
      closing = true;
    }
  };
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  if (steps.empty()) {
    PushKey(closeKey);
    closeKeys++;
    closing = true;
  } else {
    Push(steps[0].event);
  }
  screen();
  // Taken by the screen: the close keys sent that no longer wait.
  const bool byCloseKey = closeKeys - KeysWaiting(closeKey) > 0;
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  return byCloseKey ? steps.size() : handled - 1;
}
