// The fixed mapping between back values (the game's codes 0x00 to 0x37 held
// in the back grid) and tile numbers (places 1 to 60 on the tile sheet that
// the picker shows).
#include "editors/editors.h"
#include "editors/tiles.h"

#include "app/app.h"
#include "media/media.h"

namespace {

constexpr int kNoBack = -1;
constexpr int kFallbackTile = 20;
constexpr int kFallbackBack = 0x04;

// Back value of every sheet place, row by row; index 0 is unused.
constexpr int kTileBack[kSheetTiles + 1] = {
    kNoBack,
    0x21, 0x22, 0x0C, 0x01, 0x05, 0x37, 0x03, 0x0D, 0x1B, 0x02,
    0x2F, 0x30, 0x1A, 0x31, 0x13, 0x28, 0x11, 0x14, 0x12, 0x04,
    kNoBack, 0x1D, 0x1E, 0x1F, 0x08, 0x07, 0x09, 0x33, 0x2E, 0x0B,
    kNoBack, 0x24, 0x1C, 0x32, 0x20, 0x23, 0x00, 0x36, 0x2B, 0x19,
    kNoBack, 0x26, 0x0A, 0x18, 0x06, 0x25, 0x16, 0x2A, 0x15, 0x27,
    kNoBack, 0x34, 0x2C, 0x2D, 0x17, 0x0E, 0x29, 0x0F, 0x10, 0x35,
};

struct BackTiles {
  int tile[kBackPictures];
};

// The inverse, built from the table above so the two can never disagree.
constexpr BackTiles InvertTileBack() {
  BackTiles inverse{};
  for (int tile = 1; tile <= kSheetTiles; tile++) {
    if (kTileBack[tile] != kNoBack) inverse.tile[kTileBack[tile]] = tile;
  }
  return inverse;
}

constexpr BackTiles kBackTile = InvertTileBack();

constexpr bool EveryBackHasOneTile() {
  int seen[kBackPictures] = {};
  for (int tile = 1; tile <= kSheetTiles; tile++) {
    int back = kTileBack[tile];
    if (back == kNoBack) continue;
    if (back < 0 || back >= kBackPictures || seen[back]++ != 0) return false;
  }
  for (int count : seen) {
    if (count != 1) return false;
  }
  return true;
}
static_assert(EveryBackHasOneTile(), "the sheet must show each back value exactly once");

}  // namespace

bool TileIsEmpty(int tile) {
  return tile >= 1 && tile <= kSheetTiles && kTileBack[tile] == kNoBack;
}

int TileHexToNr(unsigned int back) {
  if (back >= static_cast<unsigned int>(kBackPictures)) {
    ConsoleWarn("Invalid back value: %02X!", back);
    return kFallbackTile;
  }
  return kBackTile.tile[back];
}

int TileNrToHex(unsigned int tile) {
  if (tile == 0 || tile > static_cast<unsigned int>(kSheetTiles) || kTileBack[tile] == kNoBack) {
    ConsoleWarn("Invalid tile number: %i!", static_cast<int>(tile));
    return kFallbackBack;
  }
  return kTileBack[tile];
}
