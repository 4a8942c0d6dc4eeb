// The object editor's sheet: the 19 object tiles in their boxes, each with
// a label, and beside them the value fields with their -10, -1, +1 and +10
// buttons where the editor hit-tests them. The editor draws the numbers into
// the fields itself; the sheet leaves them blank.
#include <cstdio>
#include <cstring>

#include "artgen.h"

namespace {

// Columns are 224 apart: the box takes the first 97 pixels, and the rest holds that tile's fields
// or its two lines of text.
constexpr int kColumnX[3] = {2, 226, 450};
// Rows are 97 apart, a box's height with both edges counted: row 1 covers y 2 to 98 and row 2
// starts at 99, so boxes touch without overlapping.
constexpr int kRowY[7] = {2, 99, 196, 293, 390, 487, 584};
// Each entry is its column's X plus 131, so a column that moves has to take its entry here along.
constexpr int kNumberX[3] = {133, 357, 581};
constexpr int kBox = 96;  // a box spans (X, Y) to (X + 96, Y + 96), both included

struct ObjectTile {
  int column, row;  // 1-based
  const char* picture;
  const char* label;
  const char* moves;  // for a tile without values: what choosing it moves
};

// Column 3 skips rows 4 and 5, because y 293 to 486 there holds the guard's fields A to F.
constexpr ObjectTile kTiles[19] = {
    {1, 1, "torch_sprite.png", "Torch", nullptr},
    {1, 2, "pillar_front.png", "Pillar", nullptr},
    {1, 3, "skeleton.png", "Skeleton", nullptr},
    {1, 4, "wall_top_left_slash.png", "Wall top /", nullptr},
    {1, 5, "wall_top_left_dot.png", "Wall top :", nullptr},
    {1, 6, "wall_bottom_left.png", "Wall bottom", nullptr},
    {1, 7, "floor_climbable.png", "Climbable", nullptr},
    {2, 1, "prince_r.png", "Prince", "prince's start"},
    {2, 2, "exit_trigger.png", "Exit trigger", "exit trigger"},
    {2, 3, "save_trigger.png", "Save trigger", "save trigger"},
    {2, 4, "entrance.png", "Entrance", "entrance"},
    {2, 5, "exit.png", "Exit", "exit picture"},
    {2, 6, "chomper.png", "Chomper", nullptr},
    {2, 7, "spikes_0.png", "Spikes", nullptr},
    {3, 1, "gate.png", "Gate", nullptr},
    {3, 2, "raise.png", "Raise button", nullptr},
    {3, 3, "guard_r.png", "Guard", nullptr},
    {3, 6, "potion_0.png", "Potion", nullptr},
    {3, 7, "loose_0.png", "Loose floor", nullptr},
};

struct ValueField {
  int column;  // 1-based, gives the number position
  int y;
  const char* label;
  bool label_left;  // beside the buttons instead of above the field
};

// A row's first field starts 28 below its box's top and a second one 73 below: row 2 starts at 99,
// which gives 127 and 172. The guard's A to F run from 318 in steps of 29 instead.
constexpr ValueField kFields[] = {
    {1, 30, "A", false},          {1, 75, "B", false},        {1, 127, "A", false},
    {1, 172, "B", false},         {1, 224, "A", false},       {1, 269, "B", false},
    {1, 321, "A", false},         {1, 366, "B", false},       {1, 418, "A", false},
    {1, 463, "B", false},         {1, 515, "A", false},       {1, 560, "B", false},
    {1, 612, "A", false},         {1, 657, "B", false},       {2, 515, "A", false},
    {2, 612, "right (0 or 1)", false}, {3, 30, "time open (x12)", false},
    {3, 127, "opens gate nr", false}, {3, 224, "direction (1 = right)", false},
    {3, 269, "hit points", false}, {3, 318, "A", true},       {3, 347, "B", true},
    {3, 376, "C", true},          {3, 405, "D", true},        {3, 434, "E", true},
    {3, 463, "F", true},          {3, 515, "type (0 to 3)", false},
    {3, 612, "right (0 or 1)", false},
};

// Keeps the left w columns at full height. It frees src, so the caller must go on with the
// returned canvas only.
SDL_Surface* Crop(SDL_Surface* src, int w) {
  SDL_Surface* c = NewCanvas(w, src->h, kClear);
  for (int y = 0; y < src->h; y++)
    for (int x = 0; x < w; x++) Put(c, x, y, Get(src, x, y));
  FreeCanvas(src);
  return c;
}

// For column 1, nx is 133: buttons at 105 and 120, the field from 134 to 188, buttons at 190 and
// 205. A label above is centred on the field at nx + 28; the guard's fields leave only 8 pixels
// between them, so their labels end left of the buttons.
void Field(SDL_Surface* s, const ValueField& f) {
  int nx = kNumberX[f.column - 1];
  StepButton(s, nx - 28, f.y, false, true);
  StepButton(s, nx - 13, f.y, false, false);
  Fill(s, nx + 1, f.y, 55, 21, pal::kParchment);
  Frame(s, nx + 1, f.y, 55, 21, 1, pal::kGoldDark);
  StepButton(s, nx + 57, f.y, true, false);
  StepButton(s, nx + 72, f.y, true, true);
  if (f.label_left)
    Text(s, nx - 32, f.y + 4, 10, pal::kParchment, f.label, 2);
  else
    Text(s, nx + 28, f.y - 14, 9, pal::kStoneLight, f.label, 1);
}

}  // namespace

void MakeObjectSheet() {
  SDL_Surface* s = NewCanvas(712, 682, pal::kNight);
  for (int y = 0; y < 682; y += 2)
    for (int x = (y / 2) % 2; x < 712; x += 2)
      if (Noise(x, y, 5) > 250) Plot(s, x, y, pal::kDeep);
  for (const ObjectTile& t : kTiles) {
    int x = kColumnX[t.column - 1], y = kRowY[t.row - 1];
    Bevel(s, x, y, kBox + 1, kBox + 1, pal::kPanel, true);
    // The dark window keeps a one-pixel margin round the 89 by 68 picture area and ends at y + 72,
    // above the label.
    Fill(s, x + 3, y + 3, kBox - 5, 70, pal::kDeep);
    // The canvas is drawn anew and belongs to this loop. The name must match an entry of kObjects
    // exactly, or the result is null.
    SDL_Surface* picture = ObjectPicture(t.picture);
    if (strcmp(t.picture, "torch_sprite.png") == 0) picture = Crop(picture, 34);  // its first frame
    BlitFit(s, picture, x + 4, y + 4, kBox - 7, 68);
    FreeCanvas(picture);
    Text(s, x + kBox / 2, y + 76, 11, pal::kParchment, t.label, 1);
    if (t.moves != nullptr) {
      Text(s, x + kBox + 10, y + 32, 10, pal::kStoneLight, "Moves the");
      Text(s, x + kBox + 10, y + 47, 10, pal::kStoneLight, t.moves);
    }
  }
  Text(s, 450 + 48, 297, 11, pal::kGold, "Guard values", 1);
  for (const ValueField& f : kFields) Field(s, f);
  SavePicture(s, "png/various/front.png");

  // As large as a box, with a clear middle so the tile stays visible under it. The bright line
  // goes on second, along the middle of the three-pixel gold rim.
  SDL_Surface* hover = NewCanvas(kBox + 1, kBox + 1, kClear);
  Frame(hover, 0, 0, kBox + 1, kBox + 1, 3, pal::kGold);
  Frame(hover, 1, 1, kBox - 1, kBox - 1, 1, pal::kFireHot);
  SavePicture(hover, "png/various/hover_front.png");
}
