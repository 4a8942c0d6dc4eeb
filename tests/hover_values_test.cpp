// What the main screen shows of the object under the pointer without
// changing it: its values in the bottom bar, and for a raise button or a
// gate the line from each raise button to its gate; and the bottom bar's
// message starting after the pointer's map point however wide it is.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstring>
#include <string>

#include "app/app.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"

namespace {

class HoverValues : public SampleWorkTest {
 protected:
  // Level 3 cut to 10 by 10 cells with empty lists, at zoom 1.
  void StartFresh() override {
    ResetMainScreen(3);
    ShownLevel().ulWidth = ShownLevel().ulHeight = 10;
    for (uint32_t* count : {&ShownLevel().ulNrFront, &ShownLevel().ulNrChompers, &ShownLevel().ulNrSpikes, &ShownLevel().ulNrGates, &ShownLevel().ulNrRaise,
                            &ShownLevel().ulNrGuards, &ShownLevel().ulNrPotions, &ShownLevel().ulNrLoose}) {
      *count = 0;
    }
    iZoom = 1;
  }
  void TearDown() override { LevelLoad(3); }

  // Points at map point (x, y) and returns the bottom bar's text.
  static std::string BarAt(int x, int y) {
    PushMotion(MapStartX() + x * iZoom, MapStartY() + y * iZoom);
    MainPass();
    return BottomBarNow();
  }

  TestClock clock_;
};

// One object of each kind at map point (40, 30), in cell (3, 2).
TEST_F(HoverValues, EachKindSaysItsValues) {
  const struct {
    const char* what;
    void (*place)();
    const char* said;
  } kCases[] = {
      {"gate",
       [] {
         ShownLevel().ulNrGates = 2;
         ShownLevel().ulGateX[1] = 140;
         ShownLevel().ulGateY[1] = 30;
         ShownLevel().ulGateY[2] = 30;
         ShownLevel().ulGateX[2] = 40;
         ShownLevel().ulGateTimeOpen[2] = 120;
       },
       "gate 1: open 120"},
      {"raise button",
       [] {
         ShownLevel().ulNrRaise = 1;
         ShownLevel().ulRaiseX[1] = 40;
         ShownLevel().ulRaiseY[1] = 30;
         ShownLevel().ulRaiseGate[1] = 4;
       },
       "a raise button: opens gate 4"},
      {"guard",
       [] {
         ShownLevel().ulNrGuards = 1;
         ShownLevel().ulGuardX[1] = 40;
         ShownLevel().ulGuardY[1] = 30;
         ShownLevel().ulGuardDir[1] = 0;
         ShownLevel().ulGuardHP[1] = 5;
         uint32_t v = 1;
         for (uint32_t* column : {ShownLevel().ulGuardA, ShownLevel().ulGuardB, ShownLevel().ulGuardC, ShownLevel().ulGuardD, ShownLevel().ulGuardE, ShownLevel().ulGuardF}) column[1] = v++;
       },
       "a guard: facing left, 5 hit points, A-F 1 2 3 4 5 6"},
      {"potion",
       [] {
         ShownLevel().ulNrPotions = 1;
         ShownLevel().ulPotionX[1] = 40;
         ShownLevel().ulPotionY[1] = 30;
         ShownLevel().ulPotionType[1] = 2;
       },
       "a potion: type 2"},
      {"spikes",
       [] {
         ShownLevel().ulNrSpikes = 1;
         ShownLevel().ulSpikeX[1] = 40;
         ShownLevel().ulSpikeY[1] = 30;
         ShownLevel().ulSpikeRight[1] = 1;
       },
       "spikes: right side"},
      {"loose floor",
       [] {
         ShownLevel().ulNrLoose = 1;
         ShownLevel().ulLooseX[1] = 40;
         ShownLevel().ulLooseY[1] = 30;
         ShownLevel().ulLooseRight[1] = 0;
       },
       "a loose floor: left side"},
      {"chomper",
       [] {
         ShownLevel().ulNrChompers = 1;
         ShownLevel().ulChomperX[1] = 40;
         ShownLevel().ulChomperY[1] = 30;
         ShownLevel().ulChomperA[1] = 7;
       },
       "a chomper: A 7"},
      {"decoration",
       [] {
         ShownLevel().ulFrontTypes = 1;
         ShownLevel().ulFrontTypeNr[1] = '2';
         ShownLevel().ulNrFront = 1;
         ShownLevel().ulFrontType[1] = 0;
         ShownLevel().ulFrontX[1] = 40;
         ShownLevel().ulFrontY[1] = 30;
         ShownLevel().ulFrontA[1] = 9;
         ShownLevel().ulFrontB[1] = 11;
       },
       "a decoration: skeleton, A 9 B 11"},
      // A type past the level's type table has no kind, though the slot
      // behind the table holds a known code: the bar says so, as the check
      // and the map do.
      {"decoration past the type table",
       [] {
         ShownLevel().ulFrontTypes = 1;
         ShownLevel().ulFrontTypeNr[1] = '2';
         ShownLevel().ulFrontTypeNr[2] = '1';
         ShownLevel().ulNrFront = 1;
         ShownLevel().ulFrontType[1] = 1;
         ShownLevel().ulFrontX[1] = 40;
         ShownLevel().ulFrontY[1] = 30;
       },
       "a decoration: type 1 past the type table, A 0 B 0"},
      {"decoration of an unknown code",
       [] {
         ShownLevel().ulFrontTypes = 1;
         ShownLevel().ulFrontTypeNr[1] = 0x37;
         ShownLevel().ulNrFront = 1;
         ShownLevel().ulFrontType[1] = 0;
         ShownLevel().ulFrontX[1] = 40;
         ShownLevel().ulFrontY[1] = 30;
       },
       "a decoration: code 0x37, A 0 B 0"},
      {"spikes on neither side",
       [] {
         ShownLevel().ulNrSpikes = 1;
         ShownLevel().ulSpikeX[1] = 40;
         ShownLevel().ulSpikeY[1] = 30;
         ShownLevel().ulSpikeRight[1] = 2;
       },
       "spikes: unknown side"},
      {"guard facing neither way",
       [] {
         ShownLevel().ulNrGuards = 1;
         ShownLevel().ulGuardX[1] = 40;
         ShownLevel().ulGuardY[1] = 30;
         ShownLevel().ulGuardDir[1] = 7;
         ShownLevel().ulGuardHP[1] = 1;
         for (uint32_t* column : {ShownLevel().ulGuardA, ShownLevel().ulGuardB, ShownLevel().ulGuardC, ShownLevel().ulGuardD, ShownLevel().ulGuardE, ShownLevel().ulGuardF}) column[1] = 0;
       },
       "a guard: facing ?, 1 hit points, A-F 0 0 0 0 0 0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    ShownLevel().ulBack[2][3] = 0x2B;
    c.place();
    EXPECT_EQ(BarAt(41, 31), std::string("cell 3, 2  tile 0x2B  ") + c.said);
  }
}

// A line joins the raise button to its gate while either is hovered: the
// pixels half-way between them change, and stay as they were while the
// pointer rests elsewhere or the button's gate does not exist.
TEST_F(HoverValues, RaiseButtonLineToItsGate) {
  ShownLevel().ulNrGates = 1;
  ShownLevel().ulGateX[1] = 24;
  ShownLevel().ulGateY[1] = 200;
  ShownLevel().ulNrRaise = 1;
  ShownLevel().ulRaiseX[1] = 120;
  ShownLevel().ulRaiseY[1] = 200;
  ShownLevel().ulRaiseGate[1] = 0;
  iZoom = 2;
  // Half-way between the middles of the two pictures (8 map pixels above a
  // raise button's point, 23 above a gate's), in screen pixels.
  auto middle = [] {
    return SDL_Point{MapStartX() + (24 + 120) / 2 * iZoom, MapStartY() + (192 + 177) * iZoom / 2};
  };
  auto pixelAfterPointingAt = [&](int mapX, int mapY) {
    BarAt(mapX, mapY);
    ShowScreen();
    const SDL_Point at = middle();
    return PixelAt(at.x, at.y);
  };
  const uint32_t away = pixelAfterPointingAt(150, 40);
  EXPECT_NE(pixelAfterPointingAt(120, 200), away) << "the raise button hovered";
  EXPECT_NE(pixelAfterPointingAt(24, 200), away) << "the gate hovered";
  ShownLevel().ulRaiseGate[1] = 3;  // no such gate
  EXPECT_EQ(pixelAfterPointingAt(120, 200), away);
}

// The bottom bar's message begins after the pointer's map point, also for
// the widest points (the far corner of a 255 by 255 level) and negative
// ones: the point's text is drawn exactly as it is alone.
TEST_F(HoverValues, MessageNeverCoversTheMapPoint) {
  const struct {
    const char* what;
    int width, height;
    int x, y;  // the pointer, layout units
  } kCases[] = {
      {"far corner of the largest level", 255, 255, 707, 652},
      {"left of and above a small level", 1, 1, 5, 30},
  };
  CloseTestScreen();
  OpenTestScreenForBothScales();
  for (int scale : {1, 2}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
      StartFresh();
      iScale = scale;
      ShownLevel().ulWidth = static_cast<uint32_t>(c.width);
      ShownLevel().ulHeight = static_cast<uint32_t>(c.height);
      iXPosDragOffset = iYPosDragOffset = -100000;
      ShowStatus("Nothing to undo.");
      PushMotion(c.x * scale, c.y * scale);
      MainPass();
      const Frame drawn = ReadFrame();
      char point[40];
      snprintf(point, sizeof point, "%.1f, %.1f", static_cast<double>(c.x * scale - MapStartX()),
               static_cast<double>(c.y * scale - MapStartY()));
      EXPECT_GE(strlen(point), 14u) << point << ": as wide as map points get";
      // The point's text alone, on the same spot.
      ClearScreen(kBlue);
      snprintf(arText[0], kScratchTextBound, "%s", point);
      DisplayText(35, 660, 11, 1, color_wh, 1);
      const Frame alone = ReadFrame();
      int w = 0, h = 0;
      ASSERT_EQ(TTF_SizeText(font[11], point, &w, &h), 0);
      int differing = 0;
      for (int y = 660 * scale; y < 660 * scale + h; y++) {
        for (int x = 35 * scale; x < 35 * scale + w; x++) differing += drawn.At(x, y) != alone.At(x, y) ? 1 : 0;
      }
      EXPECT_EQ(differing, 0);
    }
  }
  iScale = 1;
  CloseTestScreen();
  OpenPlainTestScreen();
}

}  // namespace
