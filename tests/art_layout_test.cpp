// The drawn screens line up with the editor's hit areas: the map shows
// through the interface frame, the tile sheet shows each back tile where the
// picker tests for it, the value buttons and text fields lie exactly where
// the editors expect clicks, and looks that must differ do.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "editors/editors.h"
#include "support/testenv.h"

namespace {

struct Pixel {
  Uint8 r, g, b, a;
  bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Pixel& o) const { return !(*this == o); }
};

// A picture of png/ as RGBA pixels; freed at the end of the test.
class Png {
 public:
  explicit Png(const std::string& path) {
    SDL_Surface* loaded = IMG_Load((SourceDir() + "/png/" + path).c_str());
    if (loaded != nullptr) {
      s_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Png() { SDL_FreeSurface(s_); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  bool ok() const { return s_ != nullptr; }
  int w() const { return s_->w; }
  int h() const { return s_->h; }
  Pixel at(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
    return Pixel{p[0], p[1], p[2], p[3]};
  }
  bool SameArea(int x, int y, const Png& other, int ox, int oy, int w, int h) const {
    for (int j = 0; j < h; j++)
      for (int i = 0; i < w; i++)
        if (at(x + i, y + j) != other.at(ox + i, oy + j)) return false;
    return true;
  }

 private:
  SDL_Surface* s_ = nullptr;
};

#define LOAD(var, path) \
  Png var(path);        \
  ASSERT_TRUE(var.ok()) << path

TEST(ArtLayout, InterfaceIsTransparentExactlyOverTheMap) {
  LOAD(frame, "various/interface.png");
  int wrong = 0;
  for (int y = 0; y < frame.h(); y++)
    for (int x = 0; x < frame.w(); x++) {
      bool map = x >= 4 && x <= 708 && y >= 29 && y <= 653;
      if (frame.at(x, y).a != (map ? 0 : 255)) wrong++;
    }
  EXPECT_EQ(wrong, 0);

  LOAD(faded, "various/faded.png");
  for (int y = 0; y < faded.h(); y += 31)
    for (int x = 0; x < faded.w(); x += 29) {
      ASSERT_GT(faded.at(x, y).a, 0) << x << "," << y;
      ASSERT_LT(faded.at(x, y).a, 255) << x << "," << y;
    }
}

// Tile number n sits at column c, row r; its hit box starts at
// (4 + 67(c - 1), 4 + 99(r - 1)) and the sheet shows there the back picture
// of the value that the picker writes for n, four times enlarged.
TEST(ArtLayout, TileSheetShowsEachBackTileAtItsHitBox) {
  LOAD(sheet, "various/back_tiles.png");
  for (int n = 1; n <= 60; n++) {
    int left = 4 + 67 * ((n - 1) % 10), top = 4 + 99 * ((n - 1) / 10);
    if (n == 21 || n == 31 || n == 41 || n == 51) {
      bool plain = true;
      for (int y = top; y <= top + 96; y++)
        for (int x = left; x <= left + 64; x++) plain = plain && sheet.at(x, y) == sheet.at(left, top);
      EXPECT_TRUE(plain) << "empty place " << n << " shows something";
      continue;
    }
    char file[32];
    snprintf(file, sizeof file, "back/%02X.png", TileNrToHex(static_cast<unsigned>(n)));
    LOAD(tile, file);
    int wrong = 0;
    for (int y = 0; y < 96; y++)
      for (int x = 0; x < 64; x++)
        if (sheet.at(left + x, top + y) != tile.at(x / 4, y / 4)) wrong++;
    EXPECT_EQ(wrong, 0) << "tile number " << n << " (" << file << ")";
  }
}

TEST(ArtLayout, BackTilesAreAllDifferent) {
  for (int a = 0; a < 56; a++) {
    char fa[32];
    snprintf(fa, sizeof fa, "back/%02X.png", a);
    LOAD(ta, fa);
    for (int b = a + 1; b < 56; b++) {
      char fb[32];
      snprintf(fb, sizeof fb, "back/%02X.png", b);
      LOAD(tb, fb);
      EXPECT_FALSE(ta.SameArea(0, 0, tb, 0, 0, 16, 24)) << fa << " and " << fb;
    }
  }
}

// A frame is see-through where it surrounds its tile or box, drawn around it.
TEST(ArtLayout, FramesLeaveTheirTileVisible) {
  struct Case {
    const char* path;
    int hole_w, hole_h;
  } const cases[] = {
      {"various/hover_back_l.png", 64, 96},
      {"various/hover_back_l_live.png", 64, 96},
      {"various/hover_front.png", 91, 91},
  };
  for (const Case& c : cases) {
    LOAD(f, c.path);
    int covered = 0;
    for (int y = 3; y < 3 + c.hole_h; y++)
      for (int x = 3; x < 3 + c.hole_w; x++)
        if (f.at(x, y).a != 0) covered++;
    EXPECT_EQ(covered, 0) << c.path;
    EXPECT_EQ(f.at(1, f.h() / 2).a, 255) << c.path << " has no left edge";
    EXPECT_EQ(f.at(f.w() / 2, f.h() - 2).a, 255) << c.path << " has no bottom edge";
  }
  LOAD(cursor, "various/hover_back_l.png");
  LOAD(live, "various/hover_back_l_live.png");
  EXPECT_NE(cursor.at(1, 1), live.at(1, 1));
  EXPECT_NE(cursor.at(1, 6), live.at(1, 6));
}

// The -10, -1, +1 and +10 buttons: each one drawn the same, and with edges
// exactly on its 14 by 21 hit area, in the object editor and the options.
void ExpectStepButtons(const Png& sheet, const Png& model, int model_x[4], int model_y, int nx, int y,
                       const char* where) {
  const int bx[4] = {nx - 28, nx - 13, nx + 57, nx + 72};
  for (int k = 0; k < 4; k++) {
    EXPECT_TRUE(sheet.SameArea(bx[k], y, model, model_x[k], model_y, 14, 21))
        << where << ": button " << k << " at (" << bx[k] << ", " << y << ")";
    EXPECT_NE(sheet.at(bx[k] - 1, y + 5), sheet.at(bx[k], y + 5)) << where << " left edge " << k;
    EXPECT_NE(sheet.at(bx[k] + 14, y + 5), sheet.at(bx[k] + 13, y + 5)) << where << " right edge " << k;
    EXPECT_NE(sheet.at(bx[k] + 5, y - 1), sheet.at(bx[k] + 5, y)) << where << " top edge " << k;
    EXPECT_NE(sheet.at(bx[k] + 5, y + 21), sheet.at(bx[k] + 5, y + 20)) << where << " bottom edge " << k;
  }
}

TEST(ArtLayout, StepButtonsLieOnTheirHitAreas) {
  LOAD(front, "various/front.png");
  LOAD(exe, "various/exe.png");
  int model_x[4] = {565, 580, 650, 665};  // the options screen's first row
  const int columns[] = {133, 133, 133, 133, 133, 133, 133, 133, 133, 133, 133, 133, 133, 133,
                         357, 357, 581, 581, 581, 581, 581, 581, 581, 581, 581, 581, 581, 581};
  const int rows[] = {30, 75, 127, 172, 224, 269, 321, 366, 418, 463, 515, 560, 612, 657,
                      515, 612, 30, 127, 224, 269, 318, 347, 376, 405, 434, 463, 515, 612};
  for (int v = 0; v < 28; v++) ExpectStepButtons(front, exe, model_x, 34, columns[v], rows[v], "object editor");
  for (int y : {34, 58, 82}) ExpectStepButtons(exe, exe, model_x, 34, 593, y, "options");
}

TEST(ArtLayout, TextLinesAreBlankWhereTheEditorWritesThem) {
  LOAD(text, "various/text.png");
  for (int k = 1; k <= 12; k++) {
    int not_white = 0;
    for (int y = 51 + 42 * k; y <= 81 + 42 * k; y++)
      for (int x = 51; x <= 451; x++)
        if (text.at(x, y) != Pixel{255, 255, 255, 255}) not_white++;
    EXPECT_EQ(not_white, 0) << "line " << k;
    EXPECT_NE(text.at(50, 51 + 42 * k), Pixel({255, 255, 255, 255})) << "line " << k << " is wider";
  }
}

// Panels hold their buttons and text lines: opaque under each of them.
TEST(ArtLayout, PopUpPanelsHoldTheirButtonsAndText) {
  struct Case {
    const char* path;
    int panel_x, panel_y;
    int n;
    SDL_Rect inside[3];  // No (Drop), Yes (Restore), the message; or OK and the six lines
  } const cases[] = {
      {"various/popup_yn.png", 160, 202, 3, {{177, 428, 86, 33}, {450, 428, 86, 33}, {190, 231, 300, 57}}},
      {"various/popup.png", 109, 118, 2, {{450, 430, 86, 33}, {190, 282, 400, 114}, {}}},
      {"various/popup_recovery.png", 116, 202, 3,
       {{149, 428, 86, 33}, {477, 428, 86, 33}, {140, 231, 420, 95}}},
  };
  for (const Case& c : cases) {
    LOAD(panel, c.path);
    for (int k = 0; k < c.n; k++) {
      const SDL_Rect& r = c.inside[k];
      int x = r.x - c.panel_x, y = r.y - c.panel_y;
      ASSERT_LE(x + r.w, panel.w()) << c.path;
      ASSERT_LE(y + r.h, panel.h()) << c.path;
      for (int j = y; j < y + r.h; j++)
        for (int i = x; i < x + r.w; i++) ASSERT_EQ(panel.at(i, j).a, 255) << c.path << " at " << i << "," << j;
    }
  }
}

TEST(ArtLayout, HelpLinkLiesOnItsLine) {
  LOAD(help, "various/help.png");
  int inside = 0, outside = 0;
  for (int y = 0; y < help.h(); y++)
    for (int x = 0; x < help.w(); x++) {
      Pixel p = help.at(x, y);
      if (p.b < p.r + 80) continue;  // only the link is drawn in this blue
      (x >= 90 && x <= 622 && y >= 567 && y <= 590 ? inside : outside)++;
    }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

TEST(ArtLayout, AnimationFramesAndButtonLooksDiffer) {
  struct Strip {
    const char* path;
    int frames, width;
  } const strips[] = {{"front/torch_sprite.png", 5, 34}, {"various/statusbar_sprite.png", 18, 20}};
  for (const Strip& s : strips) {
    LOAD(strip, s.path);
    for (int f = 1; f < s.frames; f++)
      EXPECT_FALSE(strip.SameArea((f - 1) * s.width, 0, strip, f * s.width, 0, s.width, strip.h()))
          << s.path << " frames " << f << " and " << f + 1;
  }
  struct Looks {
    const char* a;
    const char* b;
  } const pairs[] = {
      {"previous_off", "previous_on_0"}, {"previous_on_0", "previous_on_1"}, {"next_off", "next_on_0"},
      {"next_on_0", "next_on_1"},        {"save_off", "save_on_0"},         {"save_on_0", "save_on_1"},
      {"exe_on_0", "exe_on_1"},          {"text_on_0", "text_on_1"},        {"playtest_on_0", "playtest_on_1"},
      {"help_on_0", "help_on_1"},        {"quit_0", "quit_1"},              {"OK", "sel_OK"},
      {"Yes", "sel_Yes"},                {"No", "sel_No"},                  {"Save", "sel_Save"},
      {"close_0", "close_1"},            {"previous_on_0", "next_on_0"},    {"Yes", "No"},
      {"Restore", "sel_Restore"},        {"Drop", "sel_Drop"},              {"Later", "sel_Later"},
      {"Restore", "Drop"},               {"Drop", "Later"},
  };
  for (const char* folder : {"buttons/", "gamepad/"})
    for (const Looks& p : pairs) {
      LOAD(a, std::string(folder) + p.a + ".png");
      LOAD(b, std::string(folder) + p.b + ".png");
      EXPECT_FALSE(a.SameArea(0, 0, b, 0, 0, a.w(), a.h())) << folder << p.a << " looks like " << p.b;
    }
  for (const char* name : {"previous_on_0", "exe_on_0", "quit_0", "OK", "No", "close_0"}) {
    LOAD(mouse, std::string("buttons/") + name + ".png");
    LOAD(pad, std::string("gamepad/") + name + ".png");
    EXPECT_FALSE(mouse.SameArea(0, 0, pad, 0, 0, mouse.w(), mouse.h())) << name;
  }
}

}  // namespace

namespace {

// The boxes the editor writes text into: the level size's three outcome
// lines are white from y 229 to 284, and the prompt panels' heading bands
// hold no words of their own (each prompt draws its heading), only the panel's
// one colour.
TEST(ArtLayout, TextBoxesAreBlankWhereTheEditorWrites) {
  LOAD(size, "various/level_size.png");
  for (int y = 229; y < 285; y++) {
    for (int x = 23; x < 583; x++) ASSERT_EQ(size.at(x, y), Pixel({255, 255, 255, 255})) << x << "," << y;
  }
  struct Band {
    const char* path;
    int left, top, right, bottom;  // in the panel picture
  } const bands[] = {{"various/popup_yn.png", 12, 100, 380, 150}, {"various/popup_recovery.png", 12, 135, 468, 180}};
  for (const Band& band : bands) {
    LOAD(panel, band.path);
    const Pixel plain = panel.at(band.left, band.top);
    for (int y = band.top; y < band.bottom; y++) {
      for (int x = band.left; x < band.right; x++) ASSERT_EQ(panel.at(x, y), plain) << band.path << " " << x << "," << y;
    }
  }
}

}  // namespace
