// The picture of a whole level: the map's own drawing (the back grid, then
// the objects with their labels) at a zoom, with nothing hovered and the
// torches at their first frame, for a modder to share or a script to make.
//
// A level of 255 by 255 cells is 4080 by 6120 pixels at zoom 1, more than a
// renderer's texture may be, so the map is drawn in tiles into one target
// texture, each tile read back into its place of the picture. The picture
// has no alpha: 3 bytes a pixel, which the PNG writer takes as it is.
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"
#include "screen/screen.h"

namespace {

constexpr int kTile = 512;  // pixels a side of one drawn tile

// A setting changed for the drawing and put back after it.
class Held {
 public:
  Held(int* setting, int value) : setting_(setting), was_(*setting) { *setting = value; }
  ~Held() { *setting_ = was_; }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  int* setting_;
  int was_;
};

// Draws the map's tile whose top-left corner is picture point (x, y) into
// the renderer's target, cleared to black first.
void DrawTile(int zoom, int x, int y) {
  MapView sc = {};
  sc.s = 1;
  sc.z = zoom;
  sc.w = kTile;
  sc.h = kTile;
  sc.mapX = -x;
  sc.mapY = -y;
  sc.columns = static_cast<int>(ShownLevel().ulWidth);
  sc.rows = static_cast<int>(ShownLevel().ulHeight);
  // Copied as they are: no part of the editor's screen is kept for them.
  sc.exact = false;
  SDL_SetRenderDrawColor(ascreen, 0, 0, 0, 255);
  SDL_RenderClear(ascreen);
  DrawBackGrid(sc, false);
  DrawMapObjects(sc);
}

bool Fail(const char* what) {
  snprintf(sError, sizeof sError, "Could not draw the level's picture (%s): %s!", what, SDL_GetError());
  return false;
}

// Draws every tile into the picture through the target texture.
bool DrawTiles(int zoom, SDL_Surface* picture, SDL_Texture* tile) {
  if (SDL_SetRenderTarget(ascreen, tile) != 0) return Fail("SDL_SetRenderTarget");
  bool drawn = true;
  for (int y = 0; y < picture->h && drawn; y += kTile) {
    for (int x = 0; x < picture->w && drawn; x += kTile) {
      DrawTile(zoom, x, y);
      const SDL_Rect part = {0, 0, std::min(kTile, picture->w - x), std::min(kTile, picture->h - y)};
      Uint8* place = static_cast<Uint8*>(picture->pixels) + static_cast<size_t>(y) * picture->pitch + x * 3;
      if (SDL_RenderReadPixels(ascreen, &part, SDL_PIXELFORMAT_RGB24, place, picture->pitch) != 0) {
        drawn = Fail("SDL_RenderReadPixels");
      }
    }
  }
  SDL_SetRenderTarget(ascreen, nullptr);
  return drawn;
}

}  // namespace

SDL_Surface* DrawLevelPicture(int zoom) {
  const Level& level = ShownLevel();
  const int w = static_cast<int>(std::min<uint32_t>(level.ulWidth, kMaxLevelSide)) * kCellWidth * zoom;
  const int h = static_cast<int>(std::min<uint32_t>(level.ulHeight, kMaxLevelSide)) * kCellHeight * zoom;
  if (w == 0 || h == 0) {
    snprintf(sError, sizeof sError, "The level has no cells to draw!");
    return nullptr;
  }
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (picture == nullptr) {
    Fail("SDL_CreateRGBSurfaceWithFormat");
    return nullptr;
  }
  SDL_Texture* tile = SDL_CreateTexture(ascreen, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kTile, kTile);
  if (tile == nullptr) {
    Fail("SDL_CreateTexture");
    SDL_FreeSurface(picture);
    return nullptr;
  }
  bool drawn = false;
  {
    // Nothing hovered: the pointer far off the map; the torches still.
    const Held pointerX(&iXPos, -(1 << 24)), pointerY(&iYPos, -(1 << 24));
    const Held row(&iHoverRow, 0), column(&iHoverColumn, 0);
    const Held still(&iNoAnim, 1), frame(&iFlameFrame, 1);
    drawn = DrawTiles(zoom, picture, tile);
  }
  SDL_DestroyTexture(tile);
  if (drawn) return picture;
  SDL_FreeSurface(picture);
  return nullptr;
}

int SaveLevelPicture(int zoom, const char* path) {
  SDL_Surface* picture = DrawLevelPicture(zoom);
  if (picture == nullptr) return -1;
  char temporary[kTemporaryPathSize];
  int error = TemporaryPath(path, temporary, sizeof temporary) != 0 ? errno : 0;
  if (error == 0 && IMG_SavePNG(picture, temporary) != 0) {
    snprintf(sError, sizeof sError, "Could not write \"%s\": %s!", path, IMG_GetError());
    DropTemporary(path);
    SDL_FreeSurface(picture);
    return -1;
  }
  SDL_FreeSurface(picture);
  if (error == 0) error = CommitTemporary(path);
  if (error == 0) return 0;
  snprintf(sError, sizeof sError, "Could not write \"%s\": %s!", path, strerror(error));
  return -1;
}
