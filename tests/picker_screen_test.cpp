// The back-tile picker run as a real modal loop: events are pushed into
// SDL's queue before ChangeBack(), which returns once the picker closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/open_levels.h"
#include "support/closing.h"
#include "support/dialog_screen.h"
#include "support/events.h"
#include "support/mounts.h"
#include "support/picker_moves.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

constexpr uint32_t kStartBack = 0x04;  // tile 20

// A level of 3 by 3 cells of tile 20 (and its border of the same), the
// picker opened for cell (2, 3).
void SmallLevel() {
  ShownLevel().ulWidth = ShownLevel().ulHeight = 3;
  for (uint32_t r = 0; r <= 4; r++)
    for (uint32_t c = 0; c <= 4; c++) ShownLevel().ulBack[r][c] = kStartBack;
  iHoverRow = 2;
  iHoverColumn = 3;
}

class Picker : public testing::Test {
 protected:
  void SetUp() override { StartFresh(); }

  // The state every test starts from, also for each case of a table.
  void StartFresh() {
    OpenTestScreenForBothScales();
    WriteTestWav("wav/ok_close.wav");
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    iNoAudio = 0;
    iNoAnim = 1;
    ResetSounds();
    SmallLevel();
    ShownOpen().iChanged = 0;
    iLastBack = 4;
    iCloseOn = 0;
    iXPos = iYPos = -1;
  }
  void TearDown() override { ResetSounds(); }

  uint32_t Cell() const { return ShownLevel().ulBack[2][3]; }

  TempWorkDir dir_;
};

// Centre of the hit box of tile n.
int TileX(int n) { return 4 + 67 * ((n - 1) % 10) + 32; }
int TileY(int n) { return 4 + 99 * ((n - 1) / 10) + 48; }

}  // namespace

TEST(PickerCursor, MovesWrapAndSkipEmptyPlaces) {
  const auto expectMove = [](int from, const char* action, int to) {
    iOnTile = from;
    iChangeBack = 1;
    ShownOpen().iChanged = 0;
    ChangeBackAction(action);
    EXPECT_EQ(iOnTile, to) << from << " " << action;
    EXPECT_EQ(iChangeBack, 1);
    EXPECT_EQ(ShownOpen().iChanged, 0);
  };
  for (const PickerMove& m : kPickerMoves) {
    expectMove(m.from, kCursorMoveActions[static_cast<int>(m.move)], m.to);
  }
  expectMove(35, "jump", 35);  // an action the cursor does not know moves nothing
}

TEST_F(Picker, KeysAndButtonsChooseTheCursorTile) {
  const struct {
    std::function<void()> push;
    uint32_t back;
  } cases[] = {
      {[] { PushKey(SDLK_RETURN); }, kStartBack},  // the present tile still counts
      {[] { PushKey(SDLK_RIGHT); PushKey(SDLK_SPACE); }, 0x2F},          // 20 wraps to 11
      {[] { PushKey(SDLK_DOWN); PushKey(SDLK_KP_ENTER); }, 0x0B},        // 30
      {[] { PushKey(SDLK_LEFT); PushKey(SDLK_UP); PushKey(SDLK_RETURN); }, 0x1B},  // 9
      {[] { PushKey(SDLK_x); PushKey(SDLK_RETURN); }, kStartBack},       // other keys: nothing
      {[] {
         PushPadRelease(SDL_CONTROLLER_BUTTON_DPAD_UP);
         PushPadRelease(SDL_CONTROLLER_BUTTON_A);
       },
       0x02},  // 10
      {[] {
         PushPadRelease(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
         PushPadRelease(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
         PushPadRelease(SDL_CONTROLLER_BUTTON_X);
         PushPadRelease(SDL_CONTROLLER_BUTTON_A);
       },
       0x21},  // 11, then down past the empty places to 1
      {[] {
         PushPadRelease(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
         PushPadRelease(SDL_CONTROLLER_BUTTON_A);
       },
       0x12},  // 19
  };
  int row = 0;
  for (const auto& c : cases) {
    StartFresh();
    c.push();
    Closer guard(SDLK_ESCAPE);
    ChangeBack();
    EXPECT_FALSE(guard.fired()) << "row " << row;
    EXPECT_EQ(Cell(), c.back) << "row " << row;
    EXPECT_EQ(iLastBack, static_cast<int>(c.back)) << "row " << row;
    // Choosing the tile the cell holds already changes nothing.
    EXPECT_EQ(ShownOpen().iChanged, c.back != kStartBack ? 1 : 0) << "row " << row;
    EXPECT_EQ(SoundsPlayed(), 1) << "row " << row;
    row++;
  }
}

TEST_F(Picker, PointerHoverMovesTheCursorOnlyOverTiles) {
  const struct {
    std::vector<std::pair<int, int>> moves;  // then a left release where the last one ends
    uint32_t back;
  } cases[] = {
      {{{TileX(37), TileY(37)}}, 0x00},
      {{{TileX(37), TileY(37)}, {4 + 67 * 7 - 1, TileY(37)}}, 0x00},      // gap across
      {{{TileX(37), TileY(37)}, {TileX(37), 4 + 99 * 4 - 2}}, 0x00},      // gap down
      {{{TileX(37), TileY(37)}, {TileX(31), TileY(31)}}, 0x00},           // empty place
      {{{68, 100}}, 0x21},            // tile 1's right and bottom edges are inside
      {{{4, 4}}, 0x21},               // tile 1's top left corner
      {{{69, 100}}, kStartBack},      // first gap: cursor stays on the opening tile
      {{{671, 595}}, 0x35},           // last corner of the click area, tile 60
  };
  int row = 0;
  for (const auto& c : cases) {
    StartFresh();
    for (const auto& [x, y] : c.moves) PushMotion(x, y);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    Closer guard(SDLK_ESCAPE);
    ChangeBack();
    EXPECT_FALSE(guard.fired()) << "row " << row;
    EXPECT_EQ(Cell(), c.back) << "row " << row;
    // Choosing the tile the cell holds already changes nothing.
    EXPECT_EQ(ShownOpen().iChanged, c.back != kStartBack ? 1 : 0) << "row " << row;
    row++;
  }
}

TEST_F(Picker, CloseStripPressAndRelease) {
  // Released over the strip: closes, whether pressed there or elsewhere.
  for (int pressX : {690, TileX(5)}) {
    StartFresh();
    PushMotion(pressX, 300);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PushMotion(700, 650);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    Closer guard(SDLK_ESCAPE);
    ChangeBack();
    EXPECT_FALSE(guard.fired()) << pressX;
    EXPECT_EQ(Cell(), kStartBack);
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(iCloseOn, 0);
    EXPECT_EQ(SoundsPlayed(), 1);
  }

  // Pressed over the strip: the pressed look stays until a release.
  StartFresh();
  PushMotion(674, 2);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushKey(SDLK_ESCAPE);
  ChangeBack();
  EXPECT_EQ(iCloseOn, 1);

  // Released outside the strip and the click area, or released with the
  // right button over the strip: only the pressed look goes.
  const std::pair<int, Uint8> releases[] = {{673, SDL_BUTTON_LEFT}, {690, SDL_BUTTON_RIGHT}};
  for (const auto& [x, button] : releases) {
    iCloseOn = 1;
    PushMotion(x, 620);
    PushButton(SDL_MOUSEBUTTONUP, button);
    Closer guard(SDLK_ESCAPE);
    ChangeBack();
    EXPECT_TRUE(guard.fired()) << "the release must not close the picker";
    EXPECT_EQ(iCloseOn, 0);
    EXPECT_EQ(Cell(), kStartBack);
    EXPECT_EQ(ShownOpen().iChanged, 0);
  }
}

TEST_F(Picker, LeavingWithoutAChoiceKeepsTheCell) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_c}) {
    StartFresh();
    PushKey(SDLK_RIGHT);
    PushKey(key);
    Closer guard(SDLK_ESCAPE);
    ChangeBack();
    EXPECT_FALSE(guard.fired());
    EXPECT_EQ(Cell(), kStartBack);
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(iLastBack, 4);
    EXPECT_EQ(SoundsPlayed(), 1) << "the close sound plays without a choice too";
  }
}

TEST_F(Picker, ControllerBLeavesWithoutAChoice) {
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_GameController* pad = SDL_GameControllerOpen(index);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad);
  // Moving first shows that the pad's buttons reach the picker at all.
  for (int button : {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_B}) {
    SDL_JoystickSetVirtualButton(stick, button, SDL_PRESSED);
    SDL_PumpEvents();
    SDL_JoystickSetVirtualButton(stick, button, SDL_RELEASED);
    SDL_PumpEvents();
  }
  Closer guard(SDLK_ESCAPE);
  ChangeBack();
  EXPECT_FALSE(guard.fired());
  EXPECT_EQ(iOnTile, 11);
  EXPECT_EQ(Cell(), kStartBack);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(SoundsPlayed(), 1);
  SDL_GameControllerClose(pad);
  SDL_JoystickDetachVirtual(index);
}

TEST_F(Picker, InvalidBackValueOpensOnTileTwenty) {
  ShownLevel().ulBack[2][3] = 0x40;
  PushKey(SDLK_ESCAPE);
  testing::internal::CaptureStdout();
  ChangeBack();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("[ WARN ] Invalid back value: 40!\n"), std::string::npos);
  EXPECT_EQ(iOnTile, 20);
  EXPECT_EQ(Cell(), 0x40u) << "leaving without a choice keeps the bad value";
  iHoverRow = 2;  // closing redraws the main screen, which hovers afresh
  iHoverColumn = 3;
  PushKey(SDLK_RETURN);
  testing::internal::CaptureStdout();
  ChangeBack();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Cell(), kStartBack);
}

TEST_F(Picker, EventsQueuedBeforeClosingAreStillHandled) {
  PushKey(SDLK_ESCAPE);
  PushKey(SDLK_LEFT);
  ChangeBack();
  EXPECT_EQ(iOnTile, 19);
}

TEST_F(Picker, DrawsTheLiveTileTheCursorAndTheCloseControl) {
  SetPicture(&imgbacktiles, SolidTexture(kLayoutWidth, kLayoutHeight, kWhite));
  SetPicture(&imghoverbackllive, SolidTexture(70, 102, kBlue));
  SetPicture(&imghoverbackl, SolidTexture(70, 102, kRed));
  SetPicture(&imgclose[1], SolidTexture(36, 40, kGreen));
  SetPicture(&imgclose[2], SolidTexture(36, 40, kYellow));
  const struct {
    int scale;
    int cursor;
    int closeOn;
  } cases[] = {{1, 37, 0}, {1, 20, 1}, {2, 52, 1}};
  for (const auto& c : cases) {
    iScale = c.scale;
    iOnTile = c.cursor;
    iCloseOn = c.closeOn;
    ShowChangeBack();
    Frame frame = ReadFrame();
    const int s = c.scale;
    // Live frame: tile 20 is column 10, row 2.
    const int liveX = (1 + 67 * 9) * s, liveY = (1 + 99) * s;
    const int curX = (1 + 67 * ((c.cursor - 1) % 10)) * s;
    const int curY = (1 + 99 * ((c.cursor - 1) / 10)) * s;
    EXPECT_EQ(frame.At(curX, curY), kRed) << c.cursor;
    EXPECT_EQ(frame.At(curX - 1, curY), kWhite) << c.cursor;
    EXPECT_EQ(frame.At(curX, curY - 1), kWhite) << c.cursor;
    EXPECT_EQ(frame.At(liveX + 5, liveY + 5), c.cursor == 20 ? kRed : kBlue) << c.cursor;
    EXPECT_EQ(frame.At(674 * s, 2 * s), c.closeOn ? kYellow : kGreen);
    EXPECT_EQ(frame.At(674 * s - 1, 2 * s), kWhite);
  }
  MakePlainPictures();  // the plain ones again for the tests that follow
  iScale = 1;
}

TEST_F(Picker, WindowCloseQuits) {
  ExpectWindowCloseQuits(ChangeBack);
}

namespace {

// The picker over a level that can be saved (the save prompt's fixture).
class PickerOverSaveableLevel : public dialogtest::SavePrompt {};

// A window close in the picker asks to save; that save fails, and the
// prompt's redraw of the main screen recomputes the hovered cell from where
// the pointer is on the picker. The choice still goes into the cell the
// picker was opened for.
TEST_F(PickerOverSaveableLevel, ChoiceAfterAFailedSaveGoesIntoTheCellItWasOpenedFor) {
  ReadOnlyFolder locked("jar");
  ASSERT_TRUE(locked.ok());
  WriteTestWav("wav/ok_close.wav");
  SmallLevel();
  ShownOpen().iChanged = 1;
  iXPos = TileX(1);  // the pointer over the sheet's first tile
  iYPos = TileY(1);
  PushKey(SDLK_RIGHT);  // the cursor from tile 20 to tile 11, back value 0x2F
  PushType(SDL_QUIT);
  PushKey(SDLK_y);  // answers the prompt; the rebuild of the locked JAR fails
  Closer choose(SDLK_RETURN);
  ChangeBack();
  EXPECT_TRUE(choose.fired());
  ASSERT_FALSE(iHoverRow == 2 && iHoverColumn == 3);  // the redraw moved the hovered cell
  for (uint32_t r = 0; r <= 4; r++) {
    for (uint32_t c = 0; c <= 4; c++) {
      EXPECT_EQ(ShownLevel().ulBack[r][c], r == 2 && c == 3 ? 0x2Fu : kStartBack) << r << "," << c;
    }
  }
  EXPECT_EQ(ShownOpen().iChanged, 2);
}

}  // namespace
