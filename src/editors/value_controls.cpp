// The value field and the plus and minus buttons of the editor screens that
// set small numbers (the object editor and the game options editor).
#include <cstdio>

#include "app/app.h"
#include "editors/editors.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

constexpr int kNumberFontSize = 20;
constexpr int kButtonWidth = 13, kButtonHeight = 20;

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
      TTF_RenderText_Blended_Wrapped(font[kNumberFontSize], arText[0], color, 0);
  if (surface == nullptr) {
    ConsoleWarn("TTF_RenderText_Blended_Wrapped: %s!", TTF_GetError());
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
