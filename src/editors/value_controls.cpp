// The value field and the plus and minus buttons of the editor screens that
// set small numbers (the object editor, the level size screen and the game
// options editor), and the typing of a number into a field, which all three
// share.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "editors/editors.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

constexpr int kNumberFontSize = 20;
constexpr int kButtonWidth = 13, kButtonHeight = 20;
// A number's field: between the minus buttons left of it and the plus
// buttons right of it.
constexpr int kFieldWidth = 56, kFieldHeight = 20;
constexpr int kFrame = 2;
// Every range fits in three digits.
constexpr int kMaxDigits = 3;
constexpr int kMessageSize = 80;

// Left offset of a number within its field, so that one to three digits sit
// roughly centred.
int NumberOffset(int value) {
  if (value >= 0 && value <= 9) return 21;
  if (value >= 10 && value <= 99) return 14;
  if (value >= -9 && value <= -1) return 16;
  return 7;
}

}  // namespace

void CenterNumber(int value, int x, int y, SDL_Color color) {
  snprintf(arText[0], kScratchTextBound, "%i", value);
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font[kNumberFontSize], arText[0], color, 0);
  if (surface == nullptr) {
    ConsoleWarn("TTF_RenderUTF8_Blended_Wrapped: %s!", TTF_GetError());
    return;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(ascreen, surface);
  SDL_Rect dest = {x + NumberOffset(value), y - 1, surface->w, surface->h};
  CustomRenderCopy(texture, &dest, "message", 1);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(surface);
}

void PlusMinus(int* value, int x, int y, int minimum, int maximum, int step) {
  if (!InArea(x, y, x + kButtonWidth, y + kButtonHeight)) return;
  int old = *value;
  if (step < 0 && *value > minimum) {
    *value = *value + step < minimum ? minimum : *value + step;
  } else if (step > 0 && *value < maximum) {
    *value = *value + step > maximum ? maximum : *value + step;
  }
  if (*value != old) PlaySound("wav/plus_minus.wav");
}

namespace {

int focus = -1;
char digits[kMaxDigits + 1];
char message[kMessageSize];

// The last clamp's message stays through later focusing and typing: it goes
// only with the next clamp or the end of the visit.
void Focus(int field) {
  focus = field;
  digits[0] = '\0';
}

int FieldUnderPointer(const TypedFields& typed) {
  for (int n = 0; n < typed.count; n++) {
    const TypedField& field = typed.fields[n];
    if (InArea(field.x, field.y, field.x + kFieldWidth, field.y + kFieldHeight)) return n;
  }
  return -1;
}

int Digit(SDL_Keycode key) {
  if (key >= SDLK_0 && key <= SDLK_9) return key - SDLK_0;
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return key - SDLK_KP_1 + 1;
  if (key == SDLK_KP_0) return 0;
  return -1;
}

void TypeDigit(int digit) {
  const size_t length = strlen(digits);
  // A fourth digit would only be clamped again: the field takes three.
  if (length >= kMaxDigits) return;
  digits[length] = static_cast<char>('0' + digit);
  digits[length + 1] = '\0';
}

void Erase() {
  const size_t length = strlen(digits);
  if (length > 0) digits[length - 1] = '\0';
}

// Tab and Shift+Tab: the next field and the one before, round the screen.
void Next(const TypedFields& typed, bool back) {
  const int from = focus;
  TypedApply(typed);
  if (from < 0) {
    Focus(back ? typed.count - 1 : 0);
  } else {
    Focus((from + (back ? typed.count - 1 : 1)) % typed.count);
  }
}

}  // namespace

void TypedReset() {
  focus = -1;
  digits[0] = '\0';
  message[0] = '\0';
}

int TypedFocus() { return focus; }

void TypedApply(const TypedFields& typed) {
  const int field = focus;
  focus = -1;
  if (field < 0 || field >= typed.count || digits[0] == '\0') return;
  const TypedField& range = typed.fields[field];
  const int number = atoi(digits);
  digits[0] = '\0';
  int value = number;
  if (number > range.maximum) {
    value = range.maximum;
    snprintf(message, sizeof message, "%d is above %d, the most here: set to %d.", number,
             range.maximum, value);
  } else if (number < range.minimum) {
    value = range.minimum;
    snprintf(message, sizeof message, "%d is below %d, the least here: set to %d.", number,
             range.minimum, value);
  }
  if (value != typed.get(field)) PlaySound("wav/plus_minus.wav");
  typed.set(field, value);
}

bool TypedKey(const TypedFields& typed, const SDL_Keysym& key) {
  if (key.sym == SDLK_TAB) {
    Next(typed, (key.mod & KMOD_SHIFT) != 0);
    return true;
  }
  if (focus < 0) return false;
  const int digit = Digit(key.sym);
  if (digit >= 0) {
    TypeDigit(digit);
  } else if (key.sym == SDLK_BACKSPACE) {
    Erase();
  } else if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) {
    TypedApply(typed);
  } else if (key.sym == SDLK_ESCAPE) {
    Focus(-1);
  } else {
    return false;
  }
  return true;
}

bool TypedClick(const TypedFields& typed) {
  const int field = FieldUnderPointer(typed);
  if (field == focus && field >= 0) return true;
  TypedApply(typed);
  if (field < 0) return false;
  Focus(field);
  return true;
}

void DrawTyped(const TypedFields& typed) {
  if (focus < 0 || focus >= typed.count) return;
  const TypedField& field = typed.fields[focus];
  const int s = iScale;
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
  const SDL_Rect inside = {field.x * s, field.y * s, kFieldWidth * s, kFieldHeight * s};
  SDL_SetRenderDrawColor(ascreen, 255, 255, 255, 255);
  SDL_RenderFillRect(ascreen, &inside);
  SDL_SetRenderDrawColor(ascreen, color_blue.r, color_blue.g, color_blue.b, 255);
  for (int k = 0; k < kFrame * s; k++) {
    const SDL_Rect ring = {inside.x + k, inside.y + k, inside.w - 2 * k, inside.h - 2 * k};
    SDL_RenderDrawRect(ascreen, &ring);
  }
  SDL_SetRenderDrawColor(ascreen, r, g, b, a);
  // Until the first digit the field shows its value, which a digit replaces.
  CenterNumber(digits[0] != '\0' ? atoi(digits) : typed.get(focus), field.x, field.y,
               color_blue);
}

const char* TypedMessage() { return message[0] != '\0' ? message : nullptr; }

void TypedMessageOff() { message[0] = '\0'; }
