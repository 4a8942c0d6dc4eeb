// The pictures of the level's objects on the map (png/various) and of the
// decorations the game calls fronts (png/front).
//
// Each picture's size follows from where the map puts it: an object stored
// at (X, Y) is drawn with its top-left corner at (X + dx, Y + dy), and the
// object editor snaps each kind to its place in the 16 by 24 cell grid. With
// the floor starting at row 19 of a cell, that gives, for example, the prince
// 26 rows ending just above the floor, and a gate that starts at the top of
// the cell above and fills its column down to the floor.
#include <cstring>

#include "artgen.h"

namespace {

constexpr Rgba kSkin = Opaque(226, 178, 130);
constexpr Rgba kCloth = Opaque(240, 236, 222);
constexpr Rgba kSash = Opaque(60, 110, 210);
constexpr Rgba kArmour = Opaque(150, 60, 150);
constexpr Rgba kSteel = Opaque(200, 206, 220);
constexpr Rgba kBone = Opaque(226, 220, 196);
constexpr Rgba kWood = Opaque(120, 76, 40);

// One character is one pixel, and '.' has no entry in ink. The row and ink counts given to Grid
// are written by hand, so they must change together with the tables.
SDL_Surface* Prince() {
  static const char* const rows[] = {
      "...hhh....", "..hhhhh...", "..hsss....", "..ssess...", "...sss....", "....s.....",
      "..wwwww...", ".wwwwwws..", ".wwwwww.s.", ".swwwww.s.", ".s.www..s.", "...bbb....",
      "...bbb....", "..wwwww...", "..wwwww...", "..ww.ww...", "..ww.ww...", "..ww..ww..",
      "..ww..ww..", ".www..ww..", ".ww...ww..", ".ww....ww.", ".ww....ww.", ".ss....ss.",
      "sss....sss", "sss....sss",
  };
  static const Ink ink[] = {{'h', Opaque(50, 30, 20)}, {'s', kSkin},
                            {'e', pal::kInk},          {'w', kCloth},
                            {'b', kSash}};
  SDL_Surface* p = NewCanvas(10, 26, kClear);
  Grid(p, 0, 0, rows, 26, ink, 5, 1);
  return p;
}

// Only the guard facing right is stored as a grid. Ink letters are case-sensitive here: 'g' is the
// hilt and 'G' the blade.
SDL_Surface* Guard(bool right) {
  static const char* const rows[] = {
      "..........ttt.............", ".........ttttt............", ".........tsss.............",
      ".........sses.............", "..........sss.............", "...........s..............",
      "........aaaaaaa...........", ".......aaaaaaaaa..........", ".......aaaaaaaa.ss........",
      ".......aaaaaaaa..sgGGGGGGG", ".......aaaaaaaa...........", "........bbbbbb............",
      "........bbbbbb............", "........aaaaaa............", ".......aaaaaaaa...........",
      ".......aaa..aaa...........", ".......aaa..aaa...........", ".......aaa...aaa..........",
      ".......aaa...aaa..........", ".......aa.....aa..........", "......aaa.....aaa.........",
      "......aa.......aa.........", "......aa.......aa.........", "......kk.......kk.........",
      ".....kkk.......kkk........", ".....kkk.......kkk........", ".....kkkk......kkkk.......",
      ".....kkkk......kkkk.......",
  };
  static const Ink ink[] = {{'t', pal::kRed},  {'s', kSkin},  {'e', pal::kInk},
                            {'a', kArmour},    {'b', pal::kGold}, {'g', pal::kGoldDark},
                            {'G', kSteel},     {'k', Opaque(60, 40, 30)}};
  SDL_Surface* g = NewCanvas(26, 28, kClear);
  Grid(g, 0, 0, rows, 28, ink, 8, 1);
  if (!right) {
    // Mirrors by sending column x to 25 - x: the blade in columns 19 to 25 lands in 0 to 6. The
    // copy needs its own canvas, since swapping in place would overwrite pixels still to be read.
    SDL_Surface* m = NewCanvas(26, 28, kClear);
    for (int y = 0; y < 28; y++)
      for (int x = 0; x < 26; x++) Put(m, 25 - x, y, Get(g, x, y));
    FreeCanvas(g);
    return m;
  }
  return g;
}

// An arched doorway, 38 by 43, its sill at the bottom row.
SDL_Surface* Door(bool open) {
  // Both doors share the arch and the sill, and differ in the colour of the opening and what is
  // drawn inside it. Later shapes cover earlier ones, so the order matters.
  SDL_Surface* d = NewCanvas(38, 43, kClear);
  Fill(d, 2, 6, 34, 37, pal::kStoneLight);
  Disc(d, 19, 14, 15, pal::kStoneLight);
  Fill(d, 7, 16, 24, 27, open ? pal::kNight : Opaque(90, 56, 30));
  Disc(d, 19, 16, 11, open ? pal::kNight : Opaque(90, 56, 30));
  Fill(d, 0, 40, 38, 3, pal::kStone);
  if (open) {
    // Each step is 5 rows higher and 4 pixels narrower than the last, moving in 2 on both sides:
    // from 20 wide at row 35 to 8 wide at row 20.
    for (int s = 0; s < 4; s++) Fill(d, 9 + s * 2, 40 - (s + 1) * 5, 20 - s * 4, 2, pal::kStoneDark);
  } else {
    // Plank joints at x 11, 16, 21 and 26 stop at row 39, just above the sill. The knob sits on
    // the last joint and so is drawn after it.
    for (int x = 11; x < 30; x += 5) Fill(d, x, 8, 1, 32, Opaque(60, 36, 20));
    Disc(d, 26, 29, 1, pal::kGold);
  }
  Frame(d, 17, 1, 4, 4, 1, pal::kGold);
  return d;
}

SDL_Surface* Trigger(Rgba ring, bool save) {
  SDL_Surface* t = NewCanvas(19, 19, kClear);
  Disc(t, 9, 9, 9, Rgba{ring.r, ring.g, ring.b, 200});
  Disc(t, 9, 9, 6, Rgba{0, 0, 0, 0});
  // Gives the inside a faint tint, so the map shows through more than at the rim. The test is on
  // squared distance from the centre: (14, 9) gives 25 and is tinted, (15, 9) gives 36 and is not.
  for (int y = 0; y < 19; y++)
    for (int x = 0; x < 19; x++)
      if ((x - 9) * (x - 9) + (y - 9) * (y - 9) < 36) Put(t, x, y, Rgba{ring.r, ring.g, ring.b, 70});
  if (save) {
    Fill(t, 6, 5, 7, 8, pal::kWhite);
    Fill(t, 7, 5, 5, 3, pal::kBlue);
  } else {
    Triangle(t, 6, 5, 6, 13, 13, 9, pal::kWhite);
  }
  // Comes last so that the exact middle of the 19 by 19 picture stays marked over either symbol.
  Plot(t, 9, 9, pal::kInk);
  return t;
}

SDL_Surface* Chomper() {
  SDL_Surface* c = NewCanvas(16, 43, kClear);
  Fill(c, 1, 0, 14, 4, pal::kStoneDark);
  Fill(c, 1, 39, 14, 4, pal::kStoneDark);
  // Four pairs of teeth, at x 2, 5, 8 and 11. The upper ones reach down to row 17 and the lower
  // ones up to row 26, leaving a gap for the red strip.
  for (int x = 2; x < 14; x += 3) {
    Triangle(c, x, 4, x + 2, 4, x + 1, 17, kSteel);
    Triangle(c, x, 38, x + 2, 38, x + 1, 26, kSteel);
  }
  Fill(c, 0, 20, 16, 3, Rgba{200, 30, 30, 140});
  return c;
}

SDL_Surface* Spikes(bool right) {
  SDL_Surface* s = NewCanvas(18, 22, kClear);
  Fill(s, 1, 19, 16, 3, pal::kStoneDark);
  for (int k = 0; k < 4; k++) {
    int x = 2 + k * 4;
    // A smaller tip is a taller spike. Without right the tips are at rows 12, 10, 8, 6, rising to
    // the right; with it the order is reversed. The red pixel below marks the low end, so the two
    // pictures can be told apart.
    int tip = right ? 6 + k * 2 : 12 - k * 2;
    Triangle(s, x, 19, x + 2, 19, x + 1, tip, kSteel);
    Plot(s, x + 1, tip, pal::kWhite);
  }
  Plot(s, right ? 16 : 1, 18, pal::kRed);
  return s;
}

SDL_Surface* Gate() {
  SDL_Surface* g = NewCanvas(16, 43, kClear);
  Fill(g, 0, 0, 16, 4, pal::kStoneLight);
  Fill(g, 0, 3, 16, 1, pal::kStoneDark);
  for (int x = 2; x < 16; x += 4) Fill(g, x, 4, 2, 39, Opaque(90, 90, 110));
  // Crossbars at rows 10, 19, 28 and 37 pass over the uprights. The steel ends come after them, on
  // the uprights' last two rows.
  for (int y = 10; y < 43; y += 9) Fill(g, 1, y, 14, 1, Opaque(70, 70, 90));
  for (int x = 2; x < 16; x += 4) Fill(g, x, 41, 2, 2, kSteel);
  return g;
}

// The slab fills rows 10 to 14 and the raised plate rows 7 to 9; the rows above stay clear.
SDL_Surface* Raise() {
  SDL_Surface* r = NewCanvas(15, 15, kClear);
  Fill(r, 0, 10, 15, 5, pal::kStone);
  Fill(r, 0, 10, 15, 1, pal::kStoneLight);
  Fill(r, 2, 7, 11, 3, pal::kGold);
  Fill(r, 2, 7, 11, 1, pal::kFireHot);
  return r;
}

// With big set, liquid and height are not used and the picture is always 22 by 9.
SDL_Surface* Potion(Rgba liquid, int height, bool big) {
  if (big) {  // a sword lying on the floor
    SDL_Surface* s = NewCanvas(22, 9, kClear);
    Fill(s, 6, 5, 16, 2, kSteel);
    Fill(s, 6, 4, 15, 1, pal::kWhite);
    Fill(s, 4, 2, 2, 7, pal::kGold);
    Fill(s, 0, 4, 4, 3, kWood);
    return s;
  }
  // The liquid is inset one pixel into the glass: a height of 8 puts the body in rows 3 to 7 and
  // the liquid in rows 4 to 6. A height of 5 or less would leave no row for liquid.
  SDL_Surface* p = NewCanvas(7, height, kClear);
  Fill(p, 2, 0, 3, 1, kWood);
  Fill(p, 2, 1, 3, 2, Rgba{200, 220, 255, 150});
  Fill(p, 0, 3, 7, height - 3, Rgba{200, 220, 255, 150});
  Fill(p, 1, 4, 5, height - 5, liquid);
  Plot(p, 1, 4, pal::kWhite);
  return p;
}

SDL_Surface* Loose(bool right) {
  SDL_Surface* l = NewCanvas(18, 20, kClear);
  Fill(l, 1, 14, 16, 5, pal::kStone);
  Fill(l, 1, 14, 16, 1, pal::kStoneLight);
  Fill(l, 1, 18, 16, 1, pal::kStoneDark);
  // The crack's two strokes share a point, from (5, 14) through (6, 16) to (4, 18) in the left
  // version. The crumbs lie in row 19, just under the slab, and shift by 2 with it.
  int crack = right ? 12 : 5;
  Line(l, crack, 14, crack + 1, 16, pal::kInk);
  Line(l, crack + 1, 16, crack - 1, 18, pal::kInk);
  for (int k = 0; k < 3; k++) Plot(l, 3 + k * 5 + (right ? 2 : 0), 19, pal::kStoneLight);
  return l;
}

SDL_Surface* Delete() {
  SDL_Surface* d = NewCanvas(7, 7, kClear);
  // The two diagonals meet at (3, 3), so the white centre has to be set after the loop.
  for (int k = 0; k < 7; k++) {
    Put(d, k, k, pal::kRed);
    Put(d, 6 - k, k, pal::kRed);
  }
  Put(d, 3, 3, pal::kWhite);
  return d;
}

// The frame indexes both tables unchecked and must be 0 to 4. The outer tip leans twice as far as
// the inner one: frame 3 has its tips at cx + 4, 15 rows up, and at cx + 2, 10 rows up.
void Flame(SDL_Surface* s, int cx, int base, int frame) {
  static const int kLean[5] = {0, 1, -1, 2, -2};
  static const int kTall[5] = {18, 16, 19, 15, 17};
  int h = kTall[frame], lean = kLean[frame];
  Triangle(s, cx - 6, base, cx + 6, base, cx + lean * 2, base - h, pal::kFire);
  Triangle(s, cx - 3, base, cx + 3, base, cx + lean, base - h * 2 / 3, pal::kFireHot);
  Disc(s, cx, base - 1, 5, pal::kFire);
  Disc(s, cx, base, 3, pal::kFireHot);
}

SDL_Surface* Torches() {
  SDL_Surface* t = NewCanvas(34 * 5, 34, kClear);
  for (int f = 0; f < 5; f++) {
    // Frames are 34 wide, the width the object sheet crops to. With centres at 17, 51 and so on,
    // even the largest glow, radius 14, stays inside its own frame.
    int cx = f * 34 + 17;
    for (int r = 14; r > 4; r -= 3) Disc(t, cx, 22, r, Rgba{255, 150, 40, 14});
    Fill(t, cx - 5, 26, 11, 3, pal::kGoldDark);
    Fill(t, cx - 2, 29, 5, 5, kWood);
    Flame(t, cx, 25, f);
  }
  return t;
}

SDL_Surface* PillarFront() {
  SDL_Surface* p = NewCanvas(10, 46, kClear);
  Fill(p, 0, 0, 10, 4, pal::kStoneLight);
  Fill(p, 1, 4, 8, 38, pal::kStoneLight);
  Fill(p, 1, 4, 2, 38, Shade(pal::kStoneLight, 130));
  Fill(p, 7, 4, 2, 38, pal::kStone);
  Fill(p, 0, 42, 10, 4, pal::kStone);
  return p;
}

SDL_Surface* Skeleton() {
  // The five empty rows on top belong to the picture: they keep the bones at the bottom of its 14
  // rows.
  static const char* const rows[] = {
      "....................", "....................", "....................", "....................",
      "....................", "..bbb...............", ".bbbbb..............", ".bkbkb..............",
      ".bbbbb..b.b.b.......", "..bbb.bbbbbbbbbbb...", "..b.b..b.b.b.b..b...", "...........b....bb..",
      "..........bb.....bb.", "..........b........b",
  };
  static const Ink ink[] = {{'b', kBone}, {'k', pal::kInk}};
  SDL_Surface* s = NewCanvas(20, 14, kClear);
  Grid(s, 0, 0, rows, 14, ink, 2, 1);
  return s;
}

// An L along the left and top edges, with the rest clear. Its dark inner lines, column 5 and row
// 4, meet at the corner; the marks stay on the light stone outside them.
SDL_Surface* WallTop(bool dots) {
  SDL_Surface* w = NewCanvas(16, 24, kClear);
  Fill(w, 0, 0, 6, 24, pal::kStoneLight);
  Fill(w, 0, 0, 16, 5, pal::kStoneLight);
  Fill(w, 5, 5, 1, 19, pal::kStoneDark);
  Fill(w, 6, 4, 10, 1, pal::kStoneDark);
  if (dots) {
    for (int y = 8; y < 24; y += 5) Plot(w, 2, y, pal::kStoneDark);
    for (int x = 4; x < 16; x += 5) Plot(w, x, 2, pal::kStoneDark);
  } else {
    for (int y = 6; y < 24; y += 6) Line(w, 1, y + 3, 4, y, pal::kStoneDark);
    for (int x = 6; x < 16; x += 5) Line(w, x, 4, x + 3, 1, pal::kStoneDark);
  }
  return w;
}

// The L's foot starts at row 19, where a cell's floor starts, and the wall's dark edge stops just
// above it.
SDL_Surface* WallBottom() {
  SDL_Surface* w = NewCanvas(14, 24, kClear);
  Fill(w, 0, 0, 5, 24, pal::kStoneLight);
  Fill(w, 0, 19, 14, 5, pal::kStoneLight);
  Fill(w, 5, 0, 1, 19, pal::kStoneDark);
  Fill(w, 5, 19, 9, 1, Shade(pal::kStoneLight, 130));
  for (int y = 4; y < 19; y += 6) Fill(w, 1, y, 3, 1, pal::kStone);
  return w;
}

// The gold steps at the left end, 5 pixels wide and then 2, set this piece apart from plain floor.
SDL_Surface* FloorClimbable() {
  SDL_Surface* f = NewCanvas(16, 10, kClear);
  Fill(f, 0, 4, 16, 5, pal::kStone);
  Fill(f, 0, 4, 16, 1, pal::kStoneLight);
  Fill(f, 0, 3, 5, 1, pal::kGold);
  Fill(f, 0, 2, 2, 1, pal::kGold);
  Fill(f, 12, 9, 3, 1, pal::kStoneDark);
  return f;
}

// A plain function pointer: lambdas in the table may fix arguments but cannot capture anything.
// Each call returns a new canvas that the caller has to free or save.
struct ObjectFile {
  const char* folder;
  const char* file;
  SDL_Surface* (*draw)();
};

// File names must be unique across both folders, because ObjectPicture compares the name alone and
// takes the first match.
constexpr ObjectFile kObjects[] = {
    {"various", "entrance.png", [] { return Door(true); }},
    {"various", "exit.png", [] { return Door(false); }},
    {"various", "prince_r.png", Prince},
    {"various", "exit_trigger.png", [] { return Trigger(pal::kRed, false); }},
    {"various", "save_trigger.png", [] { return Trigger(pal::kBlue, true); }},
    {"various", "chomper.png", Chomper},
    {"various", "spikes_0.png", [] { return Spikes(false); }},
    {"various", "spikes_1.png", [] { return Spikes(true); }},
    {"various", "gate.png", Gate},
    {"various", "raise.png", Raise},
    {"various", "guard_r.png", [] { return Guard(true); }},
    {"various", "guard_l.png", [] { return Guard(false); }},
    {"various", "potion_0.png", [] { return Potion(pal::kRed, 8, false); }},
    {"various", "potion_1.png", [] { return Potion(pal::kGreen, 8, false); }},
    {"various", "potion_2.png", [] { return Potion(pal::kBlue, 7, false); }},
    {"various", "potion_3.png", [] { return Potion(pal::kGold, 9, true); }},
    {"various", "loose_0.png", [] { return Loose(false); }},
    {"various", "loose_1.png", [] { return Loose(true); }},
    {"various", "delete.png", Delete},
    {"front", "torch_sprite.png", Torches},
    {"front", "pillar_front.png", PillarFront},
    {"front", "skeleton.png", Skeleton},
    {"front", "wall_top_left_slash.png", [] { return WallTop(false); }},
    {"front", "wall_top_left_dot.png", [] { return WallTop(true); }},
    {"front", "floor_climbable.png", FloorClimbable},
    {"front", "wall_bottom_left.png", WallBottom},
};

}  // namespace

// Draws the picture instead of reading it from disk, so the object sheet does not depend on
// MakeObjects having run. An unknown name gives null.
SDL_Surface* ObjectPicture(const char* file) {
  for (const ObjectFile& o : kObjects)
    if (strcmp(o.file, file) == 0) return o.draw();
  return nullptr;
}

// SavePicture frees each canvas, so nothing is left to release here.
void MakeObjects() {
  for (const ObjectFile& o : kObjects) SavePicture(o.draw(), std::string("png/") + o.folder + "/" + o.file);
}
