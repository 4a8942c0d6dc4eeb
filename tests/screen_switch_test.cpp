// All seven levels open at once, through the main screen's real handlers:
// a switch asks nothing and keeps the level left with its edits, undo
// history, view and selection; the title and the unsaved marks follow every
// level; a selection belongs to its level and follows its cells through a
// resize.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "level/region.h"
#include "level/resize.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "sample.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"
#include "support/testenv.h"

namespace {

constexpr char kTitle[] = "kelvora v0.9b (June 2018) - level ";

class LevelsOpen : public SampleWorkTest {
 protected:
  void StartFresh() override {
    ResetMainScreen(2);
    ClearSelection();
  }
  void TearDown() override { FollowModifiers(ModsEvent(KMOD_NONE)); }

  static void PointAt(int x, int y) {
    PushMotion(x, y);
    MainPass();
  }
  static void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    PushKey(key, mod);
    MainPass();
  }
  // An apostrophe paste of a tile unlike the hovered cell's: one edit.
  static void PasteATile() {
    PointAt(300, 300);
    iLastBack = static_cast<int>(ShownLevel().ulBack[iHoverRow][iHoverColumn] ^ 1);
    Key(SDLK_QUOTE);
  }
  static int CellX(int column) { return MapStartX() + (2 * column - 1) * 8 * iZoom; }
  static int CellY(int row) { return MapStartY() + (2 * row - 1) * 12 * iZoom; }
  static void CtrlRightDrag(int row0, int column0, int row1, int column1) {
    PointAt(CellX(column0), CellY(row0));
    PushMods(KMOD_LCTRL);
    Push(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    Push(MotionEvent(CellX(column1), CellY(row1)));
    Push({ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), ModsEvent(KMOD_NONE)});
    MainPass();
  }

  TestClock clock_;
};

std::string Title() { return SDL_GetWindowTitle(window); }
std::string Tables() {
  const std::vector<unsigned char> image = LevelFileImage(ShownLevel());
  return std::string(image.begin(), image.end());
}

void ExpectSelection(int row1, int column1, int row2, int column2) {
  const CellRect rect = Selection();
  EXPECT_EQ(rect.row1, row1);
  EXPECT_EQ(rect.column1, column1);
  EXPECT_EQ(rect.row2, row2);
  EXPECT_EQ(rect.column2, column2);
}

}  // namespace

TEST_F(LevelsOpen, SwitchingKeepsEachLevelWithItsEditsAndHistory) {
  PasteATile();
  const int row = iHoverRow, column = iHoverColumn;
  const uint32_t pasted = ShownLevel().ulBack[row][column];
  ASSERT_EQ(ShownOpen().iChanged, 1);
  iXPosDragOffset = -40;
  Key(SDLK_5);
  Key(SDLK_DELETE);
  ASSERT_TRUE(DeleteMarked());

  // A prompt would take the c behind the switch as its Cancel.
  PushKey(SDLK_EQUALS);
  PushKey(SDLK_c);
  MainPass();
  ASSERT_EQ(iCurLevel, 3);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(Tables(), SampleLevelBytes(3));
  EXPECT_FALSE(DeleteMarked());
  // Shown the first time: at its origin, with the zoom of the level left.
  EXPECT_EQ(iXPosDragOffset, 0);
  EXPECT_EQ(iZoom, 5);
  EXPECT_EQ(Title(), std::string(kTitle) + "3 (unsaved: 2)");
  Key(SDLK_2);

  PasteATile();
  const std::string edited3 = Tables();
  EXPECT_EQ(Title(), std::string(kTitle) + "3 * (unsaved: 2, 3)");
  Key(SDLK_DELETE);
  ASSERT_TRUE(DeleteMarked());

  Key(SDLK_MINUS);
  ASSERT_EQ(iCurLevel, 2);
  EXPECT_FALSE(DeleteMarked());
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_EQ(ShownLevel().ulBack[row][column], pasted);
  EXPECT_EQ(iXPosDragOffset, -40);
  EXPECT_EQ(iZoom, 5);
  EXPECT_EQ(Title(), std::string(kTitle) + "2 * (unsaved: 2, 3)");
  // Undone back to its saved step, level 2 alone loses its mark.
  Key(SDLK_z, KMOD_LCTRL);
  EXPECT_EQ(Tables(), SampleLevelBytes(2));
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(Title(), std::string(kTitle) + "2 (unsaved: 3)");

  Key(SDLK_EQUALS);
  EXPECT_EQ(Tables(), edited3);
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_EQ(iZoom, 2);
  Key(SDLK_z, KMOD_LCTRL);
  EXPECT_EQ(Tables(), SampleLevelBytes(3));
  EXPECT_EQ(Title(), std::string(kTitle) + "3");
  // Nothing went to the disk.
  EXPECT_EQ(ReadFile("uncomp/2.lvl"), SampleLevelBytes(2));
  EXPECT_EQ(ReadFile("uncomp/3.lvl"), SampleLevelBytes(3));
}

// Each level comes back with exactly the view it was left with, Home's
// centring or a drag, and one shown the first time starts at its origin
// (with the zoom of the level left) however the level left was viewed.
TEST_F(LevelsOpen, EachLevelKeepsItsOwnView) {
  auto origin = [] { return std::make_pair(MapStartX(), MapStartY()); };
  // Level 3 as it is first shown from level 2 at Home's zoom, not centred.
  Key(SDLK_HOME);
  const int homeZoom = iZoom;
  ASSERT_NE(homeZoom, 4);
  Key(SDLK_0 + homeZoom);
  Key(SDLK_EQUALS);
  ASSERT_EQ(iCurLevel, 3);
  const auto level3First = origin();

  StartFresh();
  Key(SDLK_HOME);
  const auto level2Home = origin();
  Key(SDLK_EQUALS);
  ASSERT_EQ(iCurLevel, 3);
  EXPECT_EQ(origin(), level3First) << "level 3, first shown";
  Key(SDLK_4);
  PushMotion(300, 300);
  Push(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
  Push(MotionEvent(228, 270));
  Push(ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
  MainPass();
  const auto level3Dragged = origin();
  ASSERT_NE(level3Dragged, level3First);
  Key(SDLK_EQUALS);
  Key(SDLK_MINUS);
  EXPECT_EQ(origin(), level3Dragged) << "level 3, back";
  Key(SDLK_MINUS);
  ASSERT_EQ(iCurLevel, 2);
  EXPECT_EQ(origin(), level2Home) << "level 2, back";
}

TEST_F(LevelsOpen, TheLevelNumberIsMarkedWhileUnsaved) {
  // The pixels right of the digit, up to the next-level button.
  auto besideTheNumber = [] {
    ShowScreen();
    std::vector<uint32_t> pixels;
    for (int y = 2; y < 18; y++) {
      for (int x = 46; x < 52; x++) pixels.push_back(PixelAt(x, y));
    }
    return pixels;
  };
  const std::vector<uint32_t> saved = besideTheNumber();
  PasteATile();
  EXPECT_NE(besideTheNumber(), saved);
  Key(SDLK_z, KMOD_LCTRL);
  EXPECT_EQ(besideTheNumber(), saved);
}

TEST_F(LevelsOpen, ASelectionBelongsToItsLevel) {
  // Two rows and three columns from the cell at (300, 300) of the screen.
  const int row = CellRowAt(300), column = CellColumnAt(300);
  CtrlRightDrag(row, column, row + 1, column + 2);
  ExpectSelection(row, column, row + 1, column + 2);
  Key(SDLK_EQUALS);
  ASSERT_EQ(iCurLevel, 3);
  EXPECT_TRUE(RectEmpty(Selection()));
  // Cut on level 3 cuts nothing: there is no selection there.
  Key(SDLK_x, KMOD_LCTRL);
  EXPECT_EQ(Tables(), SampleLevelBytes(3));
  EXPECT_EQ(ShownOpen().iChanged, 0);
  ASSERT_NE(StatusText(), nullptr);
  EXPECT_STREQ(StatusText(), "Select cells first: Ctrl + right drag");
  Key(SDLK_MINUS);
  ExpectSelection(row, column, row + 1, column + 2);
}

TEST_F(LevelsOpen, ASelectionFollowsItsCellsThroughAResize) {
  // Level 2 is 40 by 12 cells; rows 2 to 4 and columns 3 to 5 are selected.
  const struct {
    const char* what;
    LevelResize change;
    bool kept;
    int row1, column1, row2, column2;
  } cases[] = {
      {"two columns added at the left", {2, 0, 0, 0}, true, 2, 5, 4, 7},
      {"a row removed at the top", {0, -1, 0, 0}, true, 1, 3, 3, 5},
      {"three columns removed at the left", {-3, 0, 0, 0}, true, 2, 1, 4, 2},
      {"all but four columns removed at the right", {0, 0, -36, 0}, true, 2, 3, 4, 4},
      {"five columns removed at the left", {-5, 0, 0, 0}, false, 0, 0, 0, 0},
      {"four rows removed at the top", {0, -4, 0, 0}, false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    Select(2, 3, 4, 5);
    ASSERT_EQ(ResizeLevel(ShownLevel(), c.change), 0);
    EXPECT_EQ(SelectionFollowResize(c.change), c.kept);
    if (c.kept) {
      ExpectSelection(c.row1, c.column1, c.row2, c.column2);
    } else {
      EXPECT_TRUE(RectEmpty(Selection()));
    }
  }
  // Through the level size screen, the bottom bar says when it is cleared.
  StartFresh();
  Select(2, 3, 4, 5);
  PushKey(SDLK_r);
  for (int n = 0; n < 5; n++) PushKey(SDLK_LEFT, KMOD_LSHIFT);
  PushKey(SDLK_RETURN);
  MainPass();
  EXPECT_EQ(ShownLevel().ulWidth, 35u);
  EXPECT_TRUE(RectEmpty(Selection()));
  ASSERT_NE(StatusText(), nullptr);
  EXPECT_STREQ(StatusText(),
               "Level is now 35 \xD7 12; the selected cells are gone: selection cleared; removed 11 objects");
}
