// What the main screen knows about the pixels of a picture: whether it is
// opaque throughout, of one colour, or clear over the map area. The main
// screen uses this to leave out copies whose pixels are hidden or invisible.
//
// A texture's pixels cannot be read directly, so the texture is copied once,
// unblended, onto a target texture whose pixels are read back. What was
// learnt is kept in a small table that the texture's user data points into;
// a texture made later, even at a freed texture's address, starts without
// user data and is examined afresh.
#include <functional>
#include <vector>

#include "media/media.h"
#include "screen/screen.h"

namespace {

struct Entry {
  SDL_Texture* owner;  // the texture this entry describes
  PictureCoverage coverage;
};

// More than the pictures the main screen asks about; when entries are reused,
// a texture whose entry was taken over is simply examined again.
constexpr int kEntries = 128;
Entry entries[kEntries];
int nextEntry = 0;
unsigned examinations = 0;

constexpr PictureCoverage kUnknown = {};

// Reads the texture's pixels as ARGB8888 into pixels; false when the renderer
// cannot draw onto a texture or read it back.
bool ReadBack(SDL_Texture* texture, int w, int h, std::vector<Uint32>& pixels) {
  SDL_Texture* target =
      SDL_CreateTexture(ascreen, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (target == nullptr) return false;

  SDL_Texture* previousTarget = SDL_GetRenderTarget(ascreen);
  Uint8 r, g, b, a, modR, modG, modB, modA;
  SDL_BlendMode drawBlend, textureBlend;
  SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
  SDL_GetRenderDrawBlendMode(ascreen, &drawBlend);
  SDL_GetTextureBlendMode(texture, &textureBlend);
  SDL_GetTextureColorMod(texture, &modR, &modG, &modB);
  SDL_GetTextureAlphaMod(texture, &modA);

  bool read = SDL_SetRenderTarget(ascreen, target) == 0;
  if (read) {
    SDL_SetRenderDrawBlendMode(ascreen, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ascreen, 0, 0, 0, 0);
    SDL_RenderClear(ascreen);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    read = SDL_RenderCopy(ascreen, texture, nullptr, nullptr) == 0 &&
           SDL_RenderReadPixels(ascreen, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                w * 4) == 0;
  }

  SDL_SetTextureBlendMode(texture, textureBlend);
  SDL_SetTextureColorMod(texture, modR, modG, modB);
  SDL_SetTextureAlphaMod(texture, modA);
  SDL_SetRenderTarget(ascreen, previousTarget);
  SDL_SetRenderDrawColor(ascreen, r, g, b, a);
  SDL_SetRenderDrawBlendMode(ascreen, drawBlend);
  SDL_DestroyTexture(target);
  return read;
}

PictureCoverage Examine(SDL_Texture* texture) {
  PictureCoverage coverage = kUnknown;
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w < 1 || h < 1) {
    return coverage;
  }
  std::vector<Uint32> pixels;
  if (!ReadBack(texture, w, h, pixels)) return coverage;

  coverage.known = true;
  coverage.opaque = true;
  coverage.uniform = true;
  coverage.clearOverMap = true;
  const Uint32 first = pixels[0];
  unsigned long long sum[3] = {0, 0, 0}, weight = 0;
  for (int y = 0; y < h; y++) {
    for (int x = 0; x < w; x++) {
      const Uint32 pixel = pixels[static_cast<size_t>(y) * w + x];
      const Uint32 alpha = pixel >> 24;
      for (int k = 0; k < 3; k++) sum[k] += alpha * ((pixel >> (16 - 8 * k)) & 0xFF);
      weight += alpha;
      if (alpha != 0xFF) coverage.opaque = false;
      if (pixel != first) coverage.uniform = false;
      if (alpha != 0 && x >= kMapAreaLeft && x <= kMapAreaRight && y >= kMapAreaTop &&
          y <= kMapAreaBottom) {
        coverage.clearOverMap = false;
      }
    }
  }
  coverage.uniform = coverage.uniform && coverage.opaque;
  coverage.colour = {static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8),
                     static_cast<Uint8>(first), static_cast<Uint8>(first >> 24)};
  const auto mean = [&](int k) { return static_cast<Uint8>(weight > 0 ? sum[k] / weight : 0); };
  coverage.mean = {mean(0), mean(1), mean(2), static_cast<Uint8>(weight / (1ULL * w * h))};
  return coverage;
}

}  // namespace

const PictureCoverage& CoverageOf(SDL_Texture* texture) {
  if (texture == nullptr) return kUnknown;
  auto* entry = static_cast<Entry*>(SDL_GetTextureUserData(texture));
  // Only user data that points into the table is ours to read.
  const bool ours = entry != nullptr && std::less_equal<Entry*>()(entries, entry) &&
                    std::less<Entry*>()(entry, entries + kEntries);
  if (ours && entry->owner == texture) return entry->coverage;

  entry = &entries[nextEntry];
  nextEntry = (nextEntry + 1) % kEntries;
  entry->owner = texture;
  entry->coverage = Examine(texture);
  entry->coverage.serial = ++examinations;
  SDL_SetTextureUserData(texture, entry);
  return entry->coverage;
}
