// Geometry of the back-tile sheet shared by the tile mapping and the picker:
// 60 places in 10 columns and 6 rows, of which four hold no tile.
//
// Layer rule: as editors/editors.h (above dialogs/, below main_screen/).
#pragma once

constexpr int kSheetColumns = 10;
constexpr int kSheetRows = 6;
constexpr int kSheetTiles = kSheetColumns * kSheetRows;

// True for the places of the sheet that no back value maps to (21, 31, 41, 51).
bool TileIsEmpty(int tile);
