// Input for the tests (see events.h).
#include "support/events.h"

#include <gtest/gtest.h>

#include <cstdio>

SDL_Event MotionEvent(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event KeyEvent(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  return event;
}

SDL_Event ButtonEvent(Uint32 type, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = -500;
  event.button.y = -500;
  return event;
}

SDL_Event PadUpEvent(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONUP;
  event.cbutton.button = button;
  return event;
}

SDL_Event TextEvent(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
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
void PushKey(SDL_Keycode key) { Push(KeyEvent(key)); }
void PushButton(Uint32 type, Uint8 button) { Push(ButtonEvent(type, button)); }
void PushPadRelease(Uint8 button) { Push(PadUpEvent(button)); }
void PushWheel(int amount) { Push(WheelEvent(amount)); }
void PushType(Uint32 type) { Push(TypeEvent(type)); }

void PushClick(Uint8 button) {
  PushButton(SDL_MOUSEBUTTONDOWN, button);
  PushButton(SDL_MOUSEBUTTONUP, button);
}

Closer::Closer(SDL_Keycode key, Uint32 ms) : key_(key) { timer_ = SDL_AddTimer(ms, Fire, this); }

Closer::~Closer() { SDL_RemoveTimer(timer_); }

// Runs on SDL's timer thread: only the atomic flag and the thread-safe push.
Uint32 Closer::Fire(Uint32, void* param) {
  auto* self = static_cast<Closer*>(param);
  self->fired_.store(true);
  SDL_Event event = KeyEvent(self->key_);
  SDL_PushEvent(&event);
  return 0;
}
