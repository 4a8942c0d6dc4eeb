// The mapping between back values and places on the tile sheet.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editors/editors.h"

// Walks the 56 back values from 0 to 0x37 to the tile sheet and back. The set catches two values
// sharing a place: 60 places less the four empty ones leave exactly 56.
TEST(TileMapping, BackValuesAndTilesAreInverse) {
  std::set<int> tiles;
  for (unsigned back = 0; back <= 0x37; back++) {
    int tile = TileHexToNr(back);
    ASSERT_GE(tile, 1) << back;
    ASSERT_LE(tile, 60) << back;
    // The empty places open the third to sixth rows of ten: 21, 31, 41 and 51. Places 1 and 11
    // also open rows but are valid, hence the bound of 20.
    EXPECT_FALSE((tile - 1) % 10 == 0 && tile > 20) << "empty place " << tile;
    EXPECT_EQ(TileNrToHex(static_cast<unsigned>(tile)), static_cast<int>(back));
    tiles.insert(tile);
  }
  EXPECT_EQ(tiles.size(), 56u);
}

TEST(TileMapping, SampleEntriesOfTheSheet) {
  // Corners of the sheet, the first place after each empty one and the two
  // places both fallbacks stand for.
  const struct {
    unsigned tile;
    int back;
  } cases[] = {{1, 0x21}, {10, 0x02}, {11, 0x2F}, {20, 0x04}, {22, 0x1D},
               {32, 0x24}, {37, 0x00}, {42, 0x26}, {52, 0x34}, {60, 0x35}};
  for (const auto& c : cases) {
    EXPECT_EQ(TileNrToHex(c.tile), c.back) << c.tile;
    EXPECT_EQ(TileHexToNr(static_cast<unsigned>(c.back)), static_cast<int>(c.tile)) << c.tile;
  }
}

TEST(TileMapping, InvalidTileNumbersWarnAndFallBack) {
  for (unsigned tile : {0u, 21u, 31u, 41u, 51u, 61u, 1000u}) {
    testing::internal::CaptureStdout();
    // 0x04 is also the proper answer for tile 20, so only the warning marks a fallback.
    EXPECT_EQ(TileNrToHex(tile), 0x04) << tile;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "[ WARN ] Invalid tile number: " + std::to_string(tile) + "!\n");
  }
}

TEST(TileMapping, InvalidBackValuesWarnAndFallBack) {
  const struct {
    unsigned back;
    // The warning prints the value in upper-case hex without a prefix. 0x100 must not be cut to a
    // byte, which would make it the valid 0x00.
    const char* shown;
  } cases[] = {{0x38, "38"}, {0xFF, "FF"}, {0x100, "100"}};
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(TileHexToNr(c.back), 20) << c.back;
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("[ WARN ] Invalid back value: ") + c.shown + "!\n");
  }
}

TEST(TileMapping, ValidLookupsAreSilent) {
  testing::internal::CaptureStdout();
  TileHexToNr(0x37);
  TileNrToHex(59);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
