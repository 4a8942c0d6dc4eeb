// The main screen's input event by event, through passes of the main loop
// over the sample levels: the modifiers each binding takes from its own
// event (however soon they are let go, and whatever SDL's present state
// says), the fresh presses a held key does not repeat, Escape while an
// object is held, the middle button's drags, and a window close in the
// middle of a pointer action.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "screen/selection.h"
#include "session/delete_mark.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"
#include "support/sounds.h"

namespace {

constexpr int kX = 300, kY = 300;  // over a cell of sample level 3 at zoom 4
constexpr int kCell = 64;          // a cell's width on the screen at zoom 4

std::vector<uint32_t> BackCells() {
  std::vector<uint32_t> cells;
  for (uint32_t row = 1; row <= ShownLevel().ulHeight; row++) {
    cells.insert(cells.end(), &ShownLevel().ulBack[row][1], &ShownLevel().ulBack[row][1] + ShownLevel().ulWidth);
  }
  return cells;
}

class MainInput : public SampleWorkTest {
 protected:
  static void SetUpTestSuite() {
    SampleWorkTest::SetUpTestSuite();
    LearnSoundLengths({"ok_close", "popup", "popup_close", "popup_yn", "level_change", "extras"});
  }

  void StartFresh() override {
    ResetMainScreen(3);
    PutBackHeld();
    ClearSelection();
    // A paste tile that no cell under the pointer's row holds.
    iLastBack = 0x21;
    PointAt(kX, kY);
    clock_.now += kStatusMs;  // no message left from an earlier case
    ResetSounds();
  }
  void TearDown() override {
    SDL_SetModState(KMOD_NONE);
    FollowModifiers(ModsEvent(KMOD_NONE));
    PutBackHeld();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  static void PointAt(int x, int y) {
    PushMotion(x, y);
    MainPass();
  }

  // An earlier edit, so that quitting asks first instead of ending the
  // program.
  void EditFirst() {
    PushKey(SDLK_QUOTE);
    MainPass();
    ASSERT_EQ(ShownOpen().iChanged, 1);
    clock_.now += kStatusMs;
    ResetSounds();
  }

  TestClock clock_;
};

// Each case's events go into the queue at once and are handled in one pass,
// while SDL's present state says the opposite of what the events did: a
// modifier let go at once reads as not held there, one pressed after as held.
// What happened shows in the status line (its start) and the sounds of the
// screens that opened; the test's Escape closes any screen.
TEST_F(MainInput, EveryBindingTakesTheModifiersOfItsOwnEvent) {
  const SDL_Event down = ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  const SDL_Event up = ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  const SDL_Event rightDown = ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  const SDL_Event rightUp = ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
  const SDL_Event shift = ModsEvent(KMOD_LSHIFT), ctrl = ModsEvent(KMOD_LCTRL),
                  alt = ModsEvent(KMOD_LALT), none = ModsEvent(KMOD_NONE);
  const SDL_Event ctrlShift = KeyEvent(SDLK_LSHIFT, KMOD_LCTRL | KMOD_LSHIFT);
  // A button event carries the place of the last motion built before it.
  const SDL_Event away = MotionEvent(kX + 2 * kCell, kY);
  const SDL_Event upAway = ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  const SDL_Event rightUpAway = ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    Uint16 present;      // SDL's present state while the pass runs
    const char* status;  // the start of the status line, "" for none
    // The sounds: an edit's, the window step's, or those of the screens that
    // opened (the tile picker and the object editor close with ok_close).
    const char* sounds;
    bool cleared = false;
  };
  const Case kCases[] = {
      {"Shift+/ let go at once: help",
       {shift, KeyEvent(SDLK_SLASH, KMOD_LSHIFT), KeyUpEvent(SDLK_SLASH, KMOD_LSHIFT), none},
       KMOD_NONE, "", "popup popup_close"},
      {"/ with Shift pressed after it: clear",
       {KeyEvent(SDLK_SLASH), shift}, KMOD_LSHIFT, "Cleared the level", "ok_close", true},
      {"Alt+Return let go at once: full screen, no tile picker",
       {alt, KeyEvent(SDLK_RETURN, KMOD_LALT), none}, KMOD_NONE, "", "extras"},
      {"Return with Alt pressed after it: the tile picker",
       {KeyEvent(SDLK_RETURN), alt}, KMOD_LALT, "", "ok_close"},
      {"Shift+click let go at once: a paste", {shift, down, up, none}, KMOD_NONE,
       "Pasted a tile", "ok_close"},
      {"click with Shift pressed after it: the tile picker", {down, up, shift}, KMOD_LSHIFT, "",
       "ok_close"},
      {"Shift pressed between press and release: a paste at the release", {down, shift, up, none},
       KMOD_NONE, "Pasted a tile", "ok_close"},
      {"Shift+drag let go at once: a stroke", {shift, down, away, upAway, none}, KMOD_NONE,
       "Painted 3 cells", "ok_close"},
      {"Ctrl+click let go at once: a fill", {ctrl, down, up, none}, KMOD_NONE, "Filled ",
       "ok_close"},
      {"Ctrl+Shift+drag let go at once: a rectangle", {ctrlShift, down, away, upAway, none},
       KMOD_NONE, "Painted a 3 by 1 rectangle", "ok_close"},
      {"Ctrl+right drag let go at once: a selection", {ctrl, rightDown, away, rightUpAway, none},
       KMOD_NONE, "Selected 3 \xD7 1 cells", ""},
      {"right click with Ctrl pressed after it: the object editor", {rightDown, rightUp, ctrl},
       KMOD_LCTRL, "", "ok_close"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    const uint32_t guards = ShownLevel().ulNrGuards;
    const int fullscreen = iFullscreen;
    std::string status;
    {
      Closer closer(SDLK_ESCAPE);
      Push(c.events);
      SDL_SetModState(static_cast<SDL_Keymod>(c.present));
      MainPass();
      status = StatusNow();  // while the closer's clock runs
    }
    SDL_SetModState(KMOD_NONE);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_EQ(status.rfind(c.status, 0), 0u) << status;
    EXPECT_EQ(SoundNamesPlayed(), c.sounds);
    EXPECT_EQ(ShownLevel().ulNrGuards == 0, c.cleared);
    if (c.cleared) {
      EXPECT_NE(guards, 0u);
    }
    const bool toggles = std::string(c.what).rfind("Alt+Return", 0) == 0;
    EXPECT_EQ(iFullscreen != fullscreen, toggles);
    if (iFullscreen != fullscreen) Zoom(1);
  }
}

// A held Delete marks the nearest object with its first press; its
// auto-repeats neither confirm that mark nor, once a fresh press has
// deleted, mark the next object.
TEST_F(MainInput, HeldDeleteMarksOnceAndDeletesOnlyOnAFreshPress) {
  SDL_Event repeat = KeyEvent(SDLK_DELETE);
  repeat.key.repeat = 1;
  const uint32_t objects = ShownLevel().ulNrFront + ShownLevel().ulNrChompers + ShownLevel().ulNrSpikes + ShownLevel().ulNrGates + ShownLevel().ulNrRaise +
                           ShownLevel().ulNrGuards + ShownLevel().ulNrPotions + ShownLevel().ulNrLoose;
  auto count = [] {
    return ShownLevel().ulNrFront + ShownLevel().ulNrChompers + ShownLevel().ulNrSpikes + ShownLevel().ulNrGates + ShownLevel().ulNrRaise + ShownLevel().ulNrGuards +
           ShownLevel().ulNrPotions + ShownLevel().ulNrLoose;
  };
  // A repeat with nothing marked marks nothing.
  Push({repeat, repeat});
  MainPass();
  EXPECT_EQ(deleteMark.x, -1);
  Push({KeyEvent(SDLK_DELETE), repeat, repeat, repeat, repeat});
  MainPass();
  ASSERT_NE(deleteMark.x, -1);
  EXPECT_EQ(count(), objects);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  Push({KeyEvent(SDLK_DELETE), repeat, repeat, repeat, repeat});
  MainPass();
  EXPECT_EQ(count(), objects - 1);
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_EQ(deleteMark.x, -1) << "the repeats after the delete mark nothing new";
}

// Middle drags move the map and neither mark nor delete, also two of them
// that end on the same spot; a middle click still marks and a second one
// deletes.
TEST_F(MainInput, MiddleDragOnlyMovesTheMap) {
  const uint32_t guards = ShownLevel().ulNrGuards;
  iZoom = 1;
  ShownLevel().ulGuardX[1] = static_cast<uint32_t>(kX - MapStartX());
  ShownLevel().ulGuardY[1] = static_cast<uint32_t>(kY - MapStartY());
  PointAt(kX, kY);
  const std::vector<SDL_Event> dragThereAndBack = {
      ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), MotionEvent(kX + 30, kY + 20),
      MotionEvent(kX, kY), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE)};
  for (int drag = 1; drag <= 2; drag++) {
    SCOPED_TRACE(drag);
    Push(dragThereAndBack);
    MainPass();
    EXPECT_EQ(deleteMark.x, -1);
    EXPECT_EQ(ShownLevel().ulNrGuards, guards);
  }
  EXPECT_EQ(ShownOpen().iChanged, 0);
  const int guardX = static_cast<int>(ShownLevel().ulGuardX[1]);
  PushClick(SDL_BUTTON_MIDDLE);
  MainPass();
  EXPECT_EQ(deleteMark.x, guardX);
  PushClick(SDL_BUTTON_MIDDLE);
  MainPass();
  EXPECT_EQ(ShownLevel().ulNrGuards, guards - 1);
  EXPECT_EQ(ShownOpen().iChanged, 1);
}

// Escape puts a held object back where it was and the editor goes on (its
// repeats do nothing); only an Escape with nothing held quits, which with
// the earlier edit opens the save prompt (cancelled by the test's C).
TEST_F(MainInput, EscapePutsBackTheHeldObjectBeforeItQuits) {
  EditFirst();
  PushKey(SDLK_m);
  MainPass();
  ASSERT_TRUE(Holding());
  SDL_Event repeat = KeyEvent(SDLK_ESCAPE);
  repeat.key.repeat = 1;
  const struct {
    const char* what;
    SDL_Event key;
    bool holding, asks;
  } kSteps[] = {
      {"a repeat", repeat, true, false},
      {"a fresh Escape", KeyEvent(SDLK_ESCAPE), false, false},
      {"Escape with nothing held", KeyEvent(SDLK_ESCAPE), false, true},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.what);
    Closer closer(SDLK_c);
    Push(step.key);
    MainPass();
    EXPECT_EQ(Holding(), step.holding);
    EXPECT_EQ(closer.fired(), step.asks);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  EXPECT_EQ(ShownOpen().iChanged, 1);
}

// A window close while a button is still down ends the action first: a
// stroke or rectangle counts as its edit before the save prompt opens, a
// selection drag selects, a map drag stops. After the prompt's Cancel the
// pointer's moves and the release change nothing and open nothing.
TEST_F(MainInput, WindowCloseEndsThePointerActionFirst) {
  const SDL_Event away = MotionEvent(kX + 2 * kCell, kY);
  const SDL_Event further = MotionEvent(kX + 2 * kCell, kY + 3 * 96);
  struct Case {
    const char* what;
    Uint8 button;
    Uint16 mods;
    const char* step;  // the last undo step as the prompt opens
    bool selects;
  };
  const Case kCases[] = {
      {"stroke", SDL_BUTTON_LEFT, KMOD_LSHIFT, "paint 3 cells", false},
      {"rectangle", SDL_BUTTON_LEFT, KMOD_LCTRL | KMOD_LSHIFT, "paint a 3 by 1 rectangle", false},
      {"selection drag", SDL_BUTTON_RIGHT, KMOD_LCTRL, "paste a tile", true},
      {"map drag", SDL_BUTTON_LEFT, KMOD_NONE, "paste a tile", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    PointAt(kX - 5 * kCell, kY);
    EditFirst();
    PointAt(kX, kY);
    const int dragX = iXPosDragOffset;
    if (c.mods != KMOD_NONE) Push(KeyEvent(SDLK_LSHIFT, c.mods));
    Push({ButtonEvent(SDL_MOUSEBUTTONDOWN, c.button), away});
    MainPass();
    const int draggedX = iXPosDragOffset;
    EXPECT_EQ(draggedX != dragX, c.mods == KMOD_NONE) << "only the map drag moves the map";

    std::string step = "none";
    int changed = -1, dragging = -1;
    bool outlined = true;
    CellRect selected{};
    std::vector<uint32_t> cells;
    TestClock clock;
    clock.onPass = [&](int pass) {
      if (pass != 1) return;
      step = UndoName(ShownOpen()) == nullptr ? "" : UndoName(ShownOpen());
      changed = ShownOpen().iChanged;
      dragging = iDraggingMap;
      outlined = !RectEmpty(outlinedCells);
      selected = Selection();
      cells = BackCells();
      PushKey(SDLK_ESCAPE);  // Cancel
    };
    PushType(SDL_QUIT);
    MainPass();
    ASSERT_EQ(SoundNamesPlayed(), std::string(changed == 2 ? "ok_close " : "") + "popup_yn popup_close")
        << "the prompt asked";
    EXPECT_EQ(step, c.step);
    EXPECT_EQ(changed, c.step == std::string("paste a tile") ? 1 : 2);
    EXPECT_EQ(dragging, 0);
    EXPECT_FALSE(outlined);
    EXPECT_EQ(!RectEmpty(selected), c.selects);

    ResetSounds();
    {
      Closer closer(SDLK_ESCAPE);
      Push({further, ButtonEvent(SDL_MOUSEBUTTONUP, c.button), ModsEvent(KMOD_NONE)});
      MainPass();
      EXPECT_FALSE(closer.fired()) << "the release opens no screen";
    }
    EXPECT_EQ(BackCells(), cells);
    EXPECT_EQ(ShownOpen().iChanged, changed);
    EXPECT_EQ(iXPosDragOffset, draggedX);
    const CellRect after = Selection();
    EXPECT_TRUE(after.row1 == selected.row1 && after.column1 == selected.column1 &&
                after.row2 == selected.row2 && after.column2 == selected.column2);
    EXPECT_EQ(SoundNamesPlayed(), "");
  }
}

// A key that opens a screen in the middle of a pointer action ends it first;
// when that screen takes the button's release, the next press of the button
// on the main screen starts its own action as usual.
TEST_F(MainInput, AScreenThatTookTheReleaseLeavesTheNextPressItsAction) {
  struct Case {
    const char* what;
    Uint8 button;
    Uint16 mods, nextMods;  // of the action, of the next click
    const char* status;     // after the next click
    const char* sounds;
  };
  // The tile picker and the object editor close with ok_close.
  const Case kCases[] = {
      {"stroke, then Shift+click: a paste", SDL_BUTTON_LEFT, KMOD_LSHIFT, KMOD_LSHIFT,
       "Pasted a tile", "ok_close"},
      {"selection drag, then right click: the object editor", SDL_BUTTON_RIGHT, KMOD_LCTRL,
       KMOD_NONE, "", "ok_close"},
      {"map drag, then click: the tile picker", SDL_BUTTON_LEFT, KMOD_NONE, KMOD_NONE, "",
       "ok_close"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    // Help opens at F1 and takes the release, the modifiers' release and
    // the Escape that closes it.
    Push({ModsEvent(c.mods), ButtonEvent(SDL_MOUSEBUTTONDOWN, c.button),
          MotionEvent(kX + 2 * kCell, kY), KeyEvent(SDLK_F1, c.mods),
          ButtonEvent(SDL_MOUSEBUTTONUP, c.button), ModsEvent(KMOD_NONE), KeyEvent(SDLK_ESCAPE)});
    MainPass();
    ASSERT_EQ(SoundNamesPlayed().rfind("popup popup_close"), SoundNamesPlayed().size() - 17)
        << SoundNamesPlayed();
    PointAt(kX - 3 * kCell, kY);
    ResetSounds();
    std::string status;
    {
      Closer closer(SDLK_ESCAPE);
      Push({ModsEvent(c.nextMods), ButtonEvent(SDL_MOUSEBUTTONDOWN, c.button),
            ButtonEvent(SDL_MOUSEBUTTONUP, c.button), ModsEvent(KMOD_NONE)});
      MainPass();
      status = StatusNow();
    }
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(SoundNamesPlayed(), c.sounds);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

// On an unchanged level a window close in the middle of a stroke asks to
// save it instead of quitting at once (here answered No, which quits).
TEST_F(MainInput, WindowCloseDuringAStrokeOnAnUnchangedLevelAsks) {
  EXPECT_EXIT(
      {
        alarm(20);  // bounds a hang only
        atexit([] { fprintf(stderr, "played: %s.\n", SoundNamesPlayed().c_str()); });
        Push({ModsEvent(KMOD_LSHIFT), ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
              MotionEvent(kX + 2 * kCell, kY), TypeEvent(SDL_QUIT), KeyEvent(SDLK_n)});
        MainPass();
        exit(3);  // the editor went on instead of quitting
      },
      testing::ExitedWithCode(0), "played: ok_close popup_yn popup_close\\.");
}

// Before level 0 and past level 6 no switch can happen, so unsaved changes
// open no prompt there.
TEST_F(MainInput, NoSwitchPastTheEndsAsksNothing) {
  const struct {
    int level;
    SDL_Keycode key;
  } kCases[] = {{0, SDLK_MINUS}, {0, SDLK_KP_MINUS}, {6, SDLK_EQUALS}, {6, SDLK_KP_PLUS}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(SDL_GetKeyName(c.key));
    ResetMainScreen(c.level);
    ShownOpen().iChanged = 1;
    Closer closer(SDLK_c);
    PushKey(c.key);
    MainPass();
    EXPECT_FALSE(closer.fired());
    EXPECT_EQ(iCurLevel, c.level);
    EXPECT_EQ(ShownOpen().iChanged, 1);
    EXPECT_EQ(SoundNamesPlayed(), "");
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  ShownOpen().iChanged = 0;
}

}  // namespace
