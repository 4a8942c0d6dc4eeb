// The main screen's dispatch, driven by real SDL events pushed into the queue
// (keys, mouse, wheel, and a virtual game controller) and run through one
// pass of the main loop, with real level files and the real screens that the
// bindings open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "level/tables.h"
#include "level/writer.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "package/package.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/mounts.h"
#include "support/sample_work.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

std::string Times(const char* name, int count) {
  std::string all;
  for (int n = 0; n < count; n++) all += (n == 0 ? "" : " ") + std::string(name);
  return all;
}

class MainLoopDispatch : public SampleWorkTest {
 protected:
  static void SetUpTestSuite() {
    SampleWorkTest::SetUpTestSuite();
    iNoAudio = 0;
    // The main screen's own sounds, real files each of its own length.
    LearnSoundLengths({"screen2or3", "extras", "ok_close", "level_change", "plus_minus"});
  }

  // The state every test starts from, also for each case of a table.
  void StartFresh() override {
    ResetMainScreen(3);
    iLastBack = 4;
  }

  // Runs one pass of the main loop over the pushed events.
  static void Pass() { MainPass(); }

  // Moves the pointer and redraws, so that the hovered cell is known.
  static void PointAt(int x, int y) {
    PushMotion(x, y);
    Pass();
  }

  TestClock clock_;
};

// The pacing at the end of a pass sleeps in 10 ms steps until 25 ms have
// passed since the last pass ended.
TEST_F(MainLoopDispatch, PacingSleepsUntilTwentyFiveMillisecondsHavePassed) {
  const struct {
    Uint32 elapsed;
    size_t sleeps;
  } cases[] = {{0, 3}, {5, 2}, {15, 1}, {24, 1}, {25, 0}, {400, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elapsed);
    clock_.sleeps.clear();
    looptime = clock_.now - c.elapsed;
    Pass();
    EXPECT_EQ(clock_.sleeps, std::vector<Uint32>(c.sleeps, 10));
    EXPECT_EQ(looptime, clock_.now);
  }
}

// With animations on, a pass redraws by itself once more than 33 ms have
// passed since the last timed redraw; without them, never.
TEST_F(MainLoopDispatch, TimedRedrawForTheTorches) {
  constexpr uint32_t kUntouched = 0x123456;
  const struct {
    int noAnim;
    Uint32 sinceRedraw;
    bool redraws;
  } cases[] = {{0, 33, false}, {0, 34, true}, {0, 500, true}, {1, 500, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "no animation " << c.noAnim << ", " << c.sinceRedraw << " ms");
    iNoAnim = c.noAnim;
    const Uint32 before = clock_.now - c.sinceRedraw;
    oldticks = before;
    ClearScreen(kUntouched);
    Pass();
    EXPECT_EQ(PixelAt(2, 2) != kUntouched, c.redraws);
    // A redraw notes when it ran (the torch drawing reads the ticks too).
    EXPECT_EQ(oldticks != before, c.redraws);
  }
  iNoAnim = 1;
}

TEST_F(MainLoopDispatch, ZoomKeysAndWheel) {
  struct Case {
    const char* what;
    int zoomBefore;
    void (*events)();
    int zoomAfter, sounds;
  };
  const Case kCases[] = {
      {"4 at zoom 4", 4, [] { PushKey(SDLK_4); }, 4, 0},
      {"7", 4, [] { PushKey(SDLK_7); }, 7, 1},
      {"keypad 2", 4, [] { PushKey(SDLK_KP_2); }, 2, 1},
      {"8 is no zoom key", 4, [] { PushKey(SDLK_8); }, 4, 0},
      {"wheel up", 3, [] { PushWheel(1); }, 4, 1},
      {"wheel up, any amount is one step", 3, [] { PushWheel(9); }, 4, 1},
      {"wheel up at 7", 7, [] { PushWheel(1); }, 7, 0},
      {"wheel down", 5, [] { PushWheel(-3); }, 4, 1},
      {"wheel down at 1", 1, [] { PushWheel(-1); }, 1, 0},
      {"two wheel steps", 2, [] { PushWheel(1); PushWheel(1); }, 4, 2},
  };
  for (const Case& c : kCases) {
    ResetSounds();
    iZoom = c.zoomBefore;
    c.events();
    Pass();
    EXPECT_EQ(iZoom, c.zoomAfter) << c.what;
    EXPECT_EQ(SoundsPlayed(), c.sounds) << c.what;
    EXPECT_EQ(SoundNamesPlayed(), Times("screen2or3", c.sounds)) << c.what;
  }
}

TEST_F(MainLoopDispatch, LevelSwitchByKeyButtonAndLimits) {
  struct Case {
    const char* what;
    int before;
    void (*events)();
    int after;
  };
  const Case kCases[] = {
      {"equals", 3, [] { PushKey(SDLK_EQUALS); }, 4},
      {"keypad plus", 3, [] { PushKey(SDLK_KP_PLUS); }, 4},
      {"minus", 3, [] { PushKey(SDLK_MINUS); }, 2},
      {"keypad minus", 3, [] { PushKey(SDLK_KP_MINUS); }, 2},
      {"minus at 0", 0, [] { PushKey(SDLK_MINUS); }, 0},
      {"equals at 6", 6, [] { PushKey(SDLK_EQUALS); }, 6},
      {"key repeat", 1, [] { PushKey(SDLK_EQUALS); PushKey(SDLK_EQUALS); PushKey(SDLK_EQUALS); }, 4},
      {"next button", 3, [] { PushMotion(60, 10); PushClick(SDL_BUTTON_LEFT); }, 4},
      {"previous button edge", 3, [] { PushMotion(27, 27); PushClick(SDL_BUTTON_LEFT); }, 2},
      {"right button on next", 3, [] { PushMotion(60, 10); PushClick(SDL_BUTTON_RIGHT); }, 3},
      {"between the buttons", 3, [] { PushMotion(40, 10); PushClick(SDL_BUTTON_LEFT); }, 3},
  };
  auto fingerprint = [] {
    return std::to_string(ShownLevel().ulWidth) + " " + std::to_string(ShownLevel().ulHeight) + " " +
           std::to_string(ShownLevel().ulPrinceX) + " " + std::to_string(ShownLevel().ulPrinceY) + " " +
           std::to_string(ShownLevel().ulNrFront) + " " + std::to_string(ShownLevel().ulNrGuards);
  };
  for (const Case& c : kCases) {
    FillSampleLevel(c.after);
    const std::string expected = fingerprint();
    iCurLevel = c.before;
    LevelLoad(c.before);
    ForgetLevelsInMemory();  // the level switched to is read from uncomp/
    deleteMark.x = deleteMark.y = 5;
    ResetSounds();
    c.events();
    Pass();
    EXPECT_EQ(iCurLevel, c.after) << c.what;
    EXPECT_EQ(SoundNamesPlayed(), Times("level_change", std::abs(c.after - c.before))) << c.what;
    if (c.after != c.before) {
      EXPECT_EQ(deleteMark.x, -1) << c.what;
      EXPECT_EQ(ShownOpen().iChanged, 0) << c.what;
      EXPECT_EQ(fingerprint(), expected) << c.what;
    }
  }
}

TEST_F(MainLoopDispatch, PressMarksTheButtonReleaseClearsIt) {
  struct Case {
    int x, y, downAt;
  };
  // On a shared edge column the later button is marked.
  constexpr Case kCases[] = {{2, 2, 1},     {77, 27, 2},  {620, 10, 3}, {635, 10, 4},
                             {660, 27, 5},  {700, 2, 6},  {2, 680, 7},  {710, 655, 8},
                             {300, 300, 0}, {28, 10, 0}};
  for (const Case& c : kCases) {
    PushMotion(c.x, c.y);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    Pass();
    EXPECT_EQ(iDownAt, c.downAt) << c.x << "," << c.y;
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE);
    Pass();
    EXPECT_EQ(iDownAt, 0);
  }
}

TEST_F(MainLoopDispatch, PasteWithShiftClickOrApostrophe) {
  PointAt(300, 300);
  ASSERT_NE(iHoverRow, 0);
  const int row = iHoverRow, column = iHoverColumn;
  ShownLevel().ulBack[row][column] = 0x10;
  iLastBack = 0x21;

  PushMods(KMOD_LSHIFT);
  PushClick(SDL_BUTTON_LEFT);
  PushMods(KMOD_NONE);
  Pass();
  EXPECT_EQ(ShownLevel().ulBack[row][column], 0x21u);
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_EQ(SoundsPlayed(), 1);
  EXPECT_EQ(SoundNamesPlayed(), "ok_close");

  ShownLevel().ulBack[row][column] = 0x10;
  PushKey(SDLK_QUOTE);
  Pass();
  EXPECT_EQ(ShownLevel().ulBack[row][column], 0x21u);
  EXPECT_EQ(ShownOpen().iChanged, 2);

  // The tile the cell holds already: no change, no sound.
  ResetSounds();
  PushKey(SDLK_QUOTE);
  Pass();
  EXPECT_EQ(ShownOpen().iChanged, 2);
  EXPECT_EQ(SoundsPlayed(), 0);

  // Over no cell the apostrophe does nothing: a level of one cell, pointer far away.
  ShownLevel().ulWidth = ShownLevel().ulHeight = 1;
  PointAt(10, 400);
  EXPECT_EQ(iHoverRow, 0);
  PushKey(SDLK_QUOTE);
  Pass();
  EXPECT_EQ(ShownOpen().iChanged, 2);
}

// A press and release without moving opens the screen for the cell; the
// closing key c (which the main screen ignores) then shuts it, and its closing
// sound tells that it was open.
TEST_F(MainLoopDispatch, ClickOpensTheCellScreensUnlessDragged) {
  struct Case {
    const char* what;
    void (*events)();
    int sounds;
  };
  const Case kCases[] = {
      {"left click: tile picker", [] { PushClick(SDL_BUTTON_LEFT); }, 1},
      {"right click: object editor", [] { PushClick(SDL_BUTTON_RIGHT); }, 1},
      {"Return: tile picker", [] { PushKey(SDLK_RETURN); }, 1},
      {"Insert: object editor", [] { PushKey(SDLK_INSERT); }, 1},
      {"left drag", [] {
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(301, 300);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       }, 0},
      {"right after a drag", [] {
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(301, 300);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
         PushClick(SDL_BUTTON_MIDDLE);  // a press starts a new drag and clears the moved flag
         PushMotion(302, 300);
         PushClick(SDL_BUTTON_RIGHT);
       }, 1},
      {"Insert after a drag", [] {
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(301, 300);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
         PushKey(SDLK_INSERT);
       }, 0},
  };
  for (const Case& c : kCases) {
    iDraggingMoved = 0;
    DropDeleteMark();
    PointAt(300, 300);
    ResetSounds();
    c.events();
    PushKey(SDLK_c);
    Pass();
    EXPECT_EQ(SoundsPlayed(), c.sounds) << c.what;
  }
}

TEST_F(MainLoopDispatch, DragPansTheMapAndEndsOutsideIt) {
  iXPosDragOffset = iYPosDragOffset = 0;
  // A level of 24 by 10 cells with the prince at (192, 115): at zoom 4 the
  // map starts at (356 - 4 * 192, 341 - 4 * 113) = (-412, -111), inside the
  // bounds (708 - 24 * 64, 653 - 10 * 96) = (-828, -307) and (4, 29).
  ShownLevel().ulWidth = 24;
  ShownLevel().ulHeight = 10;
  ShownLevel().ulPrinceX = 192;
  ShownLevel().ulPrinceY = 115;
  PointAt(300, 300);
  EXPECT_EQ(MapStartX(), -412);
  EXPECT_EQ(MapStartY(), -111);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  PushMotion(290, 310);
  PushMotion(280, 330);
  Pass();
  EXPECT_EQ(iDraggingMap, 1);
  EXPECT_EQ(iDraggingMoved, 1);
  EXPECT_EQ(iXPosDragOffset, -20);
  EXPECT_EQ(iYPosDragOffset, 30);
  EXPECT_EQ(MapStartX(), -432);
  EXPECT_EQ(MapStartY(), -81);
  PushMotion(280, 10);  // over the frame: the drag ends
  PushMotion(280, 300);
  Pass();
  EXPECT_EQ(iDraggingMap, 0);
  EXPECT_EQ(iYPosDragOffset, 30);
  PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  PushKey(SDLK_c);
  Pass();
  EXPECT_EQ(SoundsPlayed(), 0) << "a release after a drag opens nothing";
}

TEST_F(MainLoopDispatch, TwoStepDeleteAndTheRefusals) {
  iZoom = 1;
  // The first chomper and the first gate moved under two points of the map area.
  const int x = 300, y = 300;
  ShownLevel().ulChomperX[1] = static_cast<uint32_t>(x - MapStartX());
  ShownLevel().ulChomperY[1] = static_cast<uint32_t>(y - MapStartY());
  ShownLevel().ulGateX[1] = static_cast<uint32_t>(400 - MapStartX());
  ShownLevel().ulGateY[1] = static_cast<uint32_t>(400 - MapStartY());
  PointAt(x, y);
  PushKey(SDLK_DELETE);
  Pass();
  ASSERT_EQ(deleteMark.x, static_cast<int>(ShownLevel().ulChomperX[1]));
  ASSERT_EQ(deleteMark.y, static_cast<int>(ShownLevel().ulChomperY[1]));
  ASSERT_EQ(deleteMark.what, 2);
  const uint32_t chompers = ShownLevel().ulNrChompers;
  // Moving one pixel marks again instead of deleting.
  PointAt(x + 1, y);
  PushKey(SDLK_DELETE);
  Pass();
  EXPECT_NE(deleteMark.x, -1);
  PushClick(SDL_BUTTON_MIDDLE);  // the middle button deletes from the same place
  Pass();
  EXPECT_EQ(deleteMark.x, -1);
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_EQ(ShownLevel().ulNrChompers, chompers - 1);

  // The only decoration, spikes, gate or potion of a level cannot go: each
  // is moved under the pointer in turn, with a count of one.
  const struct {
    int kind;
    uint32_t *count, *x, *y;
    const char* refusal;
  } kLastOnes[] = {
      {1, &ShownLevel().ulNrFront, ShownLevel().ulFrontX, ShownLevel().ulFrontY, "Cannot remove: each level must have 1+ front."},
      {3, &ShownLevel().ulNrSpikes, ShownLevel().ulSpikeX, ShownLevel().ulSpikeY, "Cannot remove: each level must have 1+ spikes."},
      {4, &ShownLevel().ulNrGates, ShownLevel().ulGateX, ShownLevel().ulGateY, "Cannot remove: each level must have 1+ gates."},
      {7, &ShownLevel().ulNrPotions, ShownLevel().ulPotionX, ShownLevel().ulPotionY, "Cannot remove: each level must have 1+ potions."},
  };
  for (const auto& c : kLastOnes) {
    SCOPED_TRACE(c.refusal);
    ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions =
        ShownLevel().ulNrLoose = 0;
    *c.count = 1;
    c.x[1] = static_cast<uint32_t>(400 - MapStartX());
    c.y[1] = static_cast<uint32_t>(400 - MapStartY());
    PointAt(400, 400);
    PushKey(SDLK_DELETE);
    Pass();
    ASSERT_EQ(deleteMark.what, c.kind);
    testing::internal::CaptureStdout();
    PushKey(SDLK_DELETE);
    Pass();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(std::string("[ WARN ] ") + c.refusal), std::string::npos) << out;
    EXPECT_EQ(*c.count, 1u);
    EXPECT_EQ(deleteMark.x, -1);
    EXPECT_EQ(ShownOpen().iChanged, 1);
  }

  // With nothing marked, a search that finds nothing new deletes nothing.
  ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions =
      ShownLevel().ulNrLoose = 0;
  PushKey(SDLK_DELETE);
  Pass();
  EXPECT_EQ(deleteMark.x, -1);
  EXPECT_EQ(ShownOpen().iChanged, 1);
}

// Snapping stores small negative positions, as 32-bit two's complement
// after an edit and as a 16-bit word after a reload: either form lies just
// outside the top or left edge, is drawn there and can be deleted.
TEST_F(MainLoopDispatch, ObjectsJustOutsideTheEdgesAreDrawnAndDeleted) {
  struct Case {
    const char* what;
    uint32_t* count;
    uint32_t* x;
    uint32_t* y;
    uint32_t storedX, storedY;
    int mapX, mapY;
  } cases[] = {
      {"loose floor at x -4, held", &ShownLevel().ulNrLoose, ShownLevel().ulLooseX, ShownLevel().ulLooseY, 0xFFFFFFFC, 100, -4, 100},
      {"loose floor at x -4, reloaded", &ShownLevel().ulNrLoose, ShownLevel().ulLooseX, ShownLevel().ulLooseY, 0xFFFC, 100, -4, 100},
      {"raise button at y -2, held", &ShownLevel().ulNrRaise, ShownLevel().ulRaiseX, ShownLevel().ulRaiseY, 100, 0xFFFFFFFE, 100, -2},
      {"raise button at y -2, reloaded", &ShownLevel().ulNrRaise, ShownLevel().ulRaiseX, ShownLevel().ulRaiseY, 100, 0xFFFE, 100, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    // The map's top-left corner at the map area's, and no other object.
    iXPosDragOffset = iYPosDragOffset = 100000;
    ASSERT_EQ(MapStartX(), 4);
    ASSERT_EQ(MapStartY(), 29);
    ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions =
        ShownLevel().ulNrLoose = 0;
    ShowScreen();
    const std::vector<uint32_t> without = ReadScreen();
    *c.count = 1;
    c.x[1] = c.storedX;
    c.y[1] = c.storedY;
    ShowScreen();
    EXPECT_NE(ReadScreen(), without);

    // The nearest-object search finds it from the map's corner; the second
    // Delete from the same place removes it.
    PointAt(4, 29);
    PushKey(SDLK_DELETE);
    Pass();
    EXPECT_EQ(deleteMark.x, c.mapX);
    EXPECT_EQ(deleteMark.y, c.mapY);
    PushKey(SDLK_DELETE);
    Pass();
    EXPECT_EQ(*c.count, 0u);
    EXPECT_EQ(ShownOpen().iChanged, 1);
  }
  iXPosDragOffset = iYPosDragOffset = 0;
}

// The keys that open the level text, help and options screens. Inside the
// screen the left button goes down on the OK (or Save) button, which all
// three place alike; the pressed flag that stays set tells which screen took
// it. Escape, pushed after a while, closes the screen; a key that opened
// nothing leaves the flags clear and the Escape unread.
TEST_F(MainLoopDispatch, KeysOpenTheirScreens) {
  ASSERT_TRUE(WriteFile("uncomp/F.class", SampleClassFile()));
  struct Case {
    const char* what;
    SDL_Keycode key;
    SDL_Keymod mod;
    int* pressed;
  };
  const Case kCases[] = {
      {"T: level text", SDLK_t, KMOD_NONE, &iTextOK},
      {"F1: help", SDLK_F1, KMOD_NONE, &iHelpOK},
      {"Shift+slash: help", SDLK_SLASH, KMOD_RSHIFT, &iHelpOK},
      {"E: options", SDLK_e, KMOD_NONE, &iEXESave},
      {"F2: options", SDLK_F2, KMOD_NONE, &iEXESave},
  };
  const uint32_t guards = ShownLevel().ulNrGuards;
  for (const Case& c : kCases) {
    iTextOK = iHelpOK = iEXESave = 0;
    {
      Closer closer(SDLK_ESCAPE);
      PushKey(c.key, c.mod);
      PushMotion(680, 640);
      PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
      Pass();
      EXPECT_TRUE(closer.fired()) << c.what;
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_EQ(*c.pressed, 1) << c.what;
    EXPECT_EQ(iTextOK + iHelpOK + iEXESave, 1) << c.what;
    EXPECT_EQ(ShownLevel().ulNrGuards, guards) << c.what << ": the level is not cleared";
  }
}

// F and Alt+Return toggle full screen, Z steps the window size; Return
// without Alt does not touch the window, nor does Z with Ctrl held (undo and
// redo, with nothing to undo or redo here).
TEST_F(MainLoopDispatch, WindowKeys) {
  struct Case {
    const char* what;
    SDL_Keycode key;
    SDL_Keymod mod;
    int scale, fullscreen;
    bool steps = true;
  };
  const Case kCases[] = {
      {"F", SDLK_f, KMOD_NONE, 1, kFullscreenFlag},
      {"F again", SDLK_f, KMOD_NONE, 1, 0},
      {"Alt+Return", SDLK_RETURN, KMOD_LALT, 1, kFullscreenFlag},
      {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, 1, 0},
      {"Z", SDLK_z, KMOD_NONE, 2, 0},
      {"Ctrl+Z", SDLK_z, KMOD_LCTRL, 2, 0, false},
      {"Ctrl+Shift+Z", SDLK_z, static_cast<SDL_Keymod>(KMOD_RCTRL | KMOD_LSHIFT), 2, 0, false},
      {"Ctrl+Y", SDLK_y, KMOD_RCTRL, 2, 0, false},
      {"Shift+Z", SDLK_z, KMOD_LSHIFT, 2, kFullscreenFlag},
      {"Z back to the start", SDLK_z, KMOD_NONE, 1, 0},
  };
  iScale = 1;
  iFullscreen = 0;
  PointAt(10, 400);  // over the frame: Return without Alt would open nothing here
  for (const Case& c : kCases) {
    PushKey(c.key, c.mod);
    Pass();
    EXPECT_EQ(iScale, c.scale) << c.what;
    EXPECT_EQ(iFullscreen, c.fullscreen) << c.what;
  }
  int steps = 0;
  for (const Case& c : kCases) steps += c.steps ? 1 : 0;
  EXPECT_EQ(SoundNamesPlayed(), Times("extras", steps));
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 712);
  EXPECT_EQ(h, 682);
}

// Q and Escape quit; with nothing unsaved the program ends at once. A key
// that opened a screen instead would wait there: the alarm ends that child.
TEST_F(MainLoopDispatch, QAndEscapeQuit) {
  for (SDL_Keycode key : {SDLK_q, SDLK_ESCAPE}) {
    EXPECT_EXIT(
        {
          alarm(10);
          PushKey(key);
          Pass();
        },
        testing::ExitedWithCode(0), "")
        << SDL_GetKeyName(key);
  }
}

// ---- Undo and redo --------------------------------------------------------

void PushCtrl(SDL_Keycode key, SDL_Keymod mod = KMOD_LCTRL) {
  PushKey(key, mod);
  MainPass();
}

// A Ctrl + right drag from the pointer to (x, y), Ctrl let go after it.
void SelectByCtrlDrag(int x, int y) {
  Push({ModsEvent(KMOD_LCTRL), ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), MotionEvent(x, y),
        ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT), ModsEvent(KMOD_NONE)});
}

// A paste of a tile the hovered cell does not hold.
void PasteOther() {
  iLastBack = ShownLevel().ulBack[iHoverRow][iHoverColumn] == 0x21 ? 0x22 : 0x21;
  PushKey(SDLK_QUOTE);
  MainPass();
}

// Each kind of edit through the main screen's real handlers and the screens
// they open: one change and one undo step, undone by Ctrl+Z back to the
// tables as they were and redone by Ctrl+Y (and Ctrl+Shift+Z), each saying
// so in the status line with a sound.
TEST_F(MainLoopDispatch, EveryKindOfEditIsOneStepUndoneAndRedoneByTheKeys) {
  struct Case {
    const char* name;
    void (*events)();
  };
  const Case kCases[] = {
      {"choose a tile",
       [] {
         PushClick(SDL_BUTTON_LEFT);
         Push({KeyEvent(SDLK_RIGHT), KeyEvent(SDLK_RETURN)});
       }},
      {"paste a tile",
       [] {
         iLastBack = ShownLevel().ulBack[iHoverRow][iHoverColumn] == 0x21 ? 0x22 : 0x21;
         PushKey(SDLK_QUOTE);
       }},
      {"add a guard",
       [] {
         PushClick(SDL_BUTTON_RIGHT);
         // From the first tile: left to 15, down to 16 and 17, the guard.
         Push({KeyEvent(SDLK_LEFT), KeyEvent(SDLK_DOWN), KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN)});
       }},
      {"move the prince",
       [] {
         PushClick(SDL_BUTTON_RIGHT);
         Push({KeyEvent(SDLK_RIGHT), KeyEvent(SDLK_RETURN)});  // tile 8
       }},
      {"delete a guard",
       [] {
         // The first guard right under the pointer is the nearest object.
         ShownLevel().ulGuardX[1] = static_cast<uint32_t>((iXPos - MapStartX()) / iZoom);
         ShownLevel().ulGuardY[1] = static_cast<uint32_t>((iYPos - MapStartY()) / iZoom);
         PushKey(SDLK_DELETE);
         PushKey(SDLK_DELETE);
       }},
      {"clear the level", [] { PushKey(SDLK_SLASH); }},
      {"cut a region",
       [] {
         SelectByCtrlDrag(492, 492);
         PushKey(SDLK_x, KMOD_LCTRL);
       }},
      {"paste a region",
       [] {
         SelectByCtrlDrag(492, 492);
         Push({KeyEvent(SDLK_c, KMOD_LCTRL), MotionEvent(364, 300), KeyEvent(SDLK_v, KMOD_RCTRL),
               KeyEvent(SDLK_v, KMOD_RCTRL)});
       }},
      {"resize the level",
       [] { Push({KeyEvent(SDLK_r), KeyEvent(SDLK_UP, KMOD_LSHIFT), KeyEvent(SDLK_RETURN)}); }},
      {"edit the level text",
       [] {
         PushKey(SDLK_t);
         Push({MotionEvent(200, 51 + 42 + 15), TextInputEvent("a"), TextInputEvent("b"),
               KeyEvent(SDLK_BACKSPACE), KeyEvent(SDLK_ESCAPE)});
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    StartFresh();
    PointAt(300, 300);
    ASSERT_NE(iHoverRow, 0);
    c.events();
    const std::vector<unsigned char> before = LevelFileImage(ShownLevel());
    ASSERT_EQ(ShownOpen().iChanged, 0);
    Pass();
    const std::vector<unsigned char> after = LevelFileImage(ShownLevel());
    ASSERT_NE(after, before);
    EXPECT_EQ(ShownOpen().iChanged, 1);
    ASSERT_NE(UndoName(ShownOpen()), nullptr);
    EXPECT_STREQ(UndoName(ShownOpen()), c.name);

    ResetSounds();
    PointAt(300, 300);
    PushCtrl(SDLK_z);
    EXPECT_EQ(LevelFileImage(ShownLevel()), before);
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(UndoName(ShownOpen()), nullptr) << "one step";
    EXPECT_STREQ(StatusText(), ("Undone: " + std::string(c.name)).c_str());
    EXPECT_EQ(SoundNamesPlayed(), "plus_minus");

    PushCtrl(SDLK_y, KMOD_RCTRL);
    EXPECT_EQ(LevelFileImage(ShownLevel()), after);
    EXPECT_EQ(ShownOpen().iChanged, 1);
    EXPECT_STREQ(StatusText(), ("Redone: " + std::string(c.name)).c_str());
    PushCtrl(SDLK_z);
    PushCtrl(SDLK_z, static_cast<SDL_Keymod>(KMOD_LCTRL | KMOD_RSHIFT));
    EXPECT_EQ(LevelFileImage(ShownLevel()), after);
    EXPECT_EQ(SoundNamesPlayed(), "plus_minus plus_minus plus_minus plus_minus");
  }
}

// With nothing to undo or redo, the keys change nothing and play nothing.
TEST_F(MainLoopDispatch, NothingToUndoOrRedoDoesNothing) {
  PointAt(300, 300);
  const std::vector<unsigned char> before = LevelFileImage(ShownLevel());
  ResetSounds();
  PushCtrl(SDLK_z);
  PushCtrl(SDLK_y);
  EXPECT_EQ(LevelFileImage(ShownLevel()), before);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(SoundsPlayed(), 0);
}

TEST_F(MainLoopDispatch, PasteOfTheTileTheCellHoldsCountsNothing) {
  PointAt(300, 300);
  iLastBack = static_cast<int>(ShownLevel().ulBack[iHoverRow][iHoverColumn]);
  PushKey(SDLK_QUOTE);
  Pass();
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(UndoName(ShownOpen()), nullptr);
}

// Whether the level counts as changed after edits, saves (S), undos and
// redos: unchanged exactly when the tables are back at the saved step.
TEST_F(MainLoopDispatch, SavedStateFollowsTheHistory) {
  mkdir("jar", 0700);
  ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
  ASSERT_EQ(SetPathFile(), 1);
  struct Case {
    const char* actions;  // e: paste, o: clear (another edit), s: save, u: undo, r: redo
    bool changed;
  };
  constexpr Case kCases[] = {
      {"eu", false}, {"esu", true}, {"esur", false}, {"euo", true}, {"eseu", false}, {"eusr", true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.actions);
    ASSERT_TRUE(WriteFile("uncomp/3.lvl", SampleLevelBytes(3)));
    StartFresh();
    PointAt(300, 300);
    for (const char* a = c.actions; *a != '\0'; a++) {
      switch (*a) {
        case 'e':
          PasteOther();
          break;
        case 'o':
          PushKey(SDLK_SLASH);
          Pass();
          break;
        case 's':
          PushKey(SDLK_s);
          Pass();
          ASSERT_EQ(ShownOpen().iChanged, 0) << "saved";
          break;
        case 'u':
          PushCtrl(SDLK_z);
          break;
        default:
          PushCtrl(SDLK_y);
          break;
      }
    }
    EXPECT_EQ(ShownOpen().iChanged != 0, c.changed);
  }
  ASSERT_TRUE(WriteFile("uncomp/3.lvl", SampleLevelBytes(3)));
}

// The status line shows for two seconds of the loop clock; the pass at which
// it has gone redraws the screen by itself, once.
TEST_F(MainLoopDispatch, StatusLineGoesAfterTwoSeconds) {
  PointAt(300, 300);
  PasteOther();
  const Uint32 shownAt = clock_.now;
  PushCtrl(SDLK_z);
  ASSERT_STREQ(StatusText(), "Undone: paste a tile");
  constexpr uint32_t kUntouched = 0x123456;
  const struct {
    Uint32 since;
    bool shown, redraws;
  } steps[] = {{kStatusMs - 1, true, false}, {kStatusMs, false, true}, {kStatusMs + 100, false, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.since);
    clock_.now = shownAt + step.since;
    EXPECT_EQ(StatusText() != nullptr, step.shown);
    ClearScreen(kUntouched);
    Pass();
    EXPECT_EQ(PixelAt(2, 2) != kUntouched, step.redraws);
  }
}

// What the status line says after each action through the main screen's real
// handlers and the screens they open; nullptr where nothing was done (a
// no-op, a visit that changed nothing, a failed save, whose warning said why).
TEST_F(MainLoopDispatch, StatusLineSaysWhatEachActionDid) {
  mkdir("jar", 0700);
  ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
  ASSERT_EQ(SetPathFile(), 1);
  ASSERT_TRUE(WriteFile("uncomp/F.class", std::string(23300, '\1')));
  struct Case {
    const char* action;
    void (*before)();      // run before the action, its own messages then let go
    const char* locked;    // a folder refusing writes during the action, or nullptr
    void (*events)();
    const char* said;
  };
  const Case kCases[] = {
      {"paste a tile", nullptr, nullptr, PasteOther, "Pasted a tile"},
      {"paste a tile by Shift+click", nullptr, nullptr,
       [] {
         iLastBack = ShownLevel().ulBack[iHoverRow][iHoverColumn] == 0x21 ? 0x22 : 0x21;
         Push({ModsEvent(KMOD_LSHIFT), ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
               ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), ModsEvent(KMOD_NONE)});
       },
       "Pasted a tile"},
      {"paste of the tile the cell holds",
       nullptr, nullptr,
       [] {
         iLastBack = static_cast<int>(ShownLevel().ulBack[iHoverRow][iHoverColumn]);
         PushKey(SDLK_QUOTE);
       },
       nullptr},
      {"choose a tile", nullptr, nullptr,
       [] {
         ShownLevel().ulBack[iHoverRow][iHoverColumn] = 0x21;
         PushClick(SDL_BUTTON_LEFT);
         Push({KeyEvent(SDLK_RIGHT), KeyEvent(SDLK_RETURN)});
       },
       "Chose tile 0x22"},
      {"add a guard", nullptr, nullptr,
       [] {
         PushClick(SDL_BUTTON_RIGHT);
         Push({KeyEvent(SDLK_LEFT), KeyEvent(SDLK_DOWN), KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN)});
       },
       "Added a guard"},
      {"add a guard to a full list", nullptr, nullptr,
       [] {
         ShownLevel().ulNrGuards = kListSlots - 1;
         PushClick(SDL_BUTTON_RIGHT);
         Push({KeyEvent(SDLK_LEFT), KeyEvent(SDLK_DOWN), KeyEvent(SDLK_DOWN), KeyEvent(SDLK_RETURN)});
       },
       "The level holds 1001 guards already"},
      {"move the prince", nullptr, nullptr,
       [] {
         PushClick(SDL_BUTTON_RIGHT);
         Push({KeyEvent(SDLK_RIGHT), KeyEvent(SDLK_RETURN)});
       },
       "Moved the prince"},
      {"delete a chomper", nullptr, nullptr,
       [] {
         ShownLevel().ulNrChompers = 1;
         ShownLevel().ulChomperX[1] = static_cast<uint32_t>((iXPos - MapStartX()) / iZoom);
         ShownLevel().ulChomperY[1] = static_cast<uint32_t>((iYPos - MapStartY()) / iZoom);
         PushKey(SDLK_DELETE);
         PushKey(SDLK_DELETE);
       },
       "Deleted a chomper"},
      {"delete of the last potion", nullptr, nullptr,
       [] {
         ShownLevel().ulNrPotions = 1;
         ShownLevel().ulPotionX[1] = static_cast<uint32_t>((iXPos - MapStartX()) / iZoom);
         ShownLevel().ulPotionY[1] = static_cast<uint32_t>((iYPos - MapStartY()) / iZoom);
         PushKey(SDLK_DELETE);
         PushKey(SDLK_DELETE);
       },
       "Each level keeps at least one potion"},
      {"clear", nullptr, nullptr, [] { PushKey(SDLK_SLASH); }, "Cleared the level"},
      {"level text typed", nullptr, nullptr,
       [] {
         PushKey(SDLK_t);
         Push({MotionEvent(200, 51 + 42 + 15), TextInputEvent("a"), KeyEvent(SDLK_ESCAPE)});
       },
       "Edited the level text"},
      {"level text typed and taken back", nullptr, nullptr,
       [] {
         PushKey(SDLK_t);
         Push({MotionEvent(200, 51 + 42 + 15), TextInputEvent("a"), KeyEvent(SDLK_BACKSPACE),
               KeyEvent(SDLK_ESCAPE)});
       },
       nullptr},
      {"save", PasteOther, nullptr, [] { PushKey(SDLK_s); }, "Saved level 3 into game.jar"},
      {"save of a level with problems",
       [] {
         PasteOther();
         ShownLevel().ulRaiseGate[1] = 9;
         ShownLevel().ulGuardDir[1] = 5;
       },
       nullptr, [] { PushKey(SDLK_s); }, "Saved level 3 into game.jar - 2 problems (K shows them)"},
      {"save of a level with one problem",
       [] {
         PasteOther();
         ShownLevel().ulGuardDir[1] = 5;
       },
       nullptr, [] { PushKey(SDLK_s); }, "Saved level 3 into game.jar - 1 problem (K shows it)"},
      {"save that fails", PasteOther, "uncomp", [] { PushKey(SDLK_s); }, nullptr},
      {"game options saved", nullptr, nullptr, [] { Push({KeyEvent(SDLK_e), KeyEvent(SDLK_s)}); },
       "Game options saved"},
      {"game options whose JAR refuses writes", nullptr, "jar",
       [] { Push({KeyEvent(SDLK_e), KeyEvent(SDLK_s)}); }, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.action);
    ASSERT_TRUE(WriteFile("uncomp/3.lvl", SampleLevelBytes(3)));
    SetUp();
    PointAt(300, 300);
    ASSERT_NE(iHoverRow, 0);
    if (c.before != nullptr) c.before();
    clock_.now += kStatusMs;
    ASSERT_EQ(StatusText(), nullptr);
    std::unique_ptr<ReadOnlyFolder> locked;
    if (c.locked != nullptr) {
      locked = std::make_unique<ReadOnlyFolder>(c.locked);
      ASSERT_TRUE(locked->ok());
    }
    c.events();
    testing::internal::CaptureStdout();
    Pass();
    testing::internal::GetCapturedStdout();
    locked.reset();
    if (c.said == nullptr) {
      EXPECT_EQ(StatusText(), nullptr) << StatusText();
    } else {
      EXPECT_STREQ(StatusText(), c.said);
    }
  }
  ASSERT_TRUE(WriteFile("uncomp/3.lvl", SampleLevelBytes(3)));
}

// A paste that changes nothing leaves nothing to save: Q quits at once.
TEST_F(MainLoopDispatch, NoOpPasteThenQQuitsAtOnce) {
  PointAt(300, 300);
  ASSERT_NE(iHoverRow, 0);
  iLastBack = static_cast<int>(ShownLevel().ulBack[iHoverRow][iHoverColumn]);
  EXPECT_EXIT(
      {
        alarm(10);
        PushMods(KMOD_LSHIFT);
        PushClick(SDL_BUTTON_LEFT);
        PushKey(SDLK_q, KMOD_LSHIFT);
        Pass();
      },
      testing::ExitedWithCode(0), "");
}

// "?" opens help whichever key typed it: the typed symbol, or a layout's
// own question-mark key; other typed symbols do nothing.
TEST_F(MainLoopDispatch, QuestionMarkOpensHelpOnAnyLayout) {
  const struct {
    const char* what;
    SDL_Event event;
    bool opens;
  } cases[] = {
      {"typed ?", TextInputEvent("?"), true},
      {"question-mark key", KeyEvent(SDLK_QUESTION), true},
      {"typed /", TextInputEvent("/"), false},
      {"typed ??", TextInputEvent("??"), false},
  };
  const uint32_t guards = ShownLevel().ulNrGuards;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    iHelpOK = 0;
    Closer closer(SDLK_ESCAPE);
    Push(c.event);
    PushMotion(650, 649);  // help's OK button
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    Pass();
    EXPECT_EQ(closer.fired(), c.opens);
    EXPECT_EQ(iHelpOK, c.opens ? 1 : 0);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_EQ(ShownLevel().ulNrGuards, guards);
  }
}

// The wheel zooms around the map point under the pointer: it stays there
// (within a map pixel) while the level's edges are far enough away.
TEST_F(MainLoopDispatch, WheelZoomKeepsTheMapPointUnderThePointer) {
  ShownLevel().ulWidth = ShownLevel().ulHeight = 200;
  ShownLevel().ulPrinceX = 1600;
  ShownLevel().ulPrinceY = 2400;
  const struct {
    int x, y, zoom, wheel;
  } cases[] = {
      {356, 341, 4, 1}, {100, 80, 4, 1},  {650, 600, 4, -1},
      {20, 640, 2, 1},  {700, 40, 7, -1}, {333, 222, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " zoom " << c.zoom);
    iXPosDragOffset = iYPosDragOffset = 0;
    iZoom = c.zoom;
    PointAt(c.x, c.y);
    const double mapX = static_cast<double>(c.x - MapStartX()) / iZoom;
    const double mapY = static_cast<double>(c.y - MapStartY()) / iZoom;
    PushWheel(c.wheel);
    Pass();
    ASSERT_EQ(iZoom, c.zoom + c.wheel);
    EXPECT_NEAR(static_cast<double>(c.x - MapStartX()) / iZoom, mapX, 1.0);
    EXPECT_NEAR(static_cast<double>(c.y - MapStartY()) / iZoom, mapY, 1.0);
  }
  // Off the map the wheel zooms without moving it.
  iXPosDragOffset = iYPosDragOffset = 0;
  iZoom = 3;
  PointAt(300, 15);
  PushWheel(1);
  Pass();
  EXPECT_EQ(iZoom, 4);
  EXPECT_EQ(iXPosDragOffset, 0);
  EXPECT_EQ(iYPosDragOffset, 0);
  iXPosDragOffset = iYPosDragOffset = 0;
}

// What the bottom bar says where the pointer is: each interface button's
// name and key, or the hovered cell with its tile code and the object the
// delete search would mark with its values, elsewhere the painting bindings; what an action
// did comes before all of them while it shows.
TEST_F(MainLoopDispatch, BottomBarHintsAndCellStatus) {
  static const char kBindings[] =
      "Shift+drag: paint, Ctrl+click: fill, Ctrl+Shift+drag: box, P: pick tile, L: lines";
  const struct {
    int x, y;
    const char* text;
  } buttons[] = {
      {14, 14, "Previous level (-)"}, {64, 14, "Next level (=)"},
      {620, 14, "Game options (E)"},  {645, 14, "Level text (T)"},
      {670, 14, "Play-test (D)"},     {700, 14, "Help (F1)"},
      {14, 667, "Save (S), all levels (Shift+S)"}, {700, 667, "Quit (Q)"},
      {300, 15, kBindings},           {356, 667, kBindings},
  };
  char text[kMessageSize + 1];
  for (const auto& b : buttons) {
    PointAt(b.x, b.y);
    ShowScreen();
    EXPECT_EQ(BottomBarNow(), b.text) << b.x << "," << b.y;
  }
  // A message of what was done comes first, also over a button.
  PointAt(14, 667);
  ShowStatus("Saved level 3 into game.jar");
  BottomBarText(MapView{}, text, sizeof text);
  EXPECT_STREQ(text, "Saved level 3 into game.jar");
  clock_.now += kStatusMs;
  BottomBarText(MapView{}, text, sizeof text);
  EXPECT_STREQ(text, "Save (S), all levels (Shift+S)");
  // On the sample of the user's data folder, where the bindings would be,
  // where the user's JAR goes; a button's hint still comes first.
  snprintf(sSampleJarFolder, sizeof sSampleJarFolder, "/home/u/.local/share/kelvora/jar/");
  EXPECT_EQ(BottomBarNow(), "Save (S), all levels (Shift+S)");
  PointAt(300, 15);
  EXPECT_EQ(BottomBarNow(), "Sample game: put your game's JAR into /home/u/.local/share/kelvora/jar/");
  sSampleJarFolder[0] = '\0';
  EXPECT_EQ(BottomBarNow(), kBindings);
  // Over the map: a level of 3 by 2 cells at zoom 1, one guard in it.
  FillSampleLevel(3);
  ShownLevel().ulWidth = 3;
  ShownLevel().ulHeight = 2;
  for (uint32_t* count : {&ShownLevel().ulNrFront, &ShownLevel().ulNrChompers, &ShownLevel().ulNrSpikes, &ShownLevel().ulNrGates, &ShownLevel().ulNrRaise,
                          &ShownLevel().ulNrPotions, &ShownLevel().ulNrLoose}) {
    *count = 0;
  }
  ShownLevel().ulNrGuards = 1;
  ShownLevel().ulGuardX[1] = 40;
  ShownLevel().ulGuardY[1] = 30;
  ShownLevel().ulGuardDir[1] = 1;
  ShownLevel().ulGuardHP[1] = 3;
  for (uint32_t* column : {ShownLevel().ulGuardA, ShownLevel().ulGuardB, ShownLevel().ulGuardC, ShownLevel().ulGuardD, ShownLevel().ulGuardE, ShownLevel().ulGuardF}) column[1] = 0;
  ShownLevel().ulBack[2][3] = 0x2B;
  iZoom = 1;
  iXPosDragOffset = iYPosDragOffset = 0;
  const int x = MapStartX() + 40, y = MapStartY() + 30;  // cell (column 3, row 2)
  PointAt(x, y);
  EXPECT_EQ(BottomBarNow(), "cell 3, 2  tile 0x2B  a guard: facing right, 3 hit points, A-F 0 0 0 0 0 0");
  // The search leaves the delete mark as it was.
  EXPECT_EQ(deleteMark.x, -1);
  EXPECT_EQ(deleteMark.y, -1);
  // Without objects the cell alone.
  ShownLevel().ulNrGuards = 0;
  EXPECT_EQ(BottomBarNow(), "cell 3, 2  tile 0x2B");
  LevelLoad(3);
}

// The window title names the level and marks unsaved changes.
TEST_F(MainLoopDispatch, TitleFollowsTheLevelAndTheCounter) {
  const struct {
    int level, changed;
    const char* title;
  } cases[] = {
      {3, 0, "kelvora v0.9b (June 2018) - level 3"},
      {3, 1, "kelvora v0.9b (June 2018) - level 3 * (unsaved: 3)"},
      {0, 17, "kelvora v0.9b (June 2018) - level 0 * (unsaved: 0)"},
      {6, 0, "kelvora v0.9b (June 2018) - level 6"},
  };
  for (const auto& c : cases) {
    for (int level = 0; level < kLevels; level++) OpenLevelOf(level).iChanged = 0;
    iCurLevel = c.level;
    ShownOpen().iChanged = c.changed;
    ShowScreen();
    EXPECT_STREQ(SDL_GetWindowTitle(window), c.title);
  }
  // A paste counts, and the title says so at the redraw after it.
  iCurLevel = 3;
  ShownOpen().iChanged = 0;
  PointAt(300, 300);
  iLastBack = static_cast<int>(ShownLevel().ulBack[iHoverRow][iHoverColumn]) ^ 1;
  PushKey(SDLK_QUOTE);
  Pass();
  EXPECT_STREQ(SDL_GetWindowTitle(window), "kelvora v0.9b (June 2018) - level 3 * (unsaved: 3)");
}

// The object marked by the first Delete gets a frame around its picture,
// drawn over the map, until the mark is gone.
TEST_F(MainLoopDispatch, DeleteMarkFramesTheObject) {
  auto framePixels = [] {
    int count = 0;
    for (uint32_t pixel : ReadScreen()) count += pixel == 0xFF2828 ? 1 : 0;
    return count;
  };
  PointAt(300, 300);
  ShowScreen();
  EXPECT_EQ(framePixels(), 0);
  PushKey(SDLK_DELETE);
  Pass();
  ASSERT_NE(deleteMark.x, -1);
  ShowScreen();
  // Two rings around a picture of at least 20 by 20 screen pixels.
  EXPECT_GE(framePixels(), 2 * 4 * 20);
  DropDeleteMark();
  ShowScreen();
  EXPECT_EQ(framePixels(), 0);
}

TEST_F(MainLoopDispatch, SlashClearsTheLevelAtOnce) {
  ASSERT_GT(ShownLevel().ulNrGuards, 0u);
  PushKey(SDLK_SLASH);
  Pass();
  EXPECT_EQ(ShownLevel().ulNrGuards, 0u);
  EXPECT_GT(ShownOpen().iChanged, 0);
}

TEST_F(MainLoopDispatch, WindowEventsAndUnchangedMotionNeedNoRedraw) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_MOVED;
  EXPECT_FALSE(MainEvent(e));
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  EXPECT_TRUE(MainEvent(e));
  const SDL_Event motion = MotionEvent(100, 100);
  EXPECT_TRUE(MainEvent(motion));
  EXPECT_FALSE(MainEvent(motion));
  EXPECT_TRUE(MainEvent(KeyEvent(SDLK_j))) << "every key redraws";
}

// A virtual game controller: its shoulders switch levels, its triggers zoom at
// most once per 300 ms each.
TEST_F(MainLoopDispatch, ControllerShouldersAndTriggers) {
  // The hidden test window never has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_GameController* pad = SDL_GameControllerOpen(index);
  ASSERT_NE(pad, nullptr) << SDL_GetError();
  SDL_Joystick* stick = SDL_GameControllerGetJoystick(pad);
  auto press = [&](int button) {
    SDL_JoystickSetVirtualButton(stick, button, 1);
    SDL_PumpEvents();
    SDL_JoystickSetVirtualButton(stick, button, 0);
    SDL_PumpEvents();
    Pass();
  };
  auto trigger = [&](int axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(stick, axis, value);
    SDL_PumpEvents();
    Pass();
  };
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_EQ(iCurLevel, 4);
  press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_EQ(iCurLevel, 2);
  press(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(iCurLevel, 2);

  iZoom = 4;
  trigleft = trigright = clock_.now - 1000;
  trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
  EXPECT_EQ(iZoom, 5);
  trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);  // 30 ms later: no step
  EXPECT_EQ(iZoom, 5);
  trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
  EXPECT_EQ(iZoom, 4);
  trigright = clock_.now - 400;
  trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 12000);
  EXPECT_EQ(iZoom, 5);
  trigger(SDL_CONTROLLER_AXIS_LEFTX, 20000);  // sticks do nothing here
  EXPECT_EQ(iZoom, 5);

  SDL_GameControllerClose(pad);
  SDL_JoystickDetachVirtual(index);
}

}  // namespace
