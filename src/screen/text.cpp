// Text on every screen: the scratch lines drawn with the font table, and the
// copy of a whole texture to a rectangle.
//
// Rendered lines are kept as textures between frames, keyed by size, colour
// and text, because the main screen redraws its labels many times a second.
// A cached texture holds exactly the pixels a fresh rendering would.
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

std::string CacheKey(const char* text, int size, SDL_Color back) {
  std::string key;
  key.reserve(8);
  key.push_back(static_cast<char>(size));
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
CachedText RenderedLine(const char* text, int size, SDL_Color back) {
  std::string key = CacheKey(text, size, back);
  auto found = textCache.find(key);
  if (found != textCache.end()) return found->second;

  CachedText made = {nullptr, 0, 0};
  SDL_Surface* surface = TTF_RenderText_Shaded(font[size], text, color_bl, back);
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

}  // namespace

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
  const bool sized = size >= 1 && size <= kFontSizes && font[size] != nullptr;
  int current = y;
  for (int line = 0; line < lines && line < kScratchLines; line++) {
    if (sized && arText[line][0] != '\0') {
      CachedText text = RenderedLine(arText[line], size, back);
      if (text.texture != nullptr) {
        SDL_Rect rect = {x, current, text.w, text.h};
        CustomRenderCopy(text.texture, &rect, "message", scale);
      }
    }
    current += size + 4;
  }
}
