// Typed numbers on the three screens that step numbers (the object editor,
// the level size screen, the game options editor): a click on a number or
// Tab focuses it, digits type, Return or a click elsewhere applies the
// number clamped to its range, Escape leaves it; and the level size screen's
// Page Up and Page Down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "screen/screen.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"

namespace {

enum Screen { kObjectEditor, kLevelSize, kOptions };

const char* const kScreenNames[] = {"object editor", "level size", "options"};

class TypedValues : public SampleWorkTest {
 protected:
  void StartFresh() override {
    ResetMainScreen(3);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    TypedReset();
    iFrontValuesSet = 0;
    iEXEMenuInitialSelection = 3;
    iEXECutscenesFontEmphasis = 4;
    iEXECutscenesTextLines = 2;
    iXPos = iYPos = 0;
  }
  TestClock clock_;
};

// The layout point inside the first field of each screen: the gate's time
// in the object editor, the width, the menu selection.
constexpr SDL_Point kFirstField[] = {{600, 40}, {340, 130}, {610, 44}};

std::vector<SDL_Event> Keys(const char* digits) {
  std::vector<SDL_Event> events;
  for (const char* c = digits; *c != '\0'; c++) events.push_back(KeyEvent(SDLK_0 + (*c - '0')));
  return events;
}

std::vector<SDL_Event> Join(std::vector<SDL_Event> a, const std::vector<SDL_Event>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<SDL_Event> ClickAt(SDL_Point at) {
  return {MotionEvent(at.x, at.y), ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
          ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)};
}

// Runs the screen with the events, then leaves it as each screen is left
// keeping its values (the level size screen applies with Return), and
// returns the first field's value afterwards.
int RunScreen(Screen screen, const std::vector<SDL_Event>& events) {
  switch (screen) {
    case kObjectEditor:
      Push(events);
      Push(KeyEvent(SDLK_ESCAPE));
      ChangeFront();
      return iFront1501;
    case kLevelSize:
      Push(events);
      Push(KeyEvent(SDLK_RETURN));
      LevelSize();
      return static_cast<int>(ShownLevel().ulWidth);
    case kOptions: {
      // The editor opens on a class file that holds the values set now (the
      // menu item at byte 20182, the emphasis at 23290, the lines at 23270);
      // the sample's own class file is put back afterwards.
      const std::string sample = ReadFile("uncomp/F.class");
      std::string bytes(23291 + 40, '\0');
      bytes[20182] = static_cast<char>(iEXEMenuInitialSelection);
      bytes[23290] = static_cast<char>(iEXECutscenesFontEmphasis);
      bytes[23270] = static_cast<char>(iEXECutscenesTextLines);
      EXPECT_TRUE(WriteFile("uncomp/F.class", bytes));
      // The value as the editor holds it after the events, before it is left.
      std::vector<ScreenStep> steps;
      for (const SDL_Event& event : events) steps.push_back({event});
      int value = -1;
      steps.back().after = [&] { value = iEXEMenuInitialSelection; };
      ::RunScreen(EXE, steps);
      EXPECT_TRUE(WriteFile("uncomp/F.class", sample));
      return value;
    }
  }
  return -1;
}

int FirstValue(Screen screen) {
  switch (screen) {
    case kObjectEditor:
      return 0;  // a gate's time opens at 0
    case kLevelSize:
      return static_cast<int>(ShownLevel().ulWidth);
    case kOptions:
      return iEXEMenuInitialSelection;
  }
  return -1;
}

}  // namespace

TEST_F(TypedValues, TypedNumberOnEachScreen) {
  const struct {
    Screen screen;
    const char* what;
    std::vector<SDL_Event> events;  // after a click on the first field
    int after;                      // -1: as before
    const char* message;
  } kCases[] = {
      {kObjectEditor, "in range", Join(Keys("42"), {KeyEvent(SDLK_RETURN)}), 42, nullptr},
      {kObjectEditor, "above the maximum", Join(Keys("300"), {KeyEvent(SDLK_KP_ENTER)}), 255,
       "300 is above 255, the most here: set to 255."},
      {kObjectEditor, "Escape", Join(Keys("42"), {KeyEvent(SDLK_ESCAPE)}), -1, nullptr},
      {kObjectEditor, "Backspace", Join(Keys("429"), {KeyEvent(SDLK_BACKSPACE), KeyEvent(SDLK_RETURN)}),
       42, nullptr},
      {kObjectEditor, "a click elsewhere", Join(Keys("7"), ClickAt({300, 660})), 7, nullptr},
      {kObjectEditor, "Return with nothing typed", {KeyEvent(SDLK_RETURN)}, -1, nullptr},
      {kObjectEditor, "a clamp still said after the next field",
       Join(Keys("300"), {KeyEvent(SDLK_TAB), KeyEvent(SDLK_4), KeyEvent(SDLK_RETURN)}), 255,
       "300 is above 255, the most here: set to 255."},
      {kLevelSize, "in range", Join(Keys("42"), {KeyEvent(SDLK_RETURN)}), 42, nullptr},
      {kLevelSize, "above the maximum", Join(Keys("300"), {KeyEvent(SDLK_RETURN)}), 255,
       "300 is above 255, the most here: set to 255."},
      {kLevelSize, "below the minimum", Join(Keys("0"), {KeyEvent(SDLK_RETURN)}), 1,
       "0 is below 1, the least here: set to 1."},
      {kLevelSize, "Escape", Join(Keys("42"), {KeyEvent(SDLK_ESCAPE)}), -1, nullptr},
      {kLevelSize, "a click elsewhere", Join(Keys("99"), ClickAt({100, 400})), 99, nullptr},
      {kOptions, "in range", Join(Keys("6"), {KeyEvent(SDLK_RETURN)}), 6, nullptr},
      {kOptions, "above the maximum", Join(Keys("9"), {KeyEvent(SDLK_RETURN)}), 8,
       "9 is above 8, the most here: set to 8."},
      {kOptions, "below the minimum", Join(Keys("0"), {KeyEvent(SDLK_RETURN)}), 1,
       "0 is below 1, the least here: set to 1."},
      {kOptions, "Escape", Join(Keys("6"), {KeyEvent(SDLK_ESCAPE)}), -1, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(kScreenNames[c.screen]) + ": " + c.what);
    StartFresh();
    const int before = FirstValue(c.screen);
    const uint32_t gates = ShownLevel().ulNrGates;
    const int after = RunScreen(c.screen, Join(ClickAt(kFirstField[c.screen]), c.events));
    EXPECT_EQ(after, c.after == -1 ? before : c.after);
    if (c.message == nullptr) {
      EXPECT_EQ(TypedMessage(), nullptr);
    } else {
      ASSERT_NE(TypedMessage(), nullptr);
      EXPECT_STREQ(TypedMessage(), c.message);
    }
    EXPECT_EQ(TypedFocus(), -1);
    if (c.screen == kObjectEditor) {
      EXPECT_EQ(ShownLevel().ulNrGates, gates) << "typing a value adds no object";
    }
  }
}

// Return that applied a number leaves the screen open; the next one applies
// the screen as before. Tab goes from value to value.
TEST_F(TypedValues, ReturnAppliesOnlyTheNumberAndTabMoves) {
  const uint32_t width = ShownLevel().ulWidth, height = ShownLevel().ulHeight;
  Push(Join(Join(ClickAt(kFirstField[kLevelSize]), Keys("20")), {KeyEvent(SDLK_RETURN)}));
  Push({KeyEvent(SDLK_TAB), KeyEvent(SDLK_TAB)});  // the width, then the height
  Push(Join(Keys("30"), {KeyEvent(SDLK_TAB)}));    // Tab applies and goes round to the width
  Push(KeyEvent(SDLK_ESCAPE));                     // leaves the width as it is
  Push(KeyEvent(SDLK_RETURN));                     // applies the screen
  LevelSize();
  EXPECT_EQ(ShownLevel().ulWidth, 20u) << "was " << width;
  EXPECT_EQ(ShownLevel().ulHeight, 30u) << "was " << height;
  EXPECT_EQ(ShownOpen().iChanged, 1);

  // In the object editor Shift+Tab from nothing focuses the last value, the
  // loose floor's side.
  StartFresh();
  Push({KeyEvent(SDLK_TAB, KMOD_LSHIFT), KeyEvent(SDLK_1), KeyEvent(SDLK_RETURN), KeyEvent(SDLK_ESCAPE)});
  ChangeFront();
  EXPECT_EQ(iFront1901, 1);
}

// Every key and button that chooses, moves or closes takes the number being
// typed first, as a click elsewhere does; only Escape drops it.
TEST_F(TypedValues, KeysAndButtonsThatActTakeTheNumberBeingTyped) {
  const struct {
    Screen screen;
    const char* what;
    SDL_Event event;
    uint32_t gatesAdded;  // by the object editor, with 9 times 12 as the time
  } kCases[] = {
      {kObjectEditor, "Space", KeyEvent(SDLK_SPACE), 1},
      {kObjectEditor, "A", PadUpEvent(SDL_CONTROLLER_BUTTON_A), 1},
      {kObjectEditor, "C, kept for the next visit", KeyEvent(SDLK_c), 0},
      {kObjectEditor, "B, kept for the next visit", PadUpEvent(SDL_CONTROLLER_BUTTON_B), 0},
      {kObjectEditor, "Down", KeyEvent(SDLK_DOWN), 0},
      {kLevelSize, "Space", KeyEvent(SDLK_SPACE), 0},
      {kLevelSize, "A", PadUpEvent(SDL_CONTROLLER_BUTTON_A), 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(kScreenNames[c.screen]) + ": " + c.what);
    StartFresh();
    const uint32_t gates = ShownLevel().ulNrGates;
    // In the object editor the cursor goes to the gate's tile first.
    std::vector<SDL_Event> events;
    if (c.screen == kObjectEditor) events.push_back(KeyEvent(SDLK_LEFT));
    events = Join(Join(events, ClickAt(kFirstField[c.screen])), Keys("9"));
    events.push_back(c.event);
    // A field left focused would take the Escape that leaves the object
    // editor: one more, so that it closes whatever the key did.
    if (c.screen == kObjectEditor) events.push_back(KeyEvent(SDLK_ESCAPE));
    EXPECT_EQ(RunScreen(c.screen, events), 9);
    EXPECT_EQ(TypedFocus(), -1);
    EXPECT_EQ(ShownLevel().ulNrGates, gates + c.gatesAdded);
    if (c.gatesAdded != 0) {
      EXPECT_EQ(ShownLevel().ulGateTimeOpen[ShownLevel().ulNrGates], 9u * 12u);
    }
  }
}

TEST_F(TypedValues, LevelSizePageKeysStepByTen) {
  const struct {
    const char* what;
    uint32_t width, height;
    std::vector<SDL_Event> events;
    uint32_t widthAfter, heightAfter;
    int princeMoved;  // columns the prince moved right
  } kCases[] = {
      {"Page Up", 20, 20, {KeyEvent(SDLK_PAGEUP)}, 30, 20, 0},
      {"Page Down", 25, 20, {KeyEvent(SDLK_PAGEDOWN), KeyEvent(SDLK_PAGEDOWN)}, 5, 20, 0},
      {"Page Down at the least", 5, 20, {KeyEvent(SDLK_PAGEDOWN)}, 1, 20, 0},
      {"Page Up at the most", 250, 20, {KeyEvent(SDLK_PAGEUP)}, 255, 20, 0},
      {"Shift+Page Up", 20, 20, {KeyEvent(SDLK_PAGEUP, KMOD_LSHIFT)}, 30, 20, 10},
      {"on the height", 20, 20, {KeyEvent(SDLK_TAB), KeyEvent(SDLK_TAB), KeyEvent(SDLK_PAGEUP)}, 20, 30, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    ShownLevel().ulWidth = c.width;
    ShownLevel().ulHeight = c.height;
    ShownLevel().ulPrinceX = 8;
    ShownLevel().ulPrinceY = 30;
    Push(c.events);
    Push({KeyEvent(SDLK_ESCAPE), KeyEvent(SDLK_RETURN)});  // leave the focus, apply
    LevelSize();
    EXPECT_EQ(ShownLevel().ulWidth, c.widthAfter);
    EXPECT_EQ(ShownLevel().ulHeight, c.heightAfter);
    EXPECT_EQ(static_cast<int>(ShownLevel().ulPrinceX), 8 + 16 * c.princeMoved);
  }
}

// The focused field shows a frame and the typed digits in place of its
// value; a field that is not focused is left as its screen drew it.
TEST_F(TypedValues, FocusIsVisible) {
  static int value = 20;
  static const TypedField kField[] = {{318, 120, 1, 255}};
  const TypedFields typed = {kField, 1, [](int) { return value; }, [](int, int v) { value = v; }};
  auto drawn = [&] {
    ClearScreen(kWhite);
    DrawTyped(typed);
    return ReadFrame();
  };
  const Frame unfocused = drawn();
  EXPECT_EQ(unfocused.At(318, 130), kWhite);
  iXPos = 340;
  iYPos = 130;
  ASSERT_TRUE(TypedClick(typed));
  const Frame focused = drawn();
  const uint32_t blue = (color_blue.r << 16) | (color_blue.g << 8) | color_blue.b;
  EXPECT_EQ(focused.At(318, 130), blue) << "the frame's left edge";
  EXPECT_EQ(focused.At(373, 130), blue) << "the frame's right edge";
  EXPECT_EQ(focused.At(318, 119), kWhite) << "nothing above the field";
  SDL_Keysym seven = {};
  seven.sym = SDLK_7;
  ASSERT_TRUE(TypedKey(typed, seven));
  const Frame typedSeven = drawn();
  int differing = 0;
  for (int y = 122; y < 138; y++) {
    for (int x = 321; x < 372; x++) differing += typedSeven.At(x, y) != focused.At(x, y) ? 1 : 0;
  }
  EXPECT_GT(differing, 20) << "7 is drawn in place of 20";
  EXPECT_EQ(value, 20) << "nothing applied before Return";
  TypedApply(typed);
  EXPECT_EQ(value, 7);
}
