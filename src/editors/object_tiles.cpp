// The object editor's tiles, in the order of their boxes: column 1 the
// decorations, column 2 the single positions and the chompers and spikes,
// column 3 the other lists, with no box in rows 4 and 5, where the guard's
// further values lie.
#include "editors/object_tiles.h"
#include "level/object_kinds.h"

const ObjectTile kObjectTileTable[kObjectTiles + 1] = {
    {},
    {kKindFront, 0, 1, 1},         {kKindFront, 1, 1, 2},       {kKindFront, 2, 1, 3},
    {kKindFront, 3, 1, 4},         {kKindFront, 4, 1, 5},       {kKindFront, 5, 1, 6},
    {kKindFront, 6, 1, 7},         {kKindPrince, 0, 2, 1},      {kKindExitTrigger, 0, 2, 2},
    {kKindSaveTrigger, 0, 2, 3},   {kKindEntranceImage, 0, 2, 4}, {kKindExitImage, 0, 2, 5},
    {kKindChomper, 0, 2, 6},       {kKindSpikes, 0, 2, 7},      {kKindGate, 0, 3, 1},
    {kKindRaise, 0, 3, 2},         {kKindGuard, 0, 3, 3},       {kKindPotion, 0, 3, 6},
    {kKindLoose, 0, 3, 7},
};

int arFront[kObjectTiles + 1][kMaxKindValues];

int TileAt(int column, int row) {
  for (int tile = 1; tile <= kObjectTiles; tile++) {
    if (kObjectTileTable[tile].column == column && kObjectTileTable[tile].row == row) return tile;
  }
  return 0;
}
