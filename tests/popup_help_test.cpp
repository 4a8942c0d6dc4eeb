// The start-up pop-up and the help screen: the pop-up's six lines, the
// pressed OK pictures, and every binding that closes (or does not close)
// either screen, with the opening and closing sounds.
#include <functional>
#include <string>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "media/media.h"
#include "screen/screen.h"
#include "support/dialog_screen.h"

namespace {

using namespace dialogtest;

using PopUp = DialogScreen;
using Informing = DialogScreen;

TEST_F(PopUp, SixLinesWithAndWithoutAController) {
  struct Case {
    int controller;
    const char* lines[6];
  } cases[] = {
      {0,
       {"kelvora v0.9b (June 2018)", kNoticeLine, "", kLicenceNotice, kLicenceURL,
        "Press F1 for the keys."}},
      {1,
       {"kelvora v0.9b (June 2018)", kNoticeLine, "", "The detected game controller:",
        "Pad of twenty-nine characters", "Press Back or F1 for the keys."}},
  };
  snprintf(sControllerName, sizeof(sControllerName), "Pad of twenty-nine characters");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controller);
    iController = c.controller;
    ShowPopUp();
    for (int line = 0; line < 6; line++) EXPECT_STREQ(arText[line], c.lines[line]) << line;
    // Line 1 is drawn in black on white; line 3 leaves the panel blank.
    bool black = false;
    for (int x = 190; x < 260 && !black; x++) black = PixelAt(x, 290) == 0x000000;
    EXPECT_TRUE(black);
    for (int x = 190; x < 400; x += 3) ASSERT_EQ(PixelAt(x, 330), 0xF0F0F0u) << x;
  }
  iController = 0;
}

TEST_F(Informing, PressedOKShowsItsPressedPicture) {
  struct Case {
    const char* what;
    std::function<void()> show;
    int* flag;
    int x, y;
  } cases[] = {{"pop-up", ShowPopUp, &iOKOn, 490, 446}, {"help", ShowHelp, &iHelpOK, 650, 649}};
  for (const Case& c : cases) {
    for (int on : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.what << " " << on);
      *c.flag = on;
      c.show();
      EXPECT_EQ(PixelAt(c.x, c.y), on == 1 ? kPressed : kNormal);
      *c.flag = 0;
    }
  }
  // The help picture covers the whole screen.
  ShowHelp();
  EXPECT_EQ(PixelAt(5, 5), 0xE0E0E0u);
  EXPECT_EQ(PixelAt(706, 676), 0xE0E0E0u);
}

TEST_F(Informing, WhatClosesBothScreens) {
  struct Screen {
    const char* name;
    void (*run)();
    int okX, okY;  // the middle of the OK button
    int* held;
  } screens[] = {{"pop-up", InitPopUp, 490, 446, &iOKOn}, {"help", Help, 650, 649, &iHelpOK}};
  struct Case {
    const char* what;
    std::function<void(const Screen&)> events;
    bool closes;
  } cases[] = {
      {"O", [](const Screen&) { PushKey(SDLK_o); }, true},
      {"Space", [](const Screen&) { PushKey(SDLK_SPACE); }, true},
      {"Enter", [](const Screen&) { PushKey(SDLK_RETURN); }, true},
      {"keypad Enter", [](const Screen&) { PushKey(SDLK_KP_ENTER); }, true},
      {"Escape", [](const Screen&) { PushKey(SDLK_ESCAPE); }, true},
      {"another key", [](const Screen&) { PushKey(SDLK_y); }, false},
      {"controller A", [](const Screen&) { PushPadRelease(SDL_CONTROLLER_BUTTON_A); }, true},
      {"controller B", [](const Screen&) { PushPadRelease(SDL_CONTROLLER_BUTTON_B); }, false},
      {"click on OK",
       [](const Screen& s) {
         PushMotion(s.okX, s.okY);
         PushClick(SDL_BUTTON_LEFT);
       },
       true},
      {"press elsewhere, release on OK",
       [](const Screen& s) {
         PushMotion(10, 10);
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(s.okX, s.okY);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       },
       true},
      {"press on OK, release elsewhere",
       [](const Screen& s) {
         PushMotion(s.okX, s.okY);
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(10, 10);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       },
       false},
      {"right click on OK",
       [](const Screen& s) {
         PushMotion(s.okX, s.okY);
         PushClick(SDL_BUTTON_RIGHT);
       },
       false},
  };
  for (const Screen& screen : screens) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << screen.name << ": " << c.what);
      ResetSounds();
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
      c.events(screen);
      Closer closer(SDLK_ESCAPE);
      screen.run();
      EXPECT_EQ(closer.fired(), !c.closes);
      EXPECT_EQ(*screen.held, 0);
      EXPECT_EQ(SoundNamesPlayed(), "popup popup_close");
    }
  }
}

TEST_F(Informing, AtScaleTwoOKIsAtTwiceItsPlace) {
  struct Screen {
    const char* name;
    void (*run)();
    void (*show)();
    int okX, okY;
  } screens[] = {{"pop-up", InitPopUp, ShowPopUp, 490, 446}, {"help", Help, ShowHelp, 650, 649}};
  iScale = 2;
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    screen.show();
    EXPECT_EQ(PixelAt(2 * screen.okX, 2 * screen.okY), kNormal);
    // The scale 1 position misses OK; twice it hits.
    for (int factor : {1, 2}) {
      PushMotion(factor * screen.okX, factor * screen.okY);
      PushClick(SDL_BUTTON_LEFT);
      Closer closer(SDLK_ESCAPE);
      screen.run();
      EXPECT_EQ(closer.fired(), factor == 1);
    }
  }
  iScale = 1;
}

TEST_F(Informing, HeldOKIsShownPressedUntilTheScreenOpensAgain) {
  struct Screen {
    const char* name;
    void (*run)();
    int okX, okY;
    int* held;
  } screens[] = {{"pop-up", InitPopUp, 490, 446, &iOKOn}, {"help", Help, 650, 649, &iHelpOK}};
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    // Held on OK, then closed by the Escape key while still held.
    PushMotion(screen.okX, screen.okY);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    for (int expected : {1, 0}) {
      // The flag as the first pass leaves it, then Escape.
      int seen = -1;
      TestClock clock;
      clock.onPass = [&](int pass) {
        if (pass != 1) return;
        seen = *screen.held;
        PushKey(SDLK_ESCAPE);
      };
      screen.run();
      // The second opening starts with OK not pressed.
      EXPECT_EQ(seen, expected);
    }
  }
}

// "Press F1 for the keys": F1 (and the controller's Back, which its line
// names with a controller) closes the pop-up and opens the help screen, which
// shows at the next pass until the test's Escape closes it; another key does
// not close the pop-up, which still shows then.
TEST_F(PopUp, F1ClosesItAndOpensHelp) {
  const struct {
    const char* what;
    SDL_Event event;
    bool help;
  } cases[] = {
      {"F1", KeyEvent(SDLK_F1), true},
      {"controller Back", PadUpEvent(SDL_CONTROLLER_BUTTON_BACK), true},
      {"F2", KeyEvent(SDLK_F2), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetSounds();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Push(c.event);
    bool helpShown = false;
    TestClock clock;
    clock.onPass = [&](int pass) {
      if (pass != 2) return;
      helpShown = PixelAt(5, 5) == 0xE0E0E0;  // the help picture
      PushKey(SDLK_ESCAPE);
    };
    InitPopUp();
    EXPECT_EQ(helpShown, c.help);
    EXPECT_EQ(SoundNamesPlayed(), c.help ? "popup popup_close popup popup_close" : "popup popup_close");
  }
}

TEST_F(PopUp, ARealControllersAClosesIt) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Test Pad";
  int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  iNoController = 0;
  InitController();
  ASSERT_EQ(iController, 1);
  SDL_Joystick* pad = SDL_GameControllerGetJoystick(controller);
  // Held before the pop-up opens, released while it shows.
  ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED), 0);
  SDL_PumpEvents();
  ASSERT_EQ(SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED), 0);
  {
    Closer closer(SDLK_ESCAPE);
    InitPopUp();
    EXPECT_FALSE(closer.fired());
  }
  SDL_GameControllerClose(controller);
  SDL_JoystickDetachVirtual(index);
  controller = nullptr;
  joystick = nullptr;
  iController = 0;
}

}  // namespace
