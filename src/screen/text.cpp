// Text on every screen: the scratch lines drawn with the font table, the
// measure of a text and its fitting to a box, and the copy of a whole texture
// to a rectangle. Every text is UTF-8 (file names, the game's own words), so
// it is drawn and measured as UTF-8.
//
// Rendered lines are kept as textures between frames, keyed by size, colour
// and text, because the main screen redraws its labels many times a second.
// A cached texture holds exactly the pixels a fresh rendering would.
#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "app/app.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

struct CachedText {
  SDL_Texture* texture;
  int w, h;
};

constexpr size_t kCacheLimit = 4096;
std::unordered_map<std::string, CachedText> textCache;

std::string CacheKey(const char* text, int size, SDL_Color ink, SDL_Color back) {
  std::string key;
  key.reserve(12);
  key.push_back(static_cast<char>(size));
  key.push_back(static_cast<char>(ink.r));
  key.push_back(static_cast<char>(ink.g));
  key.push_back(static_cast<char>(ink.b));
  key.push_back(static_cast<char>(back.r));
  key.push_back(static_cast<char>(back.g));
  key.push_back(static_cast<char>(back.b));
  key.push_back(static_cast<char>(back.a));
  key.append(text);
  return key;
}

void ForgetTexts() {
  for (auto& entry : textCache) SDL_DestroyTexture(entry.second.texture);
  textCache.clear();
}

// Returns the rendered line, or a null texture when it cannot be rendered.
// A clear background (alpha 0) leaves what lies beneath the letters.
CachedText RenderedLine(const char* text, int size, SDL_Color ink, SDL_Color back) {
  std::string key = CacheKey(text, size, ink, back);
  auto found = textCache.find(key);
  if (found != textCache.end()) return found->second;

  CachedText made = {nullptr, 0, 0};
  SDL_Surface* surface = back.a == 0 ? TTF_RenderUTF8_Blended(font[size], text, ink)
                                     : TTF_RenderUTF8_Shaded(font[size], text, ink, back);
  if (surface != nullptr) {
    made.texture = SDL_CreateTextureFromSurface(ascreen, surface);
    made.w = surface->w;
    made.h = surface->h;
    SDL_FreeSurface(surface);
  }
  if (made.texture == nullptr) return made;
  if (textCache.size() >= kCacheLimit) ForgetTexts();
  textCache.emplace(std::move(key), made);
  return made;
}

bool Sized(int size) { return size >= 1 && size <= kFontSizes && font[size] != nullptr; }

// Where a character starts: not on a UTF-8 continuation byte.
bool CharacterStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

constexpr const char kEllipsis[] = "\u2026";

// The largest size from size down to smallest at which the text fits.
int FittingSize(const char* text, int size, int smallest, int width) {
  for (int n = size; n > smallest; n--) {
    if (TextWidth(text, n) <= width) return n;
  }
  return smallest;
}

// Cuts the text to width at size, ending in an ellipsis.
void FitText(char* text, size_t bound, int size, int width) {
  if (TextWidth(text, size) <= width) return;
  std::string cut = text;
  do {
    cut.pop_back();
    while (!cut.empty() && !CharacterStart(cut.back())) cut.pop_back();
  } while (!cut.empty() && TextWidth((cut + kEllipsis).c_str(), size) > width);
  snprintf(text, bound, "%s%s", cut.c_str(), kEllipsis);
}

}  // namespace

int TextWidth(const char* text, int size) {
  int w = 0, h = 0;
  if (!Sized(size) || TTF_SizeUTF8(font[size], text, &w, &h) != 0) return 0;
  // The fonts are opened at the window's scale.
  const int scale = iScale > 0 ? iScale : 1;
  return (w + scale - 1) / scale;
}

int FitLines(int lines, int size, int smallest, int width) {
  int fitting = size;
  for (int line = 0; line < lines && line < kScratchLines; line++) {
    fitting = std::min(fitting, FittingSize(arText[line], size, smallest, width));
  }
  for (int line = 0; line < lines && line < kScratchLines; line++) {
    FitText(arText[line], kScratchTextBound, fitting, width);
  }
  return fitting;
}

void ClearTextCache() {
  ForgetTexts();
  ForgetGridCache();
  ForgetOverview();
}

void CustomRenderCopy(SDL_Texture* texture, SDL_Rect* dest, const char* name, int scale) {
  SDL_Rect rect = *dest;
  if (scale != 0) {
    rect.x *= iScale;
    rect.y *= iScale;
  }
  if (SDL_RenderCopy(ascreen, texture, nullptr, &rect) != 0) {
    ConsoleWarn("SDL_RenderCopy (%s): %s!", name, SDL_GetError());
  }
}

void DisplayText(int x, int y, int size, int lines, SDL_Color back, int scale) {
  const bool sized = Sized(size);
  int current = y;
  for (int line = 0; line < lines && line < kScratchLines; line++) {
    if (sized && arText[line][0] != '\0') {
      CachedText text = RenderedLine(arText[line], size, color_bl, back);
      if (text.texture != nullptr) {
        SDL_Rect rect = {x, current, text.w, text.h};
        CustomRenderCopy(text.texture, &rect, "message", scale);
      }
    }
    current += size + 4;
  }
}

void DisplayCentred(const char* text, int centreX, int y, int size, SDL_Color ink) {
  if (!Sized(size) || text[0] == '\0') return;
  const CachedText line = RenderedLine(text, size, ink, SDL_Color{0, 0, 0, 0});
  if (line.texture == nullptr) return;
  SDL_Rect rect = {centreX * iScale - line.w / 2, y * iScale, line.w, line.h};
  CustomRenderCopy(line.texture, &rect, "heading", 0);
}
