// The game's cell grid in map pixels, the remainders on it at which an
// object of a kind sits (its snap), and a rectangle of map pixels.
//
// Layer rule: as level/tables.h.
#pragma once

constexpr int kCellWidth = 16, kCellHeight = 24;  // a back cell in map pixels
// The remainders, modulo a cell's width and height, at which an object sits;
// kAsIs for an axis on which it sits wherever it was put.
constexpr int kAsIs = -1;
struct Snap {
  int x, y;
};
// A rectangle of map pixels, right and bottom edges excluded.
struct MapBox {
  int x1, y1, x2, y2;
};
