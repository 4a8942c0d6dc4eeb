// The object editor's tiles: 1 to 7 the kinds of decoration, 8 to 12 the
// single positions (prince, triggers, pictures), 13 to 19 the object lists.
// Each tile holds only what the editor adds to the kind's row of the level's
// kind table (level/object_kinds.h): which kind (and decoration) it places
// and where its box lies; the values it sets, their ranges and opening
// values are the kind's.
//
// Layer rule: as editors/editors.h (above dialogs/, below main_screen/).
#pragma once

#include "level/object_kinds.h"

constexpr int kObjectTiles = 19;
constexpr int kTileColumns = 3, kTileRows = 7;

struct ObjectTile {
  int kind;
  int front;        // a decoration's kind code less kFirstFrontCode; 0 otherwise
  int column, row;  // its box, 1-based
};
// Indexed by tile; entry 0 is no tile.
extern const ObjectTile kObjectTileTable[kObjectTiles + 1];

// The editor's values: arFront[tile][n] is value n of the tile, as the
// kind's row lists its values; they stay as the user left them from one
// visit to the next.
extern int arFront[kObjectTiles + 1][kMaxKindValues];

// The tile whose box lies at column and row of the editor, 0 for none.
int TileAt(int column, int row);
