// Input for the tests: SDL events built as the editor receives them, pushed
// onto SDL's queue, and a timer that closes a screen that stays open.
#pragma once

#include <SDL.h>

#include <atomic>
#include <vector>

// The events themselves, for tests that hand them to a handler or push a
// list of them at once. A mouse button event's own position lies off the
// screen (-500, -500): the screens must use the position of the last motion.
SDL_Event MotionEvent(int x, int y);
SDL_Event KeyEvent(SDL_Keycode key);
SDL_Event ButtonEvent(Uint32 type, Uint8 button);
SDL_Event PadUpEvent(Uint8 button);  // a game controller button released
SDL_Event TextEvent(const char* text);
SDL_Event WheelEvent(int amount);
SDL_Event TypeEvent(Uint32 type);  // an event that is only its type, as SDL_QUIT

// Pushes onto SDL's queue; a full queue fails the test.
void Push(SDL_Event event);
void Push(const std::vector<SDL_Event>& events);
void PushMotion(int x, int y);
void PushKey(SDL_Keycode key);
void PushButton(Uint32 type, Uint8 button);
void PushClick(Uint8 button);  // press and release
void PushPadRelease(Uint8 button);
void PushWheel(int amount);
void PushType(Uint32 type);

// Pushes a key after a delay, so that a screen the test expects to close by
// itself, or to stay open, still returns; fired() tells whether the screen
// needed it.
class Closer {
 public:
  explicit Closer(SDL_Keycode key = SDLK_ESCAPE, Uint32 ms = 300);
  ~Closer();
  Closer(const Closer&) = delete;
  Closer& operator=(const Closer&) = delete;
  bool fired() const { return fired_.load(); }

 private:
  static Uint32 Fire(Uint32 interval, void* param);
  SDL_Keycode key_;
  SDL_TimerID timer_ = 0;
  std::atomic<bool> fired_{false};
};
