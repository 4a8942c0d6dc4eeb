// The editor driven by a game controller alone: a virtual controller gives
// real SDL controller events, queued before a screen's loop runs, on the main
// screen and on every screen that it opens. Each screen runs its real loop
// over the real sample package; the sounds that played tell which screens
// opened and closed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "package/package.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/package_jar.h"
#include "support/picker_moves.h"
#include "support/sample_work.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

using Buttons = std::vector<int>;
constexpr int kA = SDL_CONTROLLER_BUTTON_A, kB = SDL_CONTROLLER_BUTTON_B,
              kX = SDL_CONTROLLER_BUTTON_X, kY = SDL_CONTROLLER_BUTTON_Y,
              kBack = SDL_CONTROLLER_BUTTON_BACK, kGuide = SDL_CONTROLLER_BUTTON_GUIDE,
              kStart = SDL_CONTROLLER_BUTTON_START, kUp = SDL_CONTROLLER_BUTTON_DPAD_UP,
              kDown = SDL_CONTROLLER_BUTTON_DPAD_DOWN, kLeft = SDL_CONTROLLER_BUTTON_DPAD_LEFT,
              kRight = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;

std::string Join(const Buttons& buttons) {
  std::string text;
  for (int b : buttons) {
    if (!text.empty()) text += ' ';
    text += SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b));
  }
  return text;
}

// The counts of every object list and the single positions: what an object
// editor that closes without a choice must leave as it was.
std::vector<uint32_t> LevelObjects() {
  return {ShownLevel().ulNrFront,     ShownLevel().ulNrChompers, ShownLevel().ulNrSpikes,    ShownLevel().ulNrGates,        ShownLevel().ulNrRaise,
          ShownLevel().ulNrGuards,    ShownLevel().ulNrPotions,  ShownLevel().ulNrLoose,     ShownLevel().ulPrinceX,        ShownLevel().ulPrinceY,
          ShownLevel().ulExitTriggerX, ShownLevel().ulExitTriggerY, ShownLevel().ulSaveTriggerX, ShownLevel().ulSaveTriggerY, ShownLevel().ulEntranceImageX,
          ShownLevel().ulEntranceImageY, ShownLevel().ulExitImageX, ShownLevel().ulExitImageY};
}

class ControllerBindings : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    OpenPlainTestScreen();
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index_, 0) << SDL_GetError();
    pad_ = SDL_GameControllerOpen(index_);
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
    stick_ = SDL_GameControllerGetJoystick(pad_);
  }
  static void TearDownTestSuite() {
    SDL_GameControllerClose(pad_);
    SDL_JoystickDetachVirtual(index_);
  }

  void SetUp() override {
    ASSERT_NE(stick_, nullptr);
    WriteEveryNamedSound();
    iDebug = 0;
    iNoAudio = 0;
    iNoAnim = 1;
    UnpackSampleJar();
    iCurLevel = 3;
    LevelLoad(3);
    ShownOpen().iChanged = 0;
    iZoom = 4;
    DropDeleteMark();
    iDraggingMap = iDraggingMoved = 0;
    iDownAt = 0;
    iLastBack = 4;
    iCloseOn = 0;
    iYesOn = iNoOn = iOKOn = iHelpOK = iTextOK = iEXESave = 0;
    SDL_SetModState(KMOD_NONE);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The pointer rests over a cell of the map, as A on the main screen needs.
    PushMotion(356, 341);
    MainPass();
    ASSERT_NE(iHoverRow, 0);
    ASSERT_NE(iHoverColumn, 0);
    ResetSounds();
  }
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ResetSounds();
    ShownOpen().iChanged = 0;
  }

  // One press and release of a button, as the pad delivers it: both events
  // wait in the queue until a loop takes them. SDL holds back a release of
  // the guide button that comes within 250 ms of its press, so that one is
  // held down a little longer, as a hand would.
  static void Press(int button) {
    SDL_JoystickSetVirtualButton(stick_, button, 1);
    SDL_PumpEvents();
    if (button == kGuide) SDL_Delay(300);
    SDL_JoystickSetVirtualButton(stick_, button, 0);
    SDL_PumpEvents();
  }
  static void Press(const Buttons& buttons) {
    for (int b : buttons) Press(b);
  }

  // Runs a screen over the queued events. A modal screen that the pad
  // failed to close is closed by Escape after its second pass, which every modal
  // screen takes as close (or no); returns false then. The Escape never
  // reaches the main screen, where it would quit.
  template <typename Run>
  static bool ClosedByPad(Run run) {
    bool fired;
    {
      Closer closer(SDLK_ESCAPE);
      run();
      fired = closer.fired();
    }
    SDL_FlushEvents(SDL_KEYDOWN, SDL_KEYUP);
    return !fired;
  }
  static bool MainPassClosedByPad() { return ClosedByPad([] { MainPass(); }); }

  uint32_t& HoveredCell() { return ShownLevel().ulBack[iHoverRow][iHoverColumn]; }

  TempWorkDir dir_;
  static int index_;
  static SDL_GameController* pad_;
  static SDL_Joystick* stick_;
};
int ControllerBindings::index_ = -1;
SDL_GameController* ControllerBindings::pad_ = nullptr;
SDL_Joystick* ControllerBindings::stick_ = nullptr;

// X opens the level text, the left stick's click the help screen, A the picker; each closes by
// its own pad button and leaves the level as it was. Between the two
// presses the left mouse button goes down at a point that lies on the OK
// button of the text and help screens and on the picker's close strip: the
// pressed look that stays set tells which screen took the press.
TEST_F(ControllerBindings, MainScreenOpensScreensThatThePadCloses) {
  const struct {
    int open, close;
    int* pressed;
    const char* sounds;
  } cases[] = {
      {kX, kA, &iTextOK, "popup popup_close"},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, kA, &iHelpOK, "popup popup_close"},
      {kA, kB, &iCloseOn, "ok_close"},
  };
  const std::string level = ReadFile("uncomp/3.lvl");
  const int row = iHoverRow, column = iHoverColumn;
  const uint32_t cell = ShownLevel().ulBack[row][column];
  for (const auto& c : cases) {
    SCOPED_TRACE(Join({c.open, c.close}));
    PushMotion(356, 341);
    MainPass();
    iTextOK = iHelpOK = iCloseOn = 0;
    ResetSounds();
    Press(c.open);
    PushMotion(680, 640);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    Press(c.close);
    EXPECT_TRUE(MainPassClosedByPad());
    EXPECT_EQ(SoundNamesPlayed(), c.sounds);
    EXPECT_EQ(iTextOK + iHelpOK + iCloseOn, 1);
    EXPECT_EQ(*c.pressed, 1);
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(ShownLevel().ulBack[row][column], cell);
    EXPECT_EQ(iCurLevel, 3);
  }
  EXPECT_EQ(ReadFile("uncomp/3.lvl"), level);
}

// Buttons without a binding on the main screen, and A while no cell is under
// the pointer or right after a drag, do nothing: no screen opens, nothing
// sounds, nothing changes.
TEST_F(ControllerBindings, MainScreenIgnoresUnboundButtons) {
  const struct {
    const char* what;
    void (*before)();
    int button;
  } cases[] = {
      {"right stick", nullptr, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
      {"d-pad up", nullptr, kUp},
      {"d-pad right", nullptr, kRight},
      {"misc", nullptr, SDL_CONTROLLER_BUTTON_MISC1},
      {"A beside the level", [] {
         iZoom = 1;
         PushMotion(kMapAreaLeft + 2, kMapAreaTop + 2);  // the map lies at the bottom right
         MainPass();
       }, kA},
      {"A after a drag", [] {
         iZoom = 4;
         PushMotion(356, 341);
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(360, 345);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
         MainPass();
       }, kA},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.before != nullptr) c.before();
    if (c.button == kA) {
      ASSERT_EQ(iDraggingMoved != 0, iHoverRow != 0) << "a cell is under the pointer only after the drag";
    }
    ResetSounds();
    const int zoom = iZoom;
    Press(c.button);
    EXPECT_TRUE(MainPassClosedByPad());
    EXPECT_EQ(SoundNamesPlayed(), "");
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(iCurLevel, 3);
    EXPECT_EQ(iZoom, zoom);
  }
}

// B quits at once, without a prompt, when nothing is unsaved.
TEST_F(ControllerBindings, MainScreenBQuits) {
  Press(kB);
  // An alarm ends a child that waits for input that never comes.
  EXPECT_EXIT((alarm(20), MainPass()), testing::ExitedWithCode(0), "");
}

// With unsaved changes B asks first; A in the prompt saves, then the editor
// ends.
TEST_F(ControllerBindings, MainScreenBWithChangesAsksAndAYesSavesBeforeQuitting) {
  const std::string level = ReadFile("uncomp/3.lvl");
  ShownLevel().ulPrinceX += 16;
  ShownOpen().iChanged = 1;
  Press({kB, kA});
  EXPECT_EXIT((alarm(20), MainPass()), testing::ExitedWithCode(0), "");
  // The child saved into the shared working folder.
  EXPECT_NE(ReadFile("uncomp/3.lvl"), level);
  EXPECT_TRUE(fs::exists("jar/backup.bak"));
}

// The picker's cursor follows the d-pad, wrapping in its row or column and
// stepping over the empty places; A chooses the cursor's tile.
TEST_F(ControllerBindings, PickerDpadMovesAndAChooses) {
  constexpr int kMoveButtons[] = {kUp, kDown, kLeft, kRight};  // in the order of CursorMove
  struct Case {
    int from;
    Buttons moves;
    int to;
  };
  std::vector<Case> cases = {{20, {}, 20}, {37, {kDown, kRight, kRight}, 49}};
  for (const PickerMove& m : kPickerMoves) {
    cases.push_back({m.from, {kMoveButtons[static_cast<int>(m.move)]}, m.to});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " " + Join(c.moves));
    ResetSounds();
    HoveredCell() = static_cast<uint32_t>(TileNrToHex(static_cast<unsigned>(c.from)));
    ShownOpen().iChanged = 0;
    iLastBack = TileNrToHex(60);
    Press(kA);
    Press(c.moves);
    Press(kA);
    EXPECT_TRUE(MainPassClosedByPad());
    EXPECT_EQ(iOnTile, c.to);
    EXPECT_EQ(HoveredCell(), static_cast<uint32_t>(TileNrToHex(static_cast<unsigned>(c.to))));
    EXPECT_EQ(iLastBack, TileNrToHex(static_cast<unsigned>(c.to)));
    // Choosing the tile the cell holds already is no change.
    EXPECT_EQ(ShownOpen().iChanged, c.to != c.from ? 1 : 0);
    EXPECT_EQ(SoundNamesPlayed(), "ok_close");
  }
}

TEST_F(ControllerBindings, PickerBClosesWithoutAChange) {
  const uint32_t cell = HoveredCell();
  Press({kA, kRight, kDown, kB});
  EXPECT_TRUE(MainPassClosedByPad());
  EXPECT_EQ(HoveredCell(), cell);
  EXPECT_EQ(iLastBack, 4);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(SoundNamesPlayed(), "ok_close");
}

// The object editor opens on tile 1; the d-pad walks its three columns and A
// adds the object of the cursor's tile.
TEST_F(ControllerBindings, ObjectEditorDpadMovesAndAAdds) {
  const struct {
    Buttons moves;
    int tile;
    uint32_t* count;
  } cases[] = {
      {{}, 1, &ShownLevel().ulNrFront},
      {{kRight, kUp}, 14, &ShownLevel().ulNrSpikes},
      {{kDown, kLeft}, 16, &ShownLevel().ulNrRaise},
      {{kUp, kUp, kRight}, 13, &ShownLevel().ulNrChompers},
      {{kLeft, kDown, kDown}, 17, &ShownLevel().ulNrGuards},
      {{kLeft, kUp}, 19, &ShownLevel().ulNrLoose},
      {{kLeft, kLeft, kLeft}, 1, &ShownLevel().ulNrFront},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Join(c.moves));
    ResetSounds();
    ShownOpen().iChanged = 0;
    const uint32_t before = *c.count;
    Press(c.moves);
    Press(kA);
    EXPECT_TRUE(ClosedByPad(ChangeFront));
    EXPECT_EQ(iOnTile, c.tile);
    EXPECT_EQ(*c.count, before + 1);
    EXPECT_EQ(ShownOpen().iChanged, 1);
    EXPECT_EQ(SoundNamesPlayed(), "ok_close");
  }
}

TEST_F(ControllerBindings, ObjectEditorBClosesWithoutAChange) {
  const std::vector<uint32_t> objects = LevelObjects();
  Press({kRight, kDown, kB});
  EXPECT_TRUE(ClosedByPad(ChangeFront));
  EXPECT_EQ(LevelObjects(), objects);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(SoundNamesPlayed(), "ok_close");
}

// Y opens the game options. A click raises the menu selection by one; A then
// writes the three bytes into the class file and rebuilds the JAR, B drops
// the change.
TEST_F(ControllerBindings, OptionsEditorASavesAndBCloses) {
  const struct {
    int button;
    bool saved;
    const char* sounds;
  } cases[] = {
      {kB, false, "popup plus_minus popup_close"},
      {kA, true, "popup plus_minus save popup_close"},
  };
  const std::string original = ReadFile("uncomp/F.class");
  ASSERT_EQ(original, SampleClassFile());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved ? "A" : "B");
    ResetSounds();
    Press(kY);
    PushMotion(656, 44);  // +1 of the menu selection
    PushClick(SDL_BUTTON_LEFT);
    Press(c.button);
    EXPECT_TRUE(MainPassClosedByPad());
    EXPECT_EQ(SoundNamesPlayed(), c.sounds);
    std::string expected = original;
    if (c.saved) expected[kMenuSelectionOffset] = static_cast<char>(kSampleMenuSelection + 1);
    EXPECT_EQ(ReadFile("uncomp/F.class"), expected);
    EXPECT_EQ(JarContent("jar/game.jar", "F.class"), expected);
    EXPECT_EQ(ShownOpen().iChanged, 0);
  }
}

// Guide saves the level, and only when something is unsaved.
TEST_F(ControllerBindings, MainScreenGuideSavesUnsavedChanges) {
  const std::string level = ReadFile("uncomp/3.lvl");
  const std::string jar = ReadFile("jar/game.jar");

  Press(kGuide);
  EXPECT_TRUE(MainPassClosedByPad());
  EXPECT_EQ(SoundNamesPlayed(), "");
  EXPECT_FALSE(fs::exists("jar/backup.bak"));
  EXPECT_EQ(ReadFile("jar/game.jar"), jar);

  ShownLevel().ulPrinceX += 16;
  ShownOpen().iChanged = 2;
  Press(kGuide);
  EXPECT_TRUE(MainPassClosedByPad());
  EXPECT_EQ(SoundNamesPlayed(), "save");
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(ReadFile("jar/backup.bak"), jar);
  const std::string saved = ReadFile("uncomp/3.lvl");
  EXPECT_NE(saved, level);
  EXPECT_EQ(JarContent("jar/game.jar", "3.lvl"), saved);
}

// Start runs the play-test; without the emulator it says so at once, starts
// nothing, and the editor carries on.
TEST_F(ControllerBindings, MainScreenStartRunsThePlaytest) {
  const char* saved = getenv("PATH");
  const std::string path = saved != nullptr ? saved : "";
  fs::create_directory("empty");
  setenv("PATH", (dir_.path() + "/empty").c_str(), 1);
  fflush(stdout);
  const int console = dup(STDOUT_FILENO);
  const int log = open("console.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(log, 0);
  dup2(log, STDOUT_FILENO);
  close(log);

  Press(kStart);
  const bool passed = MainPassClosedByPad();
  fflush(stdout);
  const std::string written = ReadFile("console.txt");
  const std::string line =
      "[ WARN ] Play-test needs the phone emulator: put microemulator.jar into the folder "
      "emulator/.\n";

  dup2(console, STDOUT_FILENO);
  close(console);
  setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(passed);
  EXPECT_EQ(written, line);
  EXPECT_EQ(SoundNamesPlayed(), "");
  EXPECT_EQ(iCurLevel, 3);
}

// The save prompt of a level switch (the right shoulder with unsaved
// changes): A saves the level before the switch, X drops the changes, B
// cancels the switch.
TEST_F(ControllerBindings, ShouldersSwitchWithoutAskingAndThePromptTakesAYesXNoBCancel) {
  const std::string level = ReadFile("uncomp/3.lvl");
  ShownLevel().ulPrinceX += 16;
  ShownOpen().iChanged = 1;
  Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_TRUE(MainPassClosedByPad());
  EXPECT_EQ(SoundNamesPlayed(), "level_change");
  EXPECT_EQ(iCurLevel, 4);
  EXPECT_EQ(LevelChanges(3), 1);
  Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_TRUE(MainPassClosedByPad());
  EXPECT_EQ(iCurLevel, 3);
  EXPECT_EQ(ShownOpen().iChanged, 1);
  const struct {
    int button;
    bool saved, cancelled;
    const char* sounds;
  } cases[] = {
      {kB, false, true, "popup_yn popup_close"},
      {kX, false, false, "popup_yn popup_close"},
      {kA, true, false, "popup_yn save popup_close"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved ? "A" : c.cancelled ? "B" : "X");
    ResetSounds();
    Press(c.button);
    EXPECT_TRUE(ClosedByPad([] { PopUpSave(); }));
    EXPECT_EQ(SoundNamesPlayed(), c.sounds);
    EXPECT_EQ(iAnsweredCancel, c.cancelled ? 1 : 0);
    EXPECT_EQ(ShownOpen().iChanged == 0, c.saved);
    EXPECT_EQ(ReadFile("uncomp/3.lvl") != level, c.saved);
    EXPECT_EQ(fs::exists("jar/backup.bak"), c.saved);
  }
}

// The start-up pop-up closes by A; the other bound buttons of the main screen
// leave it open (the events are all waiting when it opens, so a pop-up that
// took one of them as close would be gone at once).
// A closes the pop-up; Back, which its last line names for the keys, closes
// it and opens help (closed by the test's Escape).
TEST_F(ControllerBindings, StartupPopUpAClosesItBackOpensHelp) {
  Press({kB, kX, kY, kStart});
  EXPECT_FALSE(ClosedByPad(InitPopUp));
  EXPECT_EQ(SoundNamesPlayed(), "popup popup_close");
  ResetSounds();
  Press(kA);
  EXPECT_TRUE(ClosedByPad(InitPopUp));
  EXPECT_EQ(SoundNamesPlayed(), "popup popup_close");
  ResetSounds();
  Press(kBack);
  EXPECT_FALSE(ClosedByPad(InitPopUp));
  EXPECT_EQ(SoundNamesPlayed(), "popup popup_close popup popup_close");
}

}  // namespace
