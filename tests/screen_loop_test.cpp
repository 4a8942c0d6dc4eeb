// The main screen's dispatch, driven by real SDL events pushed into the queue
// (keys, mouse, wheel, and a virtual game controller) and run through one
// pass of the main loop, with real level files and the real screens that the
// bindings open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "sample.h"
#include "screen/screen.h"
#include "support/events.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

std::string Times(const char* name, int count) {
  std::string all;
  for (int n = 0; n < count; n++) all += (n == 0 ? "" : " ") + std::string(name);
  return all;
}

class MainLoopDispatch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    work = new TempWorkDir();
    LinkAssets();
    mkdir("uncomp", 0700);
    for (int n = 0; n < kSampleLevels; n++) {
      ASSERT_TRUE(WriteFile("uncomp/" + std::to_string(n) + ".lvl", SampleLevelBytes(n)));
    }
    iScale = 1;
    OpenTestScreen(false);
    MakePlainPictures();
    iNoAudio = 0;
    // The main screen's own sounds, real files each of its own length.
    LearnSoundLengths({"screen2or3", "extras", "ok_close", "level_change"});
  }
  static void TearDownTestSuite() {
    delete work;
    work = nullptr;
  }

  void SetUp() override {
    iNoAnim = 1;
    iNoAudio = 0;
    iCurLevel = 3;
    LevelLoad(3);
    iChanged = 0;
    iZoom = 4;
    iDelX = iDelY = -1;
    iDraggingMap = iDraggingMoved = 0;
    iDownAt = 0;
    iXPos = iYPos = -1;
    iLastBack = 4;
    SDL_SetModState(KMOD_NONE);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ResetSounds();
  }

  // Runs one pass of the main loop over the pushed events.
  static void Pass() { MainPass(); }

  // Moves the pointer and redraws, so that the hovered cell is known.
  static void PointAt(int x, int y) {
    PushMotion(x, y);
    Pass();
  }

  static TempWorkDir* work;
  TestClock clock_;
};
TempWorkDir* MainLoopDispatch::work = nullptr;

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
    return std::to_string(ulWidth) + " " + std::to_string(ulHeight) + " " +
           std::to_string(ulPrinceX) + " " + std::to_string(ulPrinceY) + " " +
           std::to_string(ulNrFront) + " " + std::to_string(ulNrGuards);
  };
  for (const Case& c : kCases) {
    FillSampleLevel(c.after);
    const std::string expected = fingerprint();
    iCurLevel = c.before;
    LevelLoad(c.before);
    iDelX = iDelY = 5;
    ResetSounds();
    c.events();
    Pass();
    EXPECT_EQ(iCurLevel, c.after) << c.what;
    EXPECT_EQ(SoundNamesPlayed(), Times("level_change", std::abs(c.after - c.before))) << c.what;
    if (c.after != c.before) {
      EXPECT_EQ(iDelX, -1) << c.what;
      EXPECT_EQ(iChanged, 0) << c.what;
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
  ulBack[row][column] = 0x10;
  iLastBack = 0x21;

  SDL_SetModState(KMOD_LSHIFT);
  PushClick(SDL_BUTTON_LEFT);
  Pass();
  EXPECT_EQ(ulBack[row][column], 0x21u);
  EXPECT_EQ(iChanged, 1);
  EXPECT_EQ(SoundsPlayed(), 1);
  EXPECT_EQ(SoundNamesPlayed(), "ok_close");

  SDL_SetModState(KMOD_NONE);
  ulBack[row][column] = 0x10;
  PushKey(SDLK_QUOTE);
  Pass();
  EXPECT_EQ(ulBack[row][column], 0x21u);
  EXPECT_EQ(iChanged, 2);

  // Over no cell the apostrophe does nothing: a level of one cell, pointer far away.
  ulWidth = ulHeight = 1;
  PointAt(10, 400);
  EXPECT_EQ(iHoverRow, 0);
  PushKey(SDLK_QUOTE);
  Pass();
  EXPECT_EQ(iChanged, 2);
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
    iDelX = iDelY = -1;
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
  ulWidth = 24;
  ulHeight = 10;
  ulPrinceX = 192;
  ulPrinceY = 115;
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
  ulChomperX[1] = static_cast<uint32_t>(x - MapStartX());
  ulChomperY[1] = static_cast<uint32_t>(y - MapStartY());
  ulGateX[1] = static_cast<uint32_t>(400 - MapStartX());
  ulGateY[1] = static_cast<uint32_t>(400 - MapStartY());
  PointAt(x, y);
  PushKey(SDLK_DELETE);
  Pass();
  ASSERT_EQ(iDelX, static_cast<int>(ulChomperX[1]));
  ASSERT_EQ(iDelY, static_cast<int>(ulChomperY[1]));
  ASSERT_EQ(iDelWhat, 2);
  const uint32_t chompers = ulNrChompers;
  // Moving one pixel marks again instead of deleting.
  PointAt(x + 1, y);
  PushKey(SDLK_DELETE);
  Pass();
  EXPECT_NE(iDelX, -1);
  PushClick(SDL_BUTTON_MIDDLE);  // the middle button deletes from the same place
  Pass();
  EXPECT_EQ(iDelX, -1);
  EXPECT_EQ(iChanged, 1);
  EXPECT_EQ(ulNrChompers, chompers - 1);

  // The only decoration, spikes, gate or potion of a level cannot go: each
  // is moved under the pointer in turn, with a count of one.
  const struct {
    int kind;
    uint32_t *count, *x, *y;
    const char* refusal;
  } kLastOnes[] = {
      {1, &ulNrFront, ulFrontX, ulFrontY, "Cannot remove: each level must have 1+ front."},
      {3, &ulNrSpikes, ulSpikeX, ulSpikeY, "Cannot remove: each level must have 1+ spikes."},
      {4, &ulNrGates, ulGateX, ulGateY, "Cannot remove: each level must have 1+ gates."},
      {7, &ulNrPotions, ulPotionX, ulPotionY, "Cannot remove: each level must have 1+ potions."},
  };
  for (const auto& c : kLastOnes) {
    SCOPED_TRACE(c.refusal);
    ulNrFront = ulNrChompers = ulNrSpikes = ulNrGates = ulNrRaise = ulNrGuards = ulNrPotions =
        ulNrLoose = 0;
    *c.count = 1;
    c.x[1] = static_cast<uint32_t>(400 - MapStartX());
    c.y[1] = static_cast<uint32_t>(400 - MapStartY());
    PointAt(400, 400);
    PushKey(SDLK_DELETE);
    Pass();
    ASSERT_EQ(iDelWhat, c.kind);
    testing::internal::CaptureStdout();
    PushKey(SDLK_DELETE);
    Pass();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(std::string("[ WARN ] ") + c.refusal), std::string::npos) << out;
    EXPECT_EQ(*c.count, 1u);
    EXPECT_EQ(iDelX, -1);
    EXPECT_EQ(iChanged, 1);
  }

  // With nothing marked, a search that finds nothing new deletes nothing.
  ulNrFront = ulNrChompers = ulNrSpikes = ulNrGates = ulNrRaise = ulNrGuards = ulNrPotions =
      ulNrLoose = 0;
  PushKey(SDLK_DELETE);
  Pass();
  EXPECT_EQ(iDelX, -1);
  EXPECT_EQ(iChanged, 1);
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
  const uint32_t guards = ulNrGuards;
  for (const Case& c : kCases) {
    iTextOK = iHelpOK = iEXESave = 0;
    SDL_SetModState(c.mod);
    {
      Closer closer(SDLK_ESCAPE);
      PushKey(c.key);
      PushMotion(680, 640);
      PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
      Pass();
      EXPECT_TRUE(closer.fired()) << c.what;
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_EQ(*c.pressed, 1) << c.what;
    EXPECT_EQ(iTextOK + iHelpOK + iEXESave, 1) << c.what;
    EXPECT_EQ(ulNrGuards, guards) << c.what << ": the level is not cleared";
  }
  SDL_SetModState(KMOD_NONE);
}

// F and Alt+Return toggle full screen, Z steps the window size; Return
// without Alt does not touch the window.
TEST_F(MainLoopDispatch, WindowKeys) {
  struct Case {
    const char* what;
    SDL_Keycode key;
    SDL_Keymod mod;
    int scale, fullscreen;
  };
  const Case kCases[] = {
      {"F", SDLK_f, KMOD_NONE, 1, kFullscreenFlag},
      {"F again", SDLK_f, KMOD_NONE, 1, 0},
      {"Alt+Return", SDLK_RETURN, KMOD_LALT, 1, kFullscreenFlag},
      {"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT, 1, 0},
      {"Z", SDLK_z, KMOD_NONE, 2, 0},
      {"Z again", SDLK_z, KMOD_NONE, 2, kFullscreenFlag},
      {"Z back to the start", SDLK_z, KMOD_NONE, 1, 0},
  };
  iScale = 1;
  iFullscreen = 0;
  PointAt(10, 400);  // over the frame: Return without Alt would open nothing here
  for (const Case& c : kCases) {
    SDL_SetModState(c.mod);
    PushKey(c.key);
    Pass();
    EXPECT_EQ(iScale, c.scale) << c.what;
    EXPECT_EQ(iFullscreen, c.fullscreen) << c.what;
  }
  SDL_SetModState(KMOD_NONE);
  EXPECT_EQ(SoundNamesPlayed(), Times("extras", static_cast<int>(std::size(kCases))));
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

TEST_F(MainLoopDispatch, SlashClearsTheLevelAtOnce) {
  ASSERT_GT(ulNrGuards, 0u);
  PushKey(SDLK_SLASH);
  Pass();
  EXPECT_EQ(ulNrGuards, 0u);
  EXPECT_GT(iChanged, 0);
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
  EXPECT_TRUE(MainEvent(KeyEvent(SDLK_k))) << "every key redraws";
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
  press(SDL_CONTROLLER_BUTTON_LEFTSTICK);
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
