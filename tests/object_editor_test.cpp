// The object editor run as a real modal loop, its value buttons and the
// numbers it draws.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/open_levels.h"
#include "support/closing.h"
#include "support/events.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

int* const kAllValues[] = {
    &iFront0101, &iFront0102, &iFront0201, &iFront0202, &iFront0301, &iFront0302, &iFront0401,
    &iFront0402, &iFront0501, &iFront0502, &iFront0601, &iFront0602, &iFront0701, &iFront0702,
    &iFront1301, &iFront1401, &iFront1501, &iFront1601, &iFront1701, &iFront1702, &iFront1703,
    &iFront1704, &iFront1705, &iFront1706, &iFront1707, &iFront1708, &iFront1801, &iFront1901};

class ObjectEditor : public testing::Test {
 protected:
  void SetUp() override { StartFresh(); }

  // The state every test starts from, also for each case of a table.
  void StartFresh() {
    OpenTestScreenForBothScales();
    WriteTestWav("wav/ok_close.wav");
    WriteTestWav("wav/plus_minus.wav");
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    iNoAudio = 0;
    iNoAnim = 1;
    iScale = 1;
    ResetSounds();
    ShownLevel().ulWidth = ShownLevel().ulHeight = 100;
    ShownLevel().ulPrinceX = ShownLevel().ulPrinceY = 1000;
    iXPosDragOffset = iYPosDragOffset = 0;
    iZoom = 4;
    ShownLevel().ulFrontTypes = 0;
    ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = 0;
    ShownLevel().ulNrGuards = ShownLevel().ulNrPotions = ShownLevel().ulNrLoose = 0;
    ShownOpen().iChanged = 0;
    iCloseOn = 0;
    iFrontValuesSet = 0;  // every test's visit is the session's first
    iXPos = iYPos = 300;
  }
  void TearDown() override { ResetSounds(); }

  TempWorkDir dir_;
};

// Top left corner of tile t's box, for the three columns and seven rows.
int BoxX(int column) { return 2 + 224 * (column - 1); }
int BoxY(int row) { return 2 + 97 * (row - 1); }

}  // namespace

TEST_F(ObjectEditor, OpensFreshAtThePointerAndLeavesWithEscape) {
  for (int* value : kAllValues) *value = 99;
  iOnTile = 5;
  iXPos = 300;
  iYPos = 200;
  const int startX = MapStartX(), startY = MapStartY();
  PushKey(SDLK_ESCAPE);
  Closer guard(SDLK_ESCAPE);
  ChangeFront();
  EXPECT_FALSE(guard.fired());
  EXPECT_EQ(iOnTile, 1);
  EXPECT_EQ(iCFX, (300 - startX) / 4);
  EXPECT_EQ(iCFY, (200 - startY) / 4);
  const int guardValues[] = {iFront1701, iFront1702, iFront1703, iFront1704,
                             iFront1705, iFront1706, iFront1707, iFront1708};
  const int expected[] = {0, 3, 0, 5, 0, 6, 0, 8};
  for (int i = 0; i < 8; i++) EXPECT_EQ(guardValues[i], expected[i]) << "guard value " << i + 1;
  int others = 0;
  for (int* value : kAllValues) others += *value;
  EXPECT_EQ(others, 3 + 5 + 6 + 8) << "every other value opens at 0";
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(ShownLevel().ulNrFront, 0u);
  EXPECT_EQ(SoundsPlayed(), 1);
}

TEST_F(ObjectEditor, MapPointTruncatesTowardZero) {
  // A level 10 cells wide lies against the map area's right edge: at zoom 4
  // its origin is 708 - 640 = 68, so a pointer at 61 is 7 screen pixels left.
  ShownLevel().ulWidth = 10;
  iXPos = 61;
  PushKey(SDLK_c);
  ChangeFront();
  EXPECT_EQ(MapStartX(), 68);
  EXPECT_EQ(iCFX, -1);
}

TEST(PlusMinusButton, StepsWithinTheLimits) {
  TempWorkDir dir;
  WriteTestWav("wav/plus_minus.wav");
  iNoAudio = 0;
  iScale = 1;
  const struct {
    int value, minimum, maximum, step, px, py;  // pointer relative to the button
    int after;
  } cases[] = {
      {0, 0, 255, -1, 5, 5, 0},     {255, 0, 255, 1, 5, 5, 255}, {0, 0, 3, 10, 5, 5, 3},
      {4, 0, 255, -10, 5, 5, 0},    {250, 0, 255, 10, 5, 5, 255}, {7, 0, 255, 0, 5, 5, 7},
      {7, 0, 255, 1, 0, 0, 8},      {7, 0, 255, 1, 13, 20, 8},    {7, 0, 255, 1, 14, 5, 7},
      {7, 0, 255, 1, 5, 21, 7},     {7, 0, 255, 1, -1, 5, 7},     {-3, 0, 255, -1, 5, 5, -3},
      {300, 0, 255, 1, 5, 5, 300},  {-3, 0, 255, 1, 5, 5, -2},    {1, 0, 1, -10, 5, 5, 0},
  };
  for (const auto& c : cases) {
    ResetSounds();
    int value = c.value;
    iXPos = 200 + c.px;
    iYPos = 100 + c.py;
    PlusMinus(&value, 200, 100, c.minimum, c.maximum, c.step);
    EXPECT_EQ(value, c.after) << c.value << " step " << c.step << " at +" << c.px << ",+" << c.py;
    EXPECT_EQ(SoundsPlayed(), c.after != c.value ? 1 : 0) << "sound only on a change";
  }
  // At scale 2 the button's bounds double.
  iScale = 2;
  int value = 0;
  iXPos = 2 * 213;
  iYPos = 2 * 120;
  PlusMinus(&value, 200, 100, 0, 255, 1);
  EXPECT_EQ(value, 1);
  iXPos = 2 * 213 + 1;
  PlusMinus(&value, 200, 100, 0, 255, 1);
  EXPECT_EQ(value, 1);
  iScale = 1;
  ResetSounds();
}

TEST_F(ObjectEditor, ValueButtonsThroughTheLoop) {
  const struct {
    int x, y;  // layout position of the button
    int* value;
    int after;
  } cases[] = {
      {581 + 72, 515, &iFront1801, 3},   // potion type +10 stops at 3
      {581 - 13, 269, &iFront1702, 2},   // guard HP -1 from 3
      {581 + 57, 463, &iFront1708, 9},   // guard F +1 from 8
      {133 + 57, 657, &iFront0702, 1},   // last row of column 1
      {357 + 72, 612, &iFront1401, 1},   // spikes +10 stops at 1
      {581 - 28, 30, &iFront1501, 0},    // gate -10 at 0: silent
      {581 + 57, 224, &iFront1701, 1},   // guard direction
  };
  for (const auto& c : cases) {
    StartFresh();
    PushMotion(c.x + 6, c.y + 10);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    PushKey(SDLK_ESCAPE);
    ChangeFront();
    EXPECT_EQ(*c.value, c.after) << c.x << "," << c.y;
    EXPECT_EQ(ShownLevel().ulNrFront + ShownLevel().ulNrPotions + ShownLevel().ulNrSpikes + ShownLevel().ulNrGates + ShownLevel().ulNrGuards, 0u)
        << "a button release chooses no tile";
    EXPECT_EQ(ShownOpen().iChanged, 0) << "changing a value is not a change of the level";
  }
}

TEST_F(ObjectEditor, KeysMoveTheCursorAndTheClickChoosesIt) {
  // The pointer rests on box 5; Down moves the cursor to 6; the click then
  // chooses 6, the wall bottom left front.
  PushMotion(BoxX(1) + 48, BoxY(5) + 48);
  PushKey(SDLK_DOWN);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  Closer guard(SDLK_ESCAPE);
  ChangeFront();
  EXPECT_FALSE(guard.fired());
  ASSERT_EQ(ShownLevel().ulNrFront, 1u);
  EXPECT_EQ(ShownLevel().ulFrontTypeNr[ShownLevel().ulFrontType[1] + 1], 0x35u);
  // The editor opened at map point (986, 987): the pointer (300, 300) less
  // the map's origin (-3644, -3651), over zoom 4. The front snaps to the
  // nearest x with x % 16 == 11 and y with y % 24 == 22.
  EXPECT_EQ(iCFX, 986);
  EXPECT_EQ(iCFY, 987);
  EXPECT_EQ(ShownLevel().ulFrontX[1], 987u);
  EXPECT_EQ(ShownLevel().ulFrontY[1], 982u);
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_EQ(SoundsPlayed(), 1);
}

TEST_F(ObjectEditor, ChoosingByKeyPadAndPointer) {
  const struct {
    void (*push)();
    int tile;  // the tile chosen
    uint32_t* count;
    uint32_t after;  // the count afterwards; for the prince, his new x
  } cases[] = {
      {[] { PushKey(SDLK_UP); PushKey(SDLK_RETURN); }, 7, &ShownLevel().ulNrFront, 1},
      {[] { PushKey(SDLK_LEFT); PushKey(SDLK_SPACE); }, 15, &ShownLevel().ulNrGates, 1},
      // The prince at x 0 puts the map's origin at x 4, so the pointer's x
      // of -1 is map x -5 / 4 = -1, stored as the file holds it.
      {[] { PushKey(SDLK_RIGHT); PushKey(SDLK_KP_ENTER); }, 8, &ShownLevel().ulPrinceX, 0xFFFFu},
      {[] {
         PushPadRelease(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
         PushPadRelease(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
         PushPadRelease(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
         PushPadRelease(SDL_CONTROLLER_BUTTON_A);
       },
       17, &ShownLevel().ulNrGuards, 1},  // 15, 16, 17
      {[] {
         PushPadRelease(SDL_CONTROLLER_BUTTON_DPAD_UP);
         PushPadRelease(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
         PushPadRelease(SDL_CONTROLLER_BUTTON_A);
       },
       14, &ShownLevel().ulNrSpikes, 1},  // 7, 14
      {[] {
         PushMotion(BoxX(3) + 96, BoxY(7) + 96);  // bottom right corner of tile 19
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       },
       19, &ShownLevel().ulNrLoose, 1},
      {[] {
         PushMotion(BoxX(2) + 10, BoxY(6));  // tile 13
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       },
       13, &ShownLevel().ulNrChompers, 1},
  };
  int row = 0;
  for (const auto& c : cases) {
    StartFresh();
    ShownLevel().ulPrinceX = 0;
    iXPos = iYPos = -1;  // the first motion always counts
    c.push();
    Closer guard(SDLK_ESCAPE);
    ChangeFront();
    EXPECT_FALSE(guard.fired()) << "row " << row;
    EXPECT_EQ(iOnTile, c.tile) << "row " << row;
    EXPECT_EQ(*c.count, c.after) << "row " << row;
    EXPECT_EQ(ShownOpen().iChanged, 1) << "row " << row;
    row++;
  }
}

TEST_F(ObjectEditor, LeavingWithoutAnObject) {
  const struct {
    void (*push)();
  } cases[] = {
      {[] { PushKey(SDLK_ESCAPE); }},
      {[] { PushKey(SDLK_c); }},
      {[] { PushPadRelease(SDL_CONTROLLER_BUTTON_B); }},
      {[] {  // pressed on a tile, released over the close strip
         PushMotion(BoxX(1) + 5, BoxY(1) + 5);
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(690, 400);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       }},
  };
  for (const auto& c : cases) {
    StartFresh();
    c.push();
    Closer guard(SDLK_ESCAPE);
    ChangeFront();
    EXPECT_FALSE(guard.fired());
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(ShownLevel().ulNrFront, 0u);
    EXPECT_EQ(ShownLevel().ulPrinceX, 1000u);
    EXPECT_EQ(SoundsPlayed(), 1) << "the close sound plays without an object too";
  }
  // A press over the strip shows it pressed; a release elsewhere clears it.
  StartFresh();
  PushMotion(680, 10);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushKey(SDLK_ESCAPE);
  ChangeFront();
  EXPECT_EQ(iCloseOn, 1);
  PushMotion(673, 10);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  Closer guard(SDLK_ESCAPE);
  ChangeFront();
  EXPECT_TRUE(guard.fired()) << "a release beside the strip must not close";
  EXPECT_EQ(iCloseOn, 0);
}

namespace {

// Leftmost column and top row of the pixels that are not white, in a box of
// the screen; -1 when the box is all white.
struct Ink {
  int left = -1, top = -1, red = 0, dark = 0;
};

Ink InkIn(const Frame& frame, int x0, int y0, int x1, int y1) {
  Ink ink;
  for (int y = y0; y <= y1; y++) {
    for (int x = x0; x <= x1; x++) {
      uint32_t p = frame.At(x, y);
      if (p == kWhite) continue;
      int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (ink.left == -1 || x < ink.left) ink.left = x;
      if (ink.top == -1 || y < ink.top) ink.top = y;
      if (r > 200 && g < 80 && b < 80) ink.red++;
      if (r < 80 && g < 80 && b < 80) ink.dark++;
    }
  }
  return ink;
}

// Where the glyphs of text start inside their own rendered surface.
std::pair<int, int> Bearing(const char* text) {
  SDL_Surface* surface = TTF_RenderText_Blended_Wrapped(font[20], text, color_bl, 0);
  EXPECT_NE(surface, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  int left = surface->w, top = surface->h;
  for (int y = 0; y < argb->h; y++) {
    for (int x = 0; x < argb->w; x++) {
      uint32_t p = static_cast<uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x];
      if ((p >> 24) != 0) {
        left = std::min(left, x);
        top = std::min(top, y);
      }
    }
  }
  SDL_FreeSurface(argb);
  SDL_FreeSurface(surface);
  return {left, top};
}

}  // namespace

TEST_F(ObjectEditor, NumbersStartByTheirWidth) {
  ASSERT_NE(font[20], nullptr);
  const struct {
    int value, offset;
  } cases[] = {{7, 21},  {0, 21},   {9, 21}, {10, 14},  {42, 14},  {99, 14},
               {200, 7}, {100, 7},  {-1, 16}, {-9, 16}, {-10, 7}, {-420, 7}};
  for (int scale : {1, 2}) {
    iScale = scale;
    for (const auto& c : cases) {
      ClearScreen(kWhite);
      CenterNumber(c.value, 100, 100, color_bl);
      Frame frame = ReadFrame();
      std::string text = std::to_string(c.value);
      auto [bx, by] = Bearing(text.c_str());
      // Dark pixels start where the glyphs do: the field corner plus the
      // offset, scaled, plus the font's own bearing; the rendered size is not
      // scaled.
      Ink ink = InkIn(frame, 0, 0, 400, 300);
      EXPECT_EQ(ink.left, scale * (100 + c.offset) + bx) << c.value << " at scale " << scale;
      EXPECT_EQ(ink.top, scale * 99 + by) << c.value << " at scale " << scale;
    }
  }
  iScale = 1;
}

TEST_F(ObjectEditor, GuardHitPointsShowRedFromSix) {
  ASSERT_NE(font[20], nullptr);
  const struct {
    int hp;
    bool red;
  } cases[] = {{5, false}, {6, true}, {0, false}, {255, true}};
  for (const auto& c : cases) {
    ClearScreen(kWhite);
    iOnTile = 1;
    iFront1702 = c.hp;
    iFront1703 = 0;
    ShowChangeFront();
    Frame frame = ReadFrame();
    Ink hp = InkIn(frame, 581, 265, 660, 295);
    Ink below = InkIn(frame, 581, 315, 660, 340);  // guard A, always black
    ASSERT_NE(hp.left, -1) << c.hp;
    EXPECT_EQ(hp.red > 0, c.red) << c.hp;
    EXPECT_EQ(hp.dark > 0, !c.red) << c.hp;
    EXPECT_EQ(below.red, 0);
    EXPECT_GT(below.dark, 0);
  }
}

TEST_F(ObjectEditor, CursorFrameAndUnknownCursor) {
  SetPicture(&imgfront, SolidTexture(kLayoutWidth, kLayoutHeight, kWhite));
  SetPicture(&imghoverfront, SolidTexture(97, 97, kRed));
  SetPicture(&imgclose[1], SolidTexture(36, 40, kGreen));
  SetPicture(&imgclose[2], SolidTexture(36, 40, kYellow));
  const struct {
    int cursor, x, y;  // where the frame's corner must be
    bool warns;
  } cases[] = {{1, 2, 2, false}, {17, 450, 196, false}, {18, 450, 487, false},
               {14, 226, 584, false}, {0, 2, 2, true}, {20, 2, 2, true}};
  for (const auto& c : cases) {
    iOnTile = c.cursor;
    testing::internal::CaptureStdout();
    ShowChangeFront();
    std::string out = testing::internal::GetCapturedStdout();
    Frame frame = ReadFrame();
    EXPECT_EQ(frame.At(c.x, c.y), kRed) << c.cursor;
    EXPECT_EQ(frame.At(c.x - 1, c.y), kWhite) << c.cursor;
    EXPECT_EQ(frame.At(c.x, c.y - 1), kWhite) << c.cursor;
    EXPECT_EQ(out.find("[ WARN ] Unknown tile: " + std::to_string(c.cursor) + "!\n") !=
                  std::string::npos,
              c.warns)
        << c.cursor;
  }
  MakePlainPictures();  // the plain ones again for the tests that follow
}

TEST_F(ObjectEditor, WindowCloseQuits) {
  ExpectWindowCloseQuits(ChangeFront);
}
