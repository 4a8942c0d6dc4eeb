// The main screen says what happened also when nothing did: at the ends of
// the history, for a click beside the level, for the first of two Deletes,
// for a drag of a level that fits whole in the view; and Home's view of the
// whole level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"

namespace {

class SaidActions : public SampleWorkTest {
 protected:
  // Level 3 cut to 10 by 10 cells at zoom 2 (it fits the view), its lists
  // empty but for one chomper at map point (40, 100).
  void StartFresh() override {
    ResetMainScreen(3);
    ShownLevel().ulWidth = ShownLevel().ulHeight = 10;
    for (uint32_t* count : {&ShownLevel().ulNrFront, &ShownLevel().ulNrSpikes, &ShownLevel().ulNrGates, &ShownLevel().ulNrRaise, &ShownLevel().ulNrGuards,
                            &ShownLevel().ulNrPotions, &ShownLevel().ulNrLoose}) {
      *count = 0;
    }
    ShownLevel().ulNrChompers = 1;
    ShownLevel().ulChomperX[1] = 40;
    ShownLevel().ulChomperY[1] = 100;
    iZoom = 2;
    iFitView = 0;
    HistoryReset(ShownOpen());
  }
  void TearDown() override {
    iFitView = 0;
    LevelLoad(3);
  }
  TestClock clock_;
};

}  // namespace

TEST_F(SaidActions, NothingHappenedIsSaid) {
  const struct {
    const char* what;
    void (*act)();
    const char* said;
  } kCases[] = {
      {"undo with an empty history", [] { PushKey(SDLK_z, KMOD_LCTRL); }, "Nothing to undo."},
      {"redo with an empty history", [] { PushKey(SDLK_y, KMOD_LCTRL); }, "Nothing to redo."},
      {"a click beside the level",
       [] {
         PushMotion(MapStartX() - 20, MapStartY() + 20);
         PushClick(SDL_BUTTON_LEFT);
       },
       "Outside the level: click on one of its cells to choose a tile"},
      {"a right click beside the level",
       [] {
         PushMotion(MapStartX() + 20, MapStartY() - 10);
         PushClick(SDL_BUTTON_RIGHT);
       },
       "Outside the level: right click on one of its cells to add an object"},
      {"the first Delete",
       [] {
         PushMotion(MapStartX() + 45 * iZoom, MapStartY() + 95 * iZoom);
         PushKey(SDLK_DELETE);
       },
       "Delete again to remove the chomper"},
      {"a drag of a level that fits",
       [] {
         PushMotion(MapStartX() + 40, MapStartY() + 40);
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(MapStartX() + 60, MapStartY() + 50);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       },
       "The whole level is in view: there is nothing to drag"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    const std::vector<unsigned char> before = LevelFileImage(ShownLevel());
    c.act();
    MainPass();
    EXPECT_EQ(StatusNow(), c.said);
    EXPECT_EQ(LevelFileImage(ShownLevel()), before) << "nothing changed";
    EXPECT_EQ(ShownOpen().iChanged, 0);
  }
  // A drag of a level larger than the view says nothing.
  StartFresh();
  clock_.now += kStatusMs;  // the last message is gone
  ShownLevel().ulWidth = ShownLevel().ulHeight = 200;
  PushMotion(300, 300);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushMotion(320, 330);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  MainPass();
  EXPECT_EQ(StatusNow(), "");
  EXPECT_EQ(iXPosDragOffset, 20);
}

// Home: the largest zoom at which the whole level fits the map area (705 by
// 625 layout units), the level centred in it.
TEST_F(SaidActions, HomeShowsTheWholeLevel) {
  const struct {
    uint32_t width, height;
    int zoom;
  } kCases[] = {
      {1, 1, 7},    {10, 10, 2},  {20, 5, 2},   {44, 26, 1},
      {6, 3, 7},    {7, 3, 6},
  };
  for (int scale : {1, 2}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::to_string(c.width) + " by " + std::to_string(c.height) + " at scale " +
                   std::to_string(scale));
      StartFresh();
      iScale = scale;
      ShownLevel().ulWidth = c.width;
      ShownLevel().ulHeight = c.height;
      iXPosDragOffset = 123;
      PushKey(SDLK_HOME);
      MainPass();
      ASSERT_EQ(iZoom, c.zoom);
      const long long w = 16LL * c.width * c.zoom, h = 24LL * c.height * c.zoom;
      // Centred: as much room left as right, above as below (within a pixel).
      const long long left = MapStartX() - 4 * scale, right = 709 * scale - (MapStartX() + w);
      const long long top = MapStartY() - 29 * scale, bottom = 654 * scale - (MapStartY() + h);
      EXPECT_GE(left, 0);
      EXPECT_GE(top, 0);
      EXPECT_LE(std::llabs(left - right), 1);
      EXPECT_LE(std::llabs(top - bottom), 1);
      EXPECT_EQ(StatusNow(), "The whole level at zoom " + std::to_string(c.zoom));
    }
  }
  iScale = 1;
  // Too large even at zoom 1: zoom 1, said.
  StartFresh();
  ShownLevel().ulWidth = 45;
  PushKey(SDLK_HOME);
  MainPass();
  EXPECT_EQ(iZoom, 1);
  EXPECT_EQ(iFitView, 0);
  EXPECT_EQ(StatusNow(), "The level is larger than the view even at zoom 1");
}

// The view stays until the next zoom change or drag, which anchor the level
// again at the map area's bottom right.
TEST_F(SaidActions, HomeViewLastsUntilAZoomChangeOrADrag) {
  const struct {
    const char* what;
    void (*act)();
  } kCases[] = {
      {"a zoom key", [] { PushKey(SDLK_1); }},
      {"the wheel", [] {
         PushMotion(300, 300);
         PushWheel(-1);
       }},
      {"a drag", [] {
         PushMotion(600, 600);
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(610, 600);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    PushKey(SDLK_HOME);
    MainPass();
    ASSERT_EQ(iFitView, 1);
    PushKey(SDLK_F12);  // a key bound to nothing keeps the view
    MainPass();
    ASSERT_EQ(iFitView, 1);
    c.act();
    MainPass();
    EXPECT_EQ(iFitView, 0);
    EXPECT_EQ(MapStartX() + 16 * 10 * iZoom, 708) << "against the right edge again";
  }
}
