// The pointer's shape: on the help screen the hand over the link line, the
// arrow elsewhere and again after the screen closes; on the main screen the
// hand while the map is dragged. The dummy video driver has no cursors, so
// this program runs on a virtual X server of its own.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "screen/screen.h"
#include "support/dialog_screen.h"
#include "support/xserver.h"

namespace {

using namespace dialogtest;

pid_t xserver = -1;

// Starts Xvfb on a display it chooses itself and points SDL at it.
void UseOwnXServer() {
  if (!XvfbInstalled()) return;
  const std::string display = StartXServer(&xserver);
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

class HelpCursor : public DialogScreen {
 protected:
  static void SetUpTestSuite() {
    UseOwnXServer();
    if (xserver <= 0 || testing::Test::HasFatalFailure()) return;
    DialogScreen::SetUpTestSuite();
    // The window opens shown, and a shown window receives the X server's own
    // pointer motion, which would move the pointer away from where the test
    // puts it: hide it, and drain what the X server sent until it is quiet.
    SDL_HideWindow(window);
    for (int quiet = 0, wait = 0; quiet < 3 && wait < 40; wait++) {
      SDL_Delay(25);
      SDL_PumpEvents();
      quiet = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ? 0 : quiet + 1;
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
  }
  void SetUp() override {
    if (xserver <= 0) GTEST_SKIP() << "Xvfb is not installed";
    DialogScreen::SetUp();
  }
  static void TearDownTestSuite() {
    SDL_Quit();
    window = nullptr;
    ascreen = nullptr;
    StopXServer(xserver);
  }
};

TEST_F(HelpCursor, HandOnlyOverTheLinkAndTheArrowAfterClosing) {
  ASSERT_NE(curArrow, nullptr) << SDL_GetError();
  ASSERT_NE(curHand, nullptr) << SDL_GetError();
  SDL_SetCursor(curArrow);
  PushMotion(356, 578);  // onto the link line
  // After each pass: note the cursor, then move the pointer on (x < 0: press
  // Escape instead).
  struct Step {
    int x, y;
  };
  constexpr Step kSteps[] = {{356, 300}, {100, 580}, {-1, -1}};
  std::vector<bool> hand;
  TestClock clock;
  clock.onPass = [&](int pass) {
    if (pass > static_cast<int>(std::size(kSteps))) return;
    hand.push_back(SDL_GetCursor() == curHand);
    const Step& next = kSteps[pass - 1];
    if (next.x < 0) {
      PushKey(SDLK_ESCAPE);
    } else {
      PushMotion(next.x, next.y);
    }
  };
  Help();
  ASSERT_EQ(hand.size(), std::size(kSteps));
  EXPECT_TRUE(hand[0]) << "on the link";
  EXPECT_FALSE(hand[1]) << "off the link";
  EXPECT_TRUE(hand[2]) << "back on the link";
  // Closed with the pointer still on the link: the arrow is back.
  EXPECT_EQ(SDL_GetCursor(), curArrow);
}

// The main screen on the same kind of server: a suite of its own, so it
// gets a fresh one.
class MapDragCursor : public HelpCursor {};

TEST_F(MapDragCursor, HandWhileTheMapIsDraggedAndTheArrowAfter) {
  ASSERT_NE(curHand, nullptr) << SDL_GetError();
  iXPosDragOffset = iYPosDragOffset = 0;
  iDraggingMap = iDraggingMoved = 0;
  SDL_SetCursor(curArrow);
  // Each step feeds the main screen's handlers one event; the cursor after it.
  const struct {
    const char* what;
    void (*event)();
    bool hand;
  } kSteps[] = {
      {"pointer onto the map", [] { MainMotion(300, 300); }, false},
      {"press", [] { MainPress(); }, false},
      {"drag", [] { MainMotion(310, 305); }, true},
      {"drag on", [] { MainMotion(320, 305); }, true},
      {"release", [] { MainRelease(SDL_BUTTON_LEFT); }, false},
      {"move without a button", [] { MainMotion(330, 305); }, false},
      {"press again", [] { MainPress(); }, false},
      {"drag again", [] { MainMotion(340, 310); }, true},
      {"drag off the map onto the frame", [] { MainMotion(340, 10); }, false},
      {"back onto the map, the drag over", [] { MainMotion(340, 300); }, false},
  };
  for (const auto& step : kSteps) {
    step.event();
    EXPECT_EQ(SDL_GetCursor() == curHand, step.hand) << step.what;
  }
  EXPECT_EQ(iXPosDragOffset, 20 + 10);
  EXPECT_EQ(iYPosDragOffset, 5 + 5);
  MainRelease(SDL_BUTTON_LEFT);
  iXPosDragOffset = iYPosDragOffset = 0;
}

}  // namespace
