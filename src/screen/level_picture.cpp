// The picture of a whole level: the map's own drawing (the back grid, then
// the objects with their labels) at a zoom, with nothing hovered and the
// torches at their first frame, for a modder to share or a script to make.
//
// A level of 255 by 255 cells is 4080 by 6120 pixels at zoom 1, more than a
// renderer's texture may be, so the map is drawn in tiles into one target
// texture, each tile read back into its place of the picture. The target is
// of the window's format and the map's copies are made as the map makes
// them, so that the picture has the pixels the editor shows. The picture
// has no alpha: 3 bytes a pixel, which the PNG writer takes as it is.
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "level/grid.h"
#include "level/objects_in_box.h"
#include "level/tables.h"
#include "media/media.h"
#include "package/package.h"
#include "screen/screen.h"
#include "session/open_levels.h"

namespace {

constexpr int kTile = 1024;  // pixels a side of the part of the picture one tile gives
// Map pixels drawn around that part, more than any object's picture is
// wide or high: a scaled copy that the target's edge clips is sampled a
// little differently from a whole one, so no copy that reaches into the
// part may be clipped.
constexpr int kMargin = 128;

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

int TargetSide(int zoom) { return kTile + 2 * kMargin * zoom; }

// Draws the map's tile whose part of the picture has its top-left corner at
// picture point (x, y) into the renderer's target, with the margin around it.
void DrawTile(int zoom, int x, int y) {
  MapView sc = {};
  sc.s = 1;
  sc.z = zoom;
  sc.w = sc.h = TargetSide(zoom);
  sc.mapX = kMargin * zoom - x;
  sc.mapY = kMargin * zoom - y;
  sc.columns = static_cast<int>(ShownLevel().ulWidth);
  sc.rows = static_cast<int>(ShownLevel().ulHeight);
  // Drawn at scale 1 without a clip, as the map is: opaque tiles are copied
  // as the map copies them.
  sc.exact = true;
  // Under the cells, what the map shows through their clear pixels: the
  // clearing picture, of one colour.
  const PictureCoverage& clearing = CoverageOf(imgblack);
  const SDL_Color under = clearing.known ? clearing.colour : SDL_Color{0, 0, 0, 255};
  SDL_SetRenderDrawColor(ascreen, under.r, under.g, under.b, 255);
  SDL_RenderClear(ascreen);
  DrawBackGrid(sc, GridOpaque());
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
      const SDL_Rect part = {kMargin * zoom, kMargin * zoom, std::min(kTile, picture->w - x),
                             std::min(kTile, picture->h - y)};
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
  // Of the window's format, so that every blend gives the pixels the map
  // shows; without a window, of the format the offscreen renderer draws in.
  const Uint32 format = window != nullptr ? SDL_GetWindowPixelFormat(window) : kOffscreenFormat;
  SDL_Texture* tile = SDL_CreateTexture(ascreen, format, SDL_TEXTUREACCESS_TARGET, TargetSide(zoom), TargetSide(zoom));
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
