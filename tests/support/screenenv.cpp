// Real SDL screens for the tests (see screenenv.h).
#include "support/screenenv.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/app.h"
#include "level/writer.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// Opens the editor's window, fonts and cursors for tests, fills its picture globals with real or
// one-colour textures, and reads back what was drawn. The window, renderer, pictures and iScale
// are globals shared by the whole test program, so opening again keeps what is there until
// CloseTestScreen. The drawing and reading helpers need an open renderer. The last helpers report
// the bar's text and check undo and redo by pushing keys through the main loop.
bool picturesLoaded = false;
// Keyed by address, so an entry must go when its texture is destroyed: a later texture may get the
// same address and would inherit the old colour.
std::map<SDL_Texture*, uint32_t> plainColours;

// Runs a loading step in the working folder if it has the folder, else in the
// repository folder.
template <typename Step>
void InAssetFolder(const char* folder, Step step) {
  // The step reads relative paths, so the fallback changes the current folder for its duration and
  // then restores it.
  if (fs::exists(folder)) {
    step();
    return;
  }
  const fs::path previous = fs::current_path();
  fs::current_path(SourceDir());
  step();
  fs::current_path(previous);
}

struct PlainSize {
  const char* file;
  int w, h;
};
// Pictures whose size differs from the defaults in MakePlainPictures; a file not listed here gets
// 26x26 without a folder and 20x20 with one.
constexpr PlainSize kPlainSizes[] = {
    {"black.png", 712, 682},        {"interface.png", 712, 682},
    {"loading.png", 712, 682},      {"faded.png", 712, 682},
    {"exe.png", 712, 682},          {"text.png", 712, 682},
    {"help.png", 712, 682},         {"back_tiles.png", 712, 682},
    {"level_size.png", 712, 682},
    {"front.png", 712, 682},        {"popup.png", 400, 300},
    {"popup_yn.png", 400, 200},     {"emulator.png", 704, 624},
    {"hover_back_s.png", 16, 24},   {"torch_sprite.png", 170, 40},
    {"statusbar_sprite.png", 360, 20},
    {"entrance.png", 38, 40},       {"exit.png", 38, 40},
    {"prince_r.png", 20, 28},       {"chomper.png", 18, 48},
    {"gate.png", 12, 48},           {"guard_r.png", 26, 28},
    {"guard_l.png", 26, 28},        {"delete.png", 7, 7},
};

SDL_Texture* PlainTexture(int w, int h, uint32_t colour, bool frame) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, 0xFF000000u | colour);
  if (frame) {
    // Columns 4 to 708 and rows 29 to 653: 4 + 705 - 1 = 708 and 29 + 625 - 1 = 653.
    SDL_Rect map = {4, 29, 705, 625};  // the map area, both edges included
    SDL_FillRect(surface, &map, 0x00000000u);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(ascreen, surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(surface);
  plainColours[texture] = colour;
  return texture;
}

// Distinct, easily told apart colours: never black, white or grey.
uint32_t ColourFor(int index) {
  // Red stays within 40 to 239, green within 30 to 239 and blue within 20 to 239, which rules out
  // black and white. Index 1 gives 107, 161 and 49, that is 0x6BA131.
  const uint32_t r = 40 + (index * 67) % 200, g = 30 + (index * 131) % 210,
                 b = 20 + (index * 29) % 220;
  return (r << 16) | (g << 8) | b;
}

void DestroyPicture(SDL_Texture** slot) {
  if (*slot != nullptr) SDL_DestroyTexture(*slot);
  // Also runs for an empty slot, where there is no entry to erase and nothing happens.
  plainColours.erase(*slot);
  *slot = nullptr;
}

// The window at windowScale, the fonts and cursors at the current iScale.
void OpenScreen(int windowScale) {
  // An open window stays at its size even when another scale is asked for; CloseTestScreen must
  // come first to change it.
  if (window != nullptr) return;
  const int scale = iScale;
  iScale = windowScale;
  InitVideo();
  iScale = scale;
  InAssetFolder("ttf", [] { InitFonts(); });
  InitCursors();
}

}  // namespace

void OpenTestScreen(bool pictures) {
  OpenScreen(iScale);
  // Plain pictures set this flag too, so asking for the real ones after them loads nothing until
  // the screen has been closed.
  if (pictures && !picturesLoaded) {
    InAssetFolder("png", [] { LoadPictures(); });
    picturesLoaded = true;
  }
}

void CloseTestScreen() {
  CloseFonts();
  ClearTextCache();
  // Textures go before their renderer, because SDL_DestroyRenderer frees the ones it still owns
  // and the slots would then hold dangling pointers.
  for (const PictureFile& picture : kPictureTable) DestroyPicture(picture.slot);
  for (SDL_Texture*& back : imgback) DestroyPicture(&back);
  DestroyPicture(&imgloading);
  picturesLoaded = false;
  if (ascreen != nullptr) SDL_DestroyRenderer(ascreen);
  if (window != nullptr) SDL_DestroyWindow(window);
  // OpenScreen takes a non-null window as already open, so the pointers must be cleared for a
  // reopening to work.
  ascreen = nullptr;
  window = nullptr;
}

void OpenTestScreenForBothScales() {
  iScale = 1;
  OpenScreen(2);
  if (!picturesLoaded) MakePlainPictures();
}

void OpenPlainTestScreen() {
  iScale = 1;
  OpenTestScreen(false);
  // Replaces whatever pictures are loaded, unlike OpenTestScreenForBothScales, which keeps them.
  MakePlainPictures();
}

void MakePlainPictures() {
  int index = 1;
  for (SDL_Texture*& back : imgback) {
    DestroyPicture(&back);
    back = PlainTexture(16, 24, ColourFor(index++), false);
  }
  DestroyPicture(&imgloading);
  imgloading = PlainTexture(712, 682, ColourFor(index++), false);
  for (const PictureFile& picture : kPictureTable) {
    int w = 20, h = 20;
    if (picture.folder == nullptr) w = h = 26;
    for (const PlainSize& size : kPlainSizes) {
      if (strcmp(size.file, picture.file) == 0) {
        w = size.w;
        h = size.h;
      }
    }
    DestroyPicture(picture.slot);
    // The black picture uses up no index, so the colours of the others follow only from their
    // place in the table.
    const bool black = strcmp(picture.file, "black.png") == 0;
    *picture.slot = PlainTexture(w, h, black ? 0 : ColourFor(index++),
                                 strcmp(picture.file, "interface.png") == 0);
  }
  picturesLoaded = true;
}

uint32_t PlainColour(SDL_Texture* texture) {
  // Black is recorded as 0, so the result does not tell a black texture from an unknown one.
  auto found = plainColours.find(texture);
  return found == plainColours.end() ? 0 : found->second;
}

SDL_Texture* SolidTexture(int w, int h, uint32_t colour) {
  return PlainTexture(w, h, colour, false);
}

void SetPicture(SDL_Texture** slot, SDL_Texture* texture) {
  DestroyPicture(slot);
  *slot = texture;
}

void ClearScreen(uint32_t colour) {
  SDL_SetRenderDrawColor(ascreen, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF, 255);
  SDL_RenderClear(ascreen);
}

std::vector<uint32_t> ReadScreen() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(ascreen, &w, &h);
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  SDL_RenderReadPixels(ascreen, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), w * 4);
  // The format has 32 bits a pixel with an unused top byte, which is cleared so that pixels
  // compare equal to plain 0xRRGGBB values.
  for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
  return pixels;
}

uint32_t PixelAt(int x, int y) {
  SDL_Rect one = {x, y, 1, 1};
  uint32_t pixel = 0;
  SDL_RenderReadPixels(ascreen, &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
  return pixel & 0xFFFFFF;
}

Frame ReadFrame() {
  Frame frame;
  SDL_GetRendererOutputSize(ascreen, &frame.width, &frame.height);
  frame.pixels = ReadScreen();
  return frame;
}

std::string BottomBarNow() {
  MapView view{};
  view.s = iScale;
  view.z = iZoom;
  view.mapX = MapStartX();
  view.mapY = MapStartY();
  char text[kMessageSize + 1];
  BottomBarText(view, text, sizeof text);
  return text;
}

std::string StatusNow() { return StatusText() != nullptr ? StatusText() : ""; }

void ExpectExactUndoRedo(const char* name, const std::vector<unsigned char>& before) {
  // Taken before any key is pushed, so it holds the edited level that the redo must bring back.
  const std::vector<unsigned char> after = LevelFileImage(ShownLevel());
  ASSERT_NE(UndoName(ShownOpen()), nullptr);
  EXPECT_STREQ(UndoName(ShownOpen()), name);
  PushKey(SDLK_z, KMOD_LCTRL);
  MainPass();
  EXPECT_EQ(LevelFileImage(ShownLevel()), before);
  PushKey(SDLK_y, KMOD_LCTRL);
  MainPass();
  EXPECT_EQ(LevelFileImage(ShownLevel()), after);
}
