// The main screen as drawn on the software renderer, read back pixel by
// pixel: cells and objects at their anchors, the hovered cell, labels, the
// unknown cell, the button states, the pointer coordinates, the warnings, and
// that skipping what lies off the screen changes no pixel.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "app/app.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"
#include "support/screenenv.h"

namespace {

// A texture of w by h pixels whose ARGB colour at (x, y) is colour(x, y).
template <typename Colour>
SDL_Texture* PaintedTexture(int w, int h, Colour colour) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; y++) {
    auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                             y * surface->pitch);
    for (int x = 0; x < w; x++) line[x] = colour(x, y);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(ascreen, surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(surface);
  return texture;
}

// A 712 by 682 frame, clear over the map area except: for spot > 0 one
// opaque pixel in layout column spot of the map area, for spot < -1 one in
// row -spot, and for spot -1 an opaque square in the middle.
SDL_Texture* FrameTexture(int spot) {
  return PaintedTexture(712, 682, [spot](int x, int y) {
    const bool map = x >= 4 && x <= 708 && y >= 29 && y <= 653;
    if (!map) return 0xFF807060u;
    if (spot > 0 && x == spot && y == 300) return 0xFF807060u;
    if (spot < -1 && y == -spot && x == 300) return 0xFF807060u;
    if (spot == -1 && x >= 300 && x < 340 && y >= 300 && y < 340) return 0xFF807060u;
    return 0x00000000u;
  });
}

class MainScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenPlainTestScreen();
    iNoAnim = 1;
    iFlameFrame = 1;
    EmptyLevel(40, 20);
  }

  // A level of back value 0 with no objects; the prince at (100, 80) gives the
  // map origin (4, 29) at zoom 2; the pointer is nowhere.
  static void EmptyLevel(uint32_t width, uint32_t height) {
    iCurLevel = 3;
    ShownLevel().ulWidth = width;
    ShownLevel().ulHeight = height;
    for (uint32_t r = 0; r <= height; r++)
      for (uint32_t c = 0; c <= width; c++) ShownLevel().ulBack[r][c] = 0;
    ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions =
        ShownLevel().ulNrLoose = 0;
    ShownLevel().ulFrontTypes = 0;
    ShownLevel().ulPrinceX = 100;
    ShownLevel().ulPrinceY = 80;
    // Entrance, exit and triggers far off the screen, out of the way.
    ShownLevel().ulEntranceImageX = ShownLevel().ulExitImageX = ShownLevel().ulExitTriggerX = ShownLevel().ulSaveTriggerX = 3000;
    ShownLevel().ulEntranceImageY = ShownLevel().ulExitImageY = ShownLevel().ulExitTriggerY = ShownLevel().ulSaveTriggerY = 3000;
    iZoom = 2;
    iXPosDragOffset = iYPosDragOffset = 0;
    iXPos = iYPos = -100000;
    DropDeleteMark();
    iDownAt = 0;
    ShownOpen().iChanged = 0;
    iEmulator = 0;
    iDrawAll = 0;
  }

  // Where map point (x, y) lands at zoom 2 with the origin (4, 29).
  static int ScreenX(int x) { return 4 + x * 2; }
  static int ScreenY(int y) { return 29 + y * 2; }

  // True when the screen at (x, y) shows exactly the line of text rendered
  // independently with font size `size` on a white background.
  static bool ShowsText(int x, int y, int size, const char* text) {
    SDL_Surface* rendered = TTF_RenderText_Shaded(font[size], text, color_bl, color_wh);
    if (rendered == nullptr) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(rendered);
    const std::vector<uint32_t> screen = ReadScreen();
    bool same = true;
    if (x < 0 || y < 0 || x + rgb->w > kLayoutWidth || y + rgb->h > kLayoutHeight) same = false;
    for (int row = 0; row < rgb->h && same; row++) {
      const auto* line = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(rgb->pixels) + row * rgb->pitch);
      for (int col = 0; col < rgb->w && same; col++) {
        same = (line[col] & 0xFFFFFF) == screen[(y + row) * kLayoutWidth + x + col];
      }
    }
    SDL_FreeSurface(rgb);
    return same;
  }
};

TEST_F(MainScreen, BackTilesLandOnTheirCells) {
  ShownLevel().ulBack[2][3] = 5;
  ShownLevel().ulBack[20][40] = 0x37;
  ShowScreen();
  // Cell (2, 3) covers 32 by 48 pixels from (4 + 2 * 32, 29 + 48).
  EXPECT_EQ(PixelAt(68, 77), PlainColour(imgback[5]));
  EXPECT_EQ(PixelAt(68 + 31, 77 + 47), PlainColour(imgback[5]));
  EXPECT_EQ(PixelAt(68 + 32, 77), PlainColour(imgback[0]));
  EXPECT_EQ(PixelAt(67, 77), PlainColour(imgback[0]));
  EXPECT_EQ(PixelAt(68, 77 + 48), PlainColour(imgback[0]));
  // The last cell of a level taller than the map area lies under the frame.
  ShownLevel().ulHeight = 10;
  ShowScreen();
  EXPECT_EQ(MapStartY(), 653 - 480);
  EXPECT_EQ(PixelAt(4, 653 - 480), PlainColour(imgback[0]));
  EXPECT_EQ(PixelAt(4, 653 - 481), 0u) << "above a low level the screen stays black";
}

TEST_F(MainScreen, EveryObjectAtItsAnchor) {
  struct Case {
    const char* what;
    void (*place)();  // puts one object at map point (300, 200)
    SDL_Texture** picture;
    int dx, dy;
  };
  static const Case kCases[] = {
      {"entrance", [] { ShownLevel().ulEntranceImageX = 300, ShownLevel().ulEntranceImageY = 200; }, &imgentrance, -19, -33},
      {"exit", [] { ShownLevel().ulExitImageX = 300, ShownLevel().ulExitImageY = 200; }, &imgexit, -19, -33},
      {"exit trigger", [] { ShownLevel().ulExitTriggerX = 300, ShownLevel().ulExitTriggerY = 200; }, &imgexittrigger, -9, -9},
      {"save trigger", [] { ShownLevel().ulSaveTriggerX = 300, ShownLevel().ulSaveTriggerY = 200; }, &imgsavetrigger, -9, -9},
      {"chomper", [] { ShownLevel().ulNrChompers = 1, ShownLevel().ulChomperX[1] = 300, ShownLevel().ulChomperY[1] = 200; }, &imgchomper, -8, -46},
      {"spikes 0", [] { ShownLevel().ulNrSpikes = 1, ShownLevel().ulSpikeX[1] = 300, ShownLevel().ulSpikeY[1] = 200, ShownLevel().ulSpikeRight[1] = 0; }, &imgspikes0, -10, -24},
      {"spikes 1", [] { ShownLevel().ulNrSpikes = 1, ShownLevel().ulSpikeX[1] = 300, ShownLevel().ulSpikeY[1] = 200, ShownLevel().ulSpikeRight[1] = 1; }, &imgspikes1, -10, -24},
      {"gate", [] { ShownLevel().ulNrGates = 1, ShownLevel().ulGateX[1] = 300, ShownLevel().ulGateY[1] = 200; }, &imggate, -6, -46},
      {"raise", [] { ShownLevel().ulNrRaise = 1, ShownLevel().ulRaiseX[1] = 300, ShownLevel().ulRaiseY[1] = 200, ShownLevel().ulRaiseGate[1] = 0; }, &imgraise, -14, -15},
      {"guard left", [] { ShownLevel().ulNrGuards = 1, ShownLevel().ulGuardX[1] = 300, ShownLevel().ulGuardY[1] = 200, ShownLevel().ulGuardDir[1] = 0; }, &imgguardl, -13, -27},
      {"guard right", [] { ShownLevel().ulNrGuards = 1, ShownLevel().ulGuardX[1] = 300, ShownLevel().ulGuardY[1] = 200, ShownLevel().ulGuardDir[1] = 1; }, &imgguardr, -13, -27},
      {"potion 0", [] { ShownLevel().ulNrPotions = 1, ShownLevel().ulPotionX[1] = 300, ShownLevel().ulPotionY[1] = 200, ShownLevel().ulPotionType[1] = 0; }, &imgpotion0, -4, -7},
      {"potion 1", [] { ShownLevel().ulNrPotions = 1, ShownLevel().ulPotionX[1] = 300, ShownLevel().ulPotionY[1] = 200, ShownLevel().ulPotionType[1] = 1; }, &imgpotion1, -3, -7},
      {"potion 2", [] { ShownLevel().ulNrPotions = 1, ShownLevel().ulPotionX[1] = 300, ShownLevel().ulPotionY[1] = 200, ShownLevel().ulPotionType[1] = 2; }, &imgpotion2, -3, -6},
      {"potion 3", [] { ShownLevel().ulNrPotions = 1, ShownLevel().ulPotionX[1] = 300, ShownLevel().ulPotionY[1] = 200, ShownLevel().ulPotionType[1] = 3; }, &imgpotion3, -11, -12},
      {"loose 0", [] { ShownLevel().ulNrLoose = 1, ShownLevel().ulLooseX[1] = 300, ShownLevel().ulLooseY[1] = 200, ShownLevel().ulLooseRight[1] = 0; }, &imgloose0, -13, -20},
      {"loose 1", [] { ShownLevel().ulNrLoose = 1, ShownLevel().ulLooseX[1] = 300, ShownLevel().ulLooseY[1] = 200, ShownLevel().ulLooseRight[1] = 1; }, &imgloose1, -15, -20},
      {"torch", [] { ShownLevel().ulNrFront = 1, ShownLevel().ulFrontX[1] = 300, ShownLevel().ulFrontY[1] = 200, ShownLevel().ulFrontTypes = 1, ShownLevel().ulFrontType[1] = 0, ShownLevel().ulFrontTypeNr[1] = '0'; }, &imgtorchsprite, -17, -28},
      {"pillar", [] { ShownLevel().ulNrFront = 1, ShownLevel().ulFrontX[1] = 300, ShownLevel().ulFrontY[1] = 200, ShownLevel().ulFrontTypes = 2, ShownLevel().ulFrontType[1] = 1, ShownLevel().ulFrontTypeNr[2] = '1'; }, &imgpillarfront, -1, -45},
      {"skeleton", [] { ShownLevel().ulNrFront = 1, ShownLevel().ulFrontX[1] = 300, ShownLevel().ulFrontY[1] = 200, ShownLevel().ulFrontTypes = 1, ShownLevel().ulFrontType[1] = 0, ShownLevel().ulFrontTypeNr[1] = '2'; }, &imgskeleton, -9, -8},
      {"wall slash", [] { ShownLevel().ulNrFront = 1, ShownLevel().ulFrontX[1] = 300, ShownLevel().ulFrontY[1] = 200, ShownLevel().ulFrontTypes = 1, ShownLevel().ulFrontType[1] = 0, ShownLevel().ulFrontTypeNr[1] = '3'; }, &imgwalltopleftslash, -9, -24},
      {"wall dot", [] { ShownLevel().ulNrFront = 1, ShownLevel().ulFrontX[1] = 300, ShownLevel().ulFrontY[1] = 200, ShownLevel().ulFrontTypes = 1, ShownLevel().ulFrontType[1] = 0, ShownLevel().ulFrontTypeNr[1] = '4'; }, &imgwalltopleftdot, -9, -24},
      {"wall bottom", [] { ShownLevel().ulNrFront = 1, ShownLevel().ulFrontX[1] = 300, ShownLevel().ulFrontY[1] = 200, ShownLevel().ulFrontTypes = 1, ShownLevel().ulFrontType[1] = 0, ShownLevel().ulFrontTypeNr[1] = '5'; }, &imgwallbottomleft, -9, -24},
      {"climbable", [] { ShownLevel().ulNrFront = 1, ShownLevel().ulFrontX[1] = 300, ShownLevel().ulFrontY[1] = 200, ShownLevel().ulFrontTypes = 1, ShownLevel().ulFrontType[1] = 0, ShownLevel().ulFrontTypeNr[1] = '6'; }, &imgfloorclimbable, -3, -12},
      {"delete mark", [] { deleteMark.x = 300, deleteMark.y = 200; }, &imgdelete, -3, -3},
  };
  for (const Case& c : kCases) {
    EmptyLevel(40, 20);
    c.place();
    ShowScreen();
    const int x = ScreenX(300 + c.dx), y = ScreenY(200 + c.dy);
    const uint32_t colour = PlainColour(*c.picture);
    EXPECT_EQ(PixelAt(x, y), colour) << c.what;
    EXPECT_NE(PixelAt(x - 1, y), colour) << c.what;
    EXPECT_NE(PixelAt(x, y - 1), colour) << c.what;
  }
  // The prince: (-3, -26) from (100, 80), and the picture is scaled by the zoom.
  EmptyLevel(40, 20);
  ShowScreen();
  EXPECT_EQ(PixelAt(ScreenX(97), ScreenY(54)), PlainColour(imgprincer));
  EXPECT_EQ(PixelAt(ScreenX(97) + 39, ScreenY(54) + 55), PlainColour(imgprincer));
  EXPECT_NE(PixelAt(ScreenX(97) + 40, ScreenY(54)), PlainColour(imgprincer));
}

TEST_F(MainScreen, LaterObjectsLieOverEarlierOnes) {
  ShownLevel().ulNrChompers = 1, ShownLevel().ulChomperX[1] = 300, ShownLevel().ulChomperY[1] = 200;
  ShownLevel().ulNrGuards = 1, ShownLevel().ulGuardX[1] = 300, ShownLevel().ulGuardY[1] = 200, ShownLevel().ulGuardDir[1] = 1;
  ShowScreen();
  // Chomper corner (292, 154), guard corner (287, 173): the guard covers the chomper there.
  EXPECT_EQ(PixelAt(ScreenX(292), ScreenY(180)), PlainColour(imgguardr));
  EXPECT_EQ(PixelAt(ScreenX(292), ScreenY(160)), PlainColour(imgchomper));
}

TEST_F(MainScreen, HoveredCellIsHighlightedAlsoUnderTheFrame) {
  iXPos = 68 + 5;
  iYPos = 77 + 5;
  ShowScreen();
  EXPECT_EQ(iHoverRow, 2);
  EXPECT_EQ(iHoverColumn, 3);
  EXPECT_EQ(PixelAt(68, 77), PlainColour(imghoverbacks));
  EXPECT_EQ(PixelAt(68 + 32, 77), PlainColour(imgback[0]));

  // Right and bottom edges of a cell belong to the next cell.
  iXPos = 68 + 32;
  iYPos = 77 + 48;
  ShowScreen();
  EXPECT_EQ(iHoverRow, 3);
  EXPECT_EQ(iHoverColumn, 4);

  // A map scrolled up: row 6 lies under the top frame at y = 10.
  ShownLevel().ulPrinceY = 300;
  iXPos = 200;
  iYPos = 10;
  ShowScreen();
  EXPECT_EQ(MapStartY(), -255);
  EXPECT_EQ(iHoverRow, 6);
  EXPECT_EQ(iHoverColumn, 7);
  EXPECT_EQ(PixelAt(iXPos, iYPos), PlainColour(imginterface)) << "the frame lies over it";

  // Outside the level (left of a narrow level) no cell is hovered.
  EmptyLevel(5, 5);
  iXPos = 100;
  iYPos = 400;
  ShowScreen();
  EXPECT_EQ(iHoverRow, 0);
  EXPECT_EQ(iHoverColumn, 0);
}

TEST_F(MainScreen, UnknownBackValueIsAMarkedCell) {
  ShownLevel().ulBack[1][1] = 0x38;
  ShownLevel().ulBack[1][2] = 0xFFFFFFFF;
  ShowScreen();
  for (int x : {4 + 10, 4 + 32 + 10}) {
    EXPECT_EQ(PixelAt(x, 29 + 2), 0xFF00FFu) << x;
    EXPECT_EQ(PixelAt(x - 10, 29), 0x000000u) << "the cross starts at the corner";
  }
  EXPECT_EQ(PixelAt(4 + 64 + 10, 29 + 2), PlainColour(imgback[0]));
}

TEST_F(MainScreen, GateAndRaiseLabels) {
  ShownLevel().ulNrGates = 3;
  for (int i = 1; i <= 3; i++) ShownLevel().ulGateX[i] = 100 * i, ShownLevel().ulGateY[i] = 200;
  ShownLevel().ulNrRaise = 1, ShownLevel().ulRaiseX[1] = 50, ShownLevel().ulRaiseY[1] = 120, ShownLevel().ulRaiseGate[1] = 2;
  ShowScreen();
  // Font size 10 * z / s = 20; gate label at (-1, -42), raise label at (-4, -15).
  EXPECT_TRUE(ShowsText(ScreenX(99), ScreenY(158), 20, "0"));
  EXPECT_TRUE(ShowsText(ScreenX(199), ScreenY(158), 20, "1"));
  EXPECT_TRUE(ShowsText(ScreenX(299), ScreenY(158), 20, "2"));
  EXPECT_FALSE(ShowsText(ScreenX(299), ScreenY(158), 20, "3"));
  EXPECT_TRUE(ShowsText(ScreenX(46), ScreenY(105), 20, "2"));

  // At zoom 7 the labels use the largest font.
  iZoom = 7;
  ShownLevel().ulPrinceY = 166;  // brings the first gate's label onto the screen
  ShowScreen();
  const int x = MapStartX() + 99 * 7, y = MapStartY() + 158 * 7;
  EXPECT_TRUE(ShowsText(x, y, 70, "0"));
}

TEST_F(MainScreen, ButtonsFollowLevelChangesAndPress) {
  struct Case {
    int level, changed, downAt;
    SDL_Texture** picture;
    int x, y;
  };
  const Case kCases[] = {
      {0, 0, 0, &imgprevoff, 2, 2},      {0, 0, 1, &imgprevoff, 2, 2},
      {3, 0, 0, &imgprevon_0, 2, 2},     {3, 0, 1, &imgprevon_1, 2, 2},
      {6, 0, 0, &imgnextoff, 52, 2},     {6, 0, 2, &imgnextoff, 52, 2},
      {5, 0, 0, &imgnexton_0, 52, 2},    {5, 0, 2, &imgnexton_1, 52, 2},
      {3, 0, 0, &imgexeon_0, 610, 2},    {3, 0, 3, &imgexeon_1, 610, 2},
      {3, 0, 0, &imgtexton_0, 635, 2},   {3, 0, 4, &imgtexton_1, 635, 2},
      {3, 0, 0, &imgplayon_0, 660, 2},   {3, 0, 5, &imgplayon_1, 660, 2},
      {3, 0, 0, &imghelpon_0, 685, 2},   {3, 0, 6, &imghelpon_1, 685, 2},
      {3, 0, 7, &imgsaveoff, 2, 655},    {3, 1, 0, &imgsaveon_0, 2, 655},
      {3, 4, 7, &imgsaveon_1, 2, 655},   {3, 0, 0, &imgquit_0, 685, 655},
      {3, 0, 8, &imgquit_1, 685, 655},
  };
  for (const Case& c : kCases) {
    iCurLevel = c.level;
    ShownOpen().iChanged = c.changed;
    iDownAt = c.downAt;
    ShowScreen();
    EXPECT_EQ(PixelAt(c.x + 20, c.y + 20), PlainColour(*c.picture))
        << "level " << c.level << " changed " << c.changed << " down at " << c.downAt;
  }
}

TEST_F(MainScreen, LevelNumberAndPlaytestHint) {
  iCurLevel = 5;
  ShowScreen();
  EXPECT_TRUE(ShowsText(33, 3, 20, "5"));
  EXPECT_NE(PixelAt(300, 300), PlainColour(imgemulator));
  iEmulator = 1;
  ShowScreen();
  EXPECT_EQ(PixelAt(300, 300), PlainColour(imgemulator));
}

TEST_F(MainScreen, PointerCoordinatesInsideTheMapAreaOnly) {
  struct Case {
    int scale, x, y;
    const char* text;  // nullptr: not shown
  };
  const Case kCases[] = {
      {1, 708, 100, "352.0, 35.5"}, {1, 709, 100, nullptr}, {1, 4, 29, "0.0, 0.0"},
      {1, 3, 29, nullptr},          {1, 200, 653, "98.0, 312.0"}, {1, 200, 654, nullptr},
  };
  for (const Case& c : kCases) {
    iXPos = c.x;
    iYPos = c.y;
    ShowScreen();
    if (c.text != nullptr) {
      EXPECT_TRUE(ShowsText(35, 660, 11, c.text)) << c.x << "," << c.y;
    } else {
      EXPECT_EQ(PixelAt(37, 665), PlainColour(imginterface)) << c.x << "," << c.y;
    }
  }
}

TEST_F(MainScreen, WarningsOnEveryRedrawAlsoOffScreen) {
  EmptyLevel(255, 255);
  ShownLevel().ulNrSpikes = 1, ShownLevel().ulSpikeX[1] = 4000, ShownLevel().ulSpikeY[1] = 6000, ShownLevel().ulSpikeRight[1] = 2;
  ShownLevel().ulNrPotions = 1, ShownLevel().ulPotionX[1] = 4000, ShownLevel().ulPotionY[1] = 6000, ShownLevel().ulPotionType[1] = 4;
  ShownLevel().ulNrLoose = 1, ShownLevel().ulLooseX[1] = 4000, ShownLevel().ulLooseY[1] = 6000, ShownLevel().ulLooseRight[1] = 7;
  // The second front's type lies past the level's type table: unknown, as
  // the level check calls it, whatever the slot after the table holds.
  ShownLevel().ulNrFront = 2, ShownLevel().ulFrontX[1] = 4000, ShownLevel().ulFrontY[1] = 6000, ShownLevel().ulFrontType[1] = 0;
  ShownLevel().ulFrontX[2] = 4000, ShownLevel().ulFrontY[2] = 6000, ShownLevel().ulFrontType[2] = 1;
  ShownLevel().ulFrontTypes = 1, ShownLevel().ulFrontTypeNr[1] = '7', ShownLevel().ulFrontTypeNr[2] = '0';
  ShownLevel().ulNrGuards = 1, ShownLevel().ulGuardX[1] = 300, ShownLevel().ulGuardY[1] = 200, ShownLevel().ulGuardDir[1] = 2;
  const std::string expected =
      "[ WARN ] Unknown spikes right: 2!\n"
      "[ WARN ] Unknown potion: 4\n"
      "[ WARN ] Unknown loose: 7\n"
      "[ WARN ] Unknown front: 55 (0x37)\n"
      "[ WARN ] Unknown front: its type lies past the level's type table\n";
  for (int redraw = 0; redraw < 2; redraw++) {
    testing::internal::CaptureStdout();
    ShowScreen();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected) << "redraw " << redraw;
  }
  // A guard looking neither way is silently left out.
  EXPECT_NE(PixelAt(ScreenX(287), ScreenY(173)), PlainColour(imgguardl));
  EXPECT_NE(PixelAt(ScreenX(287), ScreenY(173)), PlainColour(imgguardr));
}

// Fills every cell of a 255 by 255 level (a few with unknown back values) and
// 300 objects of every list at random places, the prince in the middle.
void CrowdedLevel(std::mt19937& random) {
  ShownLevel().ulWidth = ShownLevel().ulHeight = 255;
  for (uint32_t r = 1; r <= 255; r++)
    for (uint32_t c = 1; c <= 255; c++) ShownLevel().ulBack[r][c] = random() % 0x3A;
  auto fill = [&](uint32_t& count, uint32_t* xs, uint32_t* ys, uint32_t* kind, uint32_t kinds) {
    count = 300;
    for (int i = 1; i <= 300; i++) {
      xs[i] = random() % 4200;
      ys[i] = random() % 6300;
      if (kind != nullptr) kind[i] = random() % kinds;
    }
  };
  fill(ShownLevel().ulNrChompers, ShownLevel().ulChomperX, ShownLevel().ulChomperY, nullptr, 0);
  fill(ShownLevel().ulNrSpikes, ShownLevel().ulSpikeX, ShownLevel().ulSpikeY, ShownLevel().ulSpikeRight, 2);
  fill(ShownLevel().ulNrGates, ShownLevel().ulGateX, ShownLevel().ulGateY, nullptr, 0);
  fill(ShownLevel().ulNrRaise, ShownLevel().ulRaiseX, ShownLevel().ulRaiseY, ShownLevel().ulRaiseGate, 300);
  fill(ShownLevel().ulNrGuards, ShownLevel().ulGuardX, ShownLevel().ulGuardY, ShownLevel().ulGuardDir, 2);
  fill(ShownLevel().ulNrPotions, ShownLevel().ulPotionX, ShownLevel().ulPotionY, ShownLevel().ulPotionType, 4);
  fill(ShownLevel().ulNrLoose, ShownLevel().ulLooseX, ShownLevel().ulLooseY, ShownLevel().ulLooseRight, 2);
  fill(ShownLevel().ulNrFront, ShownLevel().ulFrontX, ShownLevel().ulFrontY, ShownLevel().ulFrontType, 7);
  for (int t = 1; t <= 7; t++) ShownLevel().ulFrontTypeNr[t] = '0' + t - 1;
  deleteMark.x = 2000, deleteMark.y = 3000;
  ShownLevel().ulPrinceX = 2000;
  ShownLevel().ulPrinceY = 3000;
}

// Covers the whole screen with a colour no picture has, so that a copy left
// out shows as a difference instead of the previous frame's pixels.
void Scribble() {
  SDL_SetRenderDrawColor(ascreen, 0x12, 0x34, 0x56, 255);
  SDL_RenderClear(ascreen);
  SDL_SetRenderDrawColor(ascreen, 0, 0, 0, 255);
}

// Draws the screen with every copy made whole, then three times as the editor
// does (drawing the cells directly, keeping the grid, copying the kept grid),
// each over a scribbled screen: the pixels and the hovered cell must be the
// same every time.
void ExpectSameAsDrawingEverything(const std::string& what) {
  Scribble();
  iDrawAll = 1;
  ShowScreen();
  const std::vector<uint32_t> everything = ReadScreen();
  const int row = iHoverRow, column = iHoverColumn;
  iDrawAll = 0;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(ascreen, &w, &h);
  for (int redraw = 1; redraw <= 3; redraw++) {
    Scribble();
    ShowScreen();
    const std::vector<uint32_t> drawn = ReadScreen();
    EXPECT_EQ(iHoverRow, row) << what << ", redraw " << redraw;
    EXPECT_EQ(iHoverColumn, column) << what << ", redraw " << redraw;
    ASSERT_EQ(drawn.size(), everything.size()) << what;
    for (size_t n = 0; n < drawn.size(); n++) {
      if (drawn[n] != everything[n]) {
        ADD_FAILURE() << what << ", redraw " << redraw << ": first different pixel at ("
                      << n % w << ", " << n / w << "): " << std::hex << drawn[n]
                      << " instead of " << everything[n];
        break;
      }
    }
  }
}

struct View {
  int zoom, dragX, dragY, x, y;
};
constexpr View kViews[] = {
    {1, 0, 0, 300, 300},      {4, 0, 0, 5, 5},           {7, 123, -77, 700, 640},
    {2, -3000, -2000, 40, 40}, {3, 5000, 5000, 356, 341}, {1, -90000, -90000, 708, 653},
    {5, -1, 3, 0, 0},         {6, 7, -5, 711, 681},
};

// Every view of the crowded level, then of small levels that leave the
// clearing picture uncovered around them.
void ExpectEveryViewTheSame(int scale) {
  for (const View& v : kViews) {
    iZoom = v.zoom;
    iXPosDragOffset = v.dragX;
    iYPosDragOffset = v.dragY;
    iXPos = v.x * scale;
    iYPos = v.y * scale;
    ExpectSameAsDrawingEverything("scale " + std::to_string(scale) + " zoom " +
                                  std::to_string(v.zoom) + " drag " + std::to_string(v.dragX));
  }
  const uint32_t keepWidth = ShownLevel().ulWidth, keepHeight = ShownLevel().ulHeight;
  for (uint32_t size : {0u, 1u, 10u}) {
    ShownLevel().ulWidth = ShownLevel().ulHeight = size;
    for (int zoom : {1, 3}) {
      iZoom = zoom;
      ExpectSameAsDrawingEverything("scale " + std::to_string(scale) + " level of " +
                                    std::to_string(size) + " cells, zoom " +
                                    std::to_string(zoom));
    }
  }
  ShownLevel().ulWidth = keepWidth;
  ShownLevel().ulHeight = keepHeight;
}

void Replace(SDL_Texture** slot, SDL_Texture* texture) {
  SDL_DestroyTexture(*slot);
  *slot = texture;
}

// Skipping what lies off the screen, what lies hidden under the grid and what
// is clear in the frame must give exactly the pixels and the hovered cell of
// drawing everything.
TEST_F(MainScreen, SkippingOffScreenPartsChangesNothing) {
  std::mt19937 random(7);
  CrowdedLevel(random);
  ExpectEveryViewTheSame(1);
}

// A window that a window manager made larger than the layout shows the map
// beyond it: what is left out there must still be exactly nothing.
TEST_F(MainScreen, ALargerWindowChangesNothingEither) {
  std::mt19937 random(11);
  CrowdedLevel(random);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_SetWindowSize(window, 1000, 900);
  SDL_PumpEvents();
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(ascreen, &outW, &outH);
  ASSERT_EQ(outW, 1000);
  ASSERT_EQ(outH, 900);
  for (const View& v : {kViews[0], kViews[2], kViews[4]}) {
    iZoom = v.zoom;
    iXPosDragOffset = v.dragX;
    iYPosDragOffset = v.dragY;
    iXPos = v.x;
    iYPos = v.y;
    ExpectSameAsDrawingEverything("1000 x 900 window, zoom " + std::to_string(v.zoom));
  }
  SDL_SetWindowSize(window, w, h);
  SDL_PumpEvents();
  ForgetGridCache();
}

TEST_F(MainScreen, PictureCoverageIsReadFromThePixels) {
  struct Case {
    const char* what;
    SDL_Texture* texture;
    bool opaque, uniform, clearOverMap;
  };
  const Case kCases[] = {
      {"one opaque colour", PaintedTexture(16, 24, [](int, int) { return 0xFF102030u; }), true,
       true, true},
      {"two opaque colours",
       PaintedTexture(16, 24, [](int x, int) { return x == 15 ? 0xFF102031u : 0xFF102030u; }),
       true, false, true},
      {"one translucent pixel",
       PaintedTexture(16, 24, [](int x, int y) { return x == 3 && y == 23 ? 0xFE102030u : 0xFF102030u; }),
       false, false, true},
      {"a clear frame", FrameTexture(0), false, false, true},
      {"a frame with one pixel on the map area's right edge", FrameTexture(708), false, false,
       false},
      {"a frame with one pixel on the map area's bottom edge", FrameTexture(-653), false,
       false, false},
      {"a clear square smaller than the map area",
       PaintedTexture(100, 100, [](int, int) { return 0x00FFFFFFu; }), false, false, true},
  };
  for (const Case& c : kCases) {
    const PictureCoverage& coverage = CoverageOf(c.texture);
    EXPECT_TRUE(coverage.known) << c.what;
    EXPECT_EQ(coverage.opaque, c.opaque) << c.what;
    EXPECT_EQ(coverage.uniform, c.uniform) << c.what;
    EXPECT_EQ(coverage.clearOverMap, c.clearOverMap) << c.what;
    SDL_DestroyTexture(c.texture);
  }
  const PictureCoverage& black = CoverageOf(imgblack);
  EXPECT_TRUE(black.uniform);
  EXPECT_EQ(black.colour.r + black.colour.g + black.colour.b, 0);
  EXPECT_TRUE(CoverageOf(imginterface).clearOverMap);
}

// Pictures that do not allow a copy to be left out or made unblended are
// drawn whole; each case would show if it were not.
TEST_F(MainScreen, PicturesThatDoNotQualifyAreDrawnWhole) {
  struct Case {
    const char* what;
    void (*spoil)();
  };
  static const Case kCases[] = {
      {"a frame with an opaque square over the map",
       [] { Replace(&imginterface, FrameTexture(-1)); }},
      {"a frame whose blend mode adds",
       [] { SDL_SetTextureBlendMode(imginterface, SDL_BLENDMODE_ADD); }},
      {"a back tile with a translucent pixel",
       [] {
         Replace(&imgback[0], PaintedTexture(16, 24, [](int x, int y) {
                   return x == 5 && y == 5 ? 0x80FF8040u : 0xFF336699u;
                 }));
       }},
      {"a back tile a row short of a cell",
       [] { Replace(&imgback[1], PaintedTexture(16, 23, [](int, int) { return 0xFF996633u; })); }},
      {"a back tile at half alpha",
       [] { SDL_SetTextureAlphaMod(imgback[2], 128); }},
      {"a clearing picture of many colours",
       [] {
         Replace(&imgblack, PaintedTexture(712, 682, [](int x, int y) {
                   return 0xFF000000u | static_cast<uint32_t>(x % 256) << 16 |
                          static_cast<uint32_t>(y % 256) << 8 | static_cast<uint32_t>(x ^ y) % 256;
                 }));
       }},
      {"a clearing picture with a colour modulation",
       [] { SDL_SetTextureColorMod(imgblack, 10, 20, 30); }},
  };
  std::mt19937 random(11);
  CrowdedLevel(random);
  for (const Case& c : kCases) {
    MakePlainPictures();
    Replace(&imgblack, PaintedTexture(712, 682, [](int, int) { return 0xFF204060u; }));
    c.spoil();
    for (const View& v : {kViews[0], kViews[2]}) {
      iZoom = v.zoom;
      iXPosDragOffset = v.dragX;
      iYPosDragOffset = v.dragY;
      ExpectSameAsDrawingEverything(c.what);
    }
    ShownLevel().ulWidth = ShownLevel().ulHeight = 10;
    iZoom = 1;
    ExpectSameAsDrawingEverything(std::string(c.what) + ", small level");
    ShownLevel().ulWidth = ShownLevel().ulHeight = 255;
  }
}

// The grid kept between frames must follow whatever changes what it shows;
// the changed cells lie next to the hovered one, on the screen.
TEST_F(MainScreen, KeptGridFollowsEveryChange) {
  struct Case {
    const char* what;
    void (*change)();
  };
  static const Case kCases[] = {
      {"nothing", [] {}},
      {"a back value on the screen",
       [] { ShownLevel().ulBack[iHoverRow + 1][iHoverColumn] = (ShownLevel().ulBack[iHoverRow + 1][iHoverColumn] + 1) % 0x38; }},
      {"a back value made unknown", [] { ShownLevel().ulBack[iHoverRow][iHoverColumn + 1] = 0x40; }},
      {"the pointer", [] { iXPos += 16, iYPos += 24; }},
      {"the drag", [] { iXPosDragOffset += 1; }},
      {"the zoom", [] { iZoom = 2; }},
      {"the level's size", [] { ShownLevel().ulWidth = 30; }},
      {"other back pictures", [] {
         for (SDL_Texture*& back : imgback) {
           Replace(&back, PaintedTexture(16, 24, [](int x, int y) {
                     return 0xFF000000u | static_cast<uint32_t>(x * 16) << 8 |
                            static_cast<uint32_t>(y * 10);
                   }));
         }
       }},
  };
  std::mt19937 random(5);
  for (const Case& c : kCases) {
    CrowdedLevel(random);
    iZoom = 1;
    iXPos = 300, iYPos = 300;
    iDrawAll = 0;
    ShowScreen();
    ShowScreen();  // the second of the same keeps the grid
    ASSERT_NE(iHoverRow, 0);
    c.change();
    ExpectSameAsDrawingEverything(c.what);
  }
}

// The editor's own pictures at both interface scales.
TEST_F(MainScreen, ArtworkGivesTheSamePixelsAsDrawingEverything) {
  std::mt19937 random(3);
  CrowdedLevel(random);
  for (int scale : {1, 2}) {
    CloseTestScreen();
    iScale = scale;
    OpenTestScreen(true);
    iNoAnim = 1;
    for (SDL_Texture* back : imgback) EXPECT_TRUE(CoverageOf(back).opaque);
    EXPECT_TRUE(CoverageOf(imgblack).uniform);
    EXPECT_TRUE(CoverageOf(imginterface).clearOverMap);
    ExpectEveryViewTheSame(scale);
  }
  CloseTestScreen();
  iScale = 1;
  OpenTestScreen(false);
}

}  // namespace
