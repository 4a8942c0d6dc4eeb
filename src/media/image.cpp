// ShowImage: the one routine through which every picture is drawn, with the
// torch timing and the two sprite strips.
#include <cstring>

#include "app/app.h"
#include "media/media.h"

LoopClock loopClock = {SDL_GetTicks, SDL_Delay};

namespace {
constexpr int kTorchFrames = 5, kTorchFrameStep = 34;
constexpr int kStatusFrames = 18, kStatusFrameStep = 20;
constexpr Uint32 kTorchStepMs = 33;
}  // namespace

int iFlameFrame = 1;
int iStatusBarFrame = 1;
Uint32 oldticksf = 0;
Uint32 newticks = 0;

void ShowImage(SDL_Texture* texture, int x, int y, const char* name, SDL_Renderer* renderer,
               float scale, int scalepos) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_Rect src = {0, 0, w, h};
  SDL_Rect dest;
  if (scalepos != 0) {
    dest.x = static_cast<int>(static_cast<float>(x) * scale);
    dest.y = static_cast<int>(static_cast<float>(y) * scale);
  } else {
    dest.x = x;
    dest.y = y;
  }
  dest.w = static_cast<int>(static_cast<float>(w) * scale);
  dest.h = static_cast<int>(static_cast<float>(h) * scale);

  // The torch steps on any draw, at most once per 34 ms of the loop's clock.
  if (iNoAnim == 0) {
    newticks = loopClock.ticks();
    if (newticks - oldticksf > kTorchStepMs) {
      oldticksf = newticks;
      iFlameFrame = (iFlameFrame >= kTorchFrames) ? 1 : iFlameFrame + 1;
    }
  }

  if (strcmp(name, "imgtorchsprite") == 0) {
    src.x = kTorchFrameStep * (iFlameFrame - 1);
    src.w = w / kTorchFrames;
    dest.w /= kTorchFrames;
  } else if (strcmp(name, "imgstatusbarsprite") == 0) {
    src.x = kStatusFrameStep * (iStatusBarFrame - 1);
    src.w = w / kStatusFrames;
    dest.w /= kStatusFrames;
  }

  if (SDL_RenderCopy(renderer, texture, &src, &dest) != 0) {
    ConsoleWarn("SDL_RenderCopy (%s): %s", name, SDL_GetError());
  }
}
