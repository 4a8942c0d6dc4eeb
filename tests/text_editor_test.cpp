// The level text editor on a real SDL screen: events are pushed into SDL's
// queue and the editor's own loop takes them, or single events go through the
// editor's event handler where the state between events matters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "session/save.h"
#include "support/closing.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

// A point inside line k (1 to 12) of the editor.
constexpr int LineY(int line) { return 51 + 42 * line + 15; }
constexpr int kLineX = 200;
constexpr int kOutsideX = 600, kOutsideY = 300;
constexpr int kOKX = 650, kOKY = 650;

// Runs the editor over the events, then Escape to close it.
void RunText(std::vector<SDL_Event> events) {
  events.push_back(KeyEvent(SDLK_ESCAPE));
  Push(events);
  Text();
}

class TextEditor : public testing::Test {
 protected:
  void SetUp() override {
    iNoAudio = 1;
    OpenPlainTestScreen();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_StartTextInput();
    for (auto& line : ShownLevel().arTextLine) line[0] = '\0';
    // The tables as a level load leaves them: an empty history, nothing changed.
    HistoryReset(ShownOpen());
    ShownOpen().iChanged = 0;
    iLine = 0;
    iTextOK = 0;
    iXPos = iYPos = 0;
  }
};

TEST_F(TextEditor, AcceptedCharactersAreAppendedToTheLineUnderThePointer) {
  snprintf(ShownLevel().arTextLine[3], kTextLineSize, "Go");
  RunText({MotionEvent(kLineX, LineY(3)), TextInputEvent("H"), TextInputEvent("i"), TextInputEvent("!"), TextInputEvent("'"), TextInputEvent("."),
           TextInputEvent(" "), TextInputEvent("z"), TextInputEvent("Q"),
           // refused: digits, comma, other marks, non-ASCII letters
           TextInputEvent("7"), TextInputEvent(","), TextInputEvent("?"), TextInputEvent("-"), TextInputEvent("\xC3\xA9"), TextInputEvent("\xE2\x82\xAC")});
  EXPECT_STREQ(ShownLevel().arTextLine[3], "GoHi!'. zQ");
  EXPECT_EQ(ShownOpen().iChanged, 1) << "the whole visit is one change";
  EXPECT_EQ(iLine, 3);
  for (int line = 1; line <= 12; line++) {
    if (line != 3) {
      EXPECT_STREQ(ShownLevel().arTextLine[line], "") << line;
    }
  }
}

// A text of several characters goes in whole, up to the first one refused,
// which is said.
TEST_F(TextEditor, TypedTextGoesInUpToTheFirstRefusedCharacter) {
  RunText({MotionEvent(kLineX, LineY(1)), TextInputEvent("ab"), TextInputEvent("c1d")});
  EXPECT_STREQ(ShownLevel().arTextLine[1], "abc");
  ASSERT_NE(TextMessage(), nullptr);
  EXPECT_STREQ(TextMessage(), "The game's font has no '1'.");
  EXPECT_EQ(ShownOpen().iChanged, 1);
}

// Typed key by key, the refused digits leave their word on the screen while
// the rest of the sentence goes in; the next visit starts without it.
TEST_F(TextEditor, RefusalStaysUntilTheEditorCloses) {
  std::vector<SDL_Event> events = {MotionEvent(kLineX, LineY(4))};
  for (const char* c = "Level 12 is hard"; *c != '\0'; c++) events.push_back(TextInputEvent(std::string(1, *c).c_str()));
  RunText(events);
  EXPECT_STREQ(ShownLevel().arTextLine[4], "Level  is hard");
  ASSERT_NE(TextMessage(), nullptr);
  EXPECT_STREQ(TextMessage(), "The game's font has no '2'.");
  RunText({MotionEvent(kLineX, LineY(4)), TextInputEvent("!")});
  EXPECT_STREQ(ShownLevel().arTextLine[4], "Level  is hard!");
  EXPECT_EQ(TextMessage(), nullptr);
}

// Typing counts at once (a quit from the editor asks), but a visit that
// leaves the text as it was counts nothing and leaves no undo step.
TEST_F(TextEditor, VisitThatLeavesTheTextAsItWasCountsNothing) {
  snprintf(ShownLevel().arTextLine[2], kTextLineSize, "ab");
  Push({MotionEvent(kLineX, LineY(2)), TextInputEvent("c")});
  int changedInside = -1;
  TestClock clock;
  clock.onPass = [&](int pass) {
    if (pass != 1) return;
    changedInside = ShownOpen().iChanged;
    Push({KeyEvent(SDLK_BACKSPACE), KeyEvent(SDLK_ESCAPE)});
  };
  Text();
  EXPECT_GT(changedInside, 0);
  EXPECT_STREQ(ShownLevel().arTextLine[2], "ab");
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(UndoLevelEdit(), nullptr);
}

TEST_F(TextEditor, LineTakesAtMostTwentyTwoTypedCharacters) {
  snprintf(ShownLevel().arTextLine[5], kTextLineSize, "%s", std::string(21, 'a').c_str());
  // A longer line, as a level file may hold, takes nothing until shortened.
  snprintf(ShownLevel().arTextLine[6], kTextLineSize, "%s", std::string(24, 'b').c_str());
  RunText({MotionEvent(kLineX, LineY(5)), TextInputEvent("c"), TextInputEvent("d"), MotionEvent(kLineX, LineY(6)),
           TextInputEvent("e"), KeyEvent(SDLK_BACKSPACE), TextInputEvent("f"), KeyEvent(SDLK_BACKSPACE), TextInputEvent("g"),
           KeyEvent(SDLK_BACKSPACE), TextInputEvent("h")});
  EXPECT_EQ(std::string(ShownLevel().arTextLine[5]), std::string(21, 'a') + "c");
  EXPECT_EQ(std::string(ShownLevel().arTextLine[6]), std::string(21, 'b') + "h");
  EXPECT_EQ(ShownOpen().iChanged, 1);
}

TEST_F(TextEditor, BackspaceRemovesTheLastCharacterOfTheLineUnderThePointer) {
  snprintf(ShownLevel().arTextLine[2], kTextLineSize, "ab");
  snprintf(ShownLevel().arTextLine[4], kTextLineSize, "keep");
  RunText({MotionEvent(kLineX, LineY(2)), KeyEvent(SDLK_BACKSPACE), KeyEvent(SDLK_BACKSPACE),
           KeyEvent(SDLK_BACKSPACE),  // empty now: nothing more
           MotionEvent(kOutsideX, kOutsideY), KeyEvent(SDLK_BACKSPACE)});
  EXPECT_STREQ(ShownLevel().arTextLine[2], "");
  EXPECT_STREQ(ShownLevel().arTextLine[4], "keep");
  EXPECT_EQ(ShownOpen().iChanged, 1);
}

TEST_F(TextEditor, TypingFollowsThePointerFromLineToLine) {
  RunText({MotionEvent(kLineX, LineY(1)), TextInputEvent("A"), MotionEvent(kLineX, LineY(12)), TextInputEvent("B"),
           MotionEvent(kLineX, LineY(7)), TextInputEvent("D")});
  EXPECT_STREQ(ShownLevel().arTextLine[1], "A");
  EXPECT_STREQ(ShownLevel().arTextLine[12], "B");
  EXPECT_STREQ(ShownLevel().arTextLine[7], "D");
  EXPECT_EQ(ShownOpen().iChanged, 1);
}

TEST_F(TextEditor, LineUnderThePointerSwitchesTextInput) {
  struct Case {
    int x, y, line;
  };
  // Line k covers x 51 to 451 and y 51 + 42k to 81 + 42k, edges included.
  const Case cases[] = {
      {51, 93, 1},   {451, 123, 1}, {50, 93, 0},   {452, 100, 0}, {200, 92, 0},
      {200, 124, 0}, {200, 134, 0}, {200, 135, 2}, {300, 585, 12}, {300, 586, 0},
      {kOutsideX, kOutsideY, 0},
  };
  std::vector<ScreenStep> steps;
  for (const Case& c : cases) {
    steps.push_back({MotionEvent(c.x, c.y), [c] {
                       SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
                       EXPECT_EQ(iXPos, c.x);
                       EXPECT_EQ(iYPos, c.y);
                       EXPECT_EQ(iLine, c.line);
                       EXPECT_EQ(SDL_IsTextInputActive(), c.line != 0 ? SDL_TRUE : SDL_FALSE);
                     }});
  }
  // With no line under the pointer, typed text is ignored.
  steps.push_back({TextInputEvent("a")});
  EXPECT_EQ(RunScreen(Text, steps), steps.size()) << "no motion closes";
  for (int line = 1; line <= 12; line++) EXPECT_STREQ(ShownLevel().arTextLine[line], "");
  EXPECT_EQ(ShownOpen().iChanged, 0);
}

TEST_F(TextEditor, ClosingKeysAndButtons) {
  struct Case {
    const char* name;
    bool overLine;
    SDL_Event event;
    int closes;
  };
  const Case cases[] = {
      {"Escape", true, KeyEvent(SDLK_ESCAPE), 1},
      {"Enter", true, KeyEvent(SDLK_RETURN), 1},
      {"keypad Enter", true, KeyEvent(SDLK_KP_ENTER), 1},
      {"O off a line", false, KeyEvent(SDLK_o), 1},
      {"Space off a line", false, KeyEvent(SDLK_SPACE), 1},
      {"O on a line", true, KeyEvent(SDLK_o), 0},
      {"Space on a line", true, KeyEvent(SDLK_SPACE), 0},
      {"another key", false, KeyEvent(SDLK_a), 0},
      {"controller A", true, PadUpEvent(SDL_CONTROLLER_BUTTON_A), 1},
      {"controller B", false, PadUpEvent(SDL_CONTROLLER_BUTTON_B), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Event motion = c.overLine ? MotionEvent(kLineX, LineY(4)) : MotionEvent(kOutsideX, kOutsideY);
    EXPECT_EQ(RunScreen(Text, {{motion}, {c.event}}), c.closes == 1 ? 1u : 2u);
  }
}

TEST_F(TextEditor, OKClosesOnlyWhenTheLeftButtonIsReleasedOverIt) {
  SDL_Event onOK = MotionEvent(kOKX, kOKY), away = MotionEvent(kOutsideX, kOutsideY);
  SDL_Event down = ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  SDL_Event up = ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  SDL_Event rightUp = ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);

  // Pressed on OK, released away: OK shows pressed, then not, and stays open.
  EXPECT_EQ(RunScreen(Text, {{onOK},
                             {down, [] { EXPECT_EQ(iTextOK, 1); }},
                             {away},
                             {up, [] { EXPECT_EQ(iTextOK, 0); }}}),
            4u);
  EXPECT_EQ(RunScreen(Text, {{onOK}, {rightUp}, {up}}), 2u);
  // The OK button's edges belong to it.
  for (const SDL_Event& edge : {MotionEvent(610, 633), MotionEvent(695, 665)}) {
    EXPECT_EQ(RunScreen(Text, {{edge}, {up}}), 1u);
  }
  EXPECT_EQ(RunScreen(Text, {{MotionEvent(609, 650)}, {up}}), 2u);
}

// Text input stays on after closing: the main screen takes "?" typed on any
// keyboard layout.
TEST_F(TextEditor, ClosingLeavesTextInputOnAndShowsTheMainScreen) {
  RunText({MotionEvent(kOutsideX, kOutsideY)});
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_TRUE);
  std::vector<uint32_t> shown = ReadScreen();
  ShowScreen();
  EXPECT_EQ(shown, ReadScreen());
}

TEST_F(TextEditor, LinesAreDrawnWithTheHighlightOfTheLineUnderThePointer) {
  snprintf(ShownLevel().arTextLine[2], kTextLineSize, "Wall");
  bool checked = false;
  RunScreen(Text, {{MotionEvent(kLineX, LineY(5)), [&] {
                      // Black text on white at line 2's text position; the
                      // line's own background elsewhere.
                      bool black = false;
                      for (int x = 56; x < 100; x++) {
                        for (int y = 139; y < 160; y++) black = black || PixelAt(x, y) == 0x000000;
                      }
                      EXPECT_TRUE(black);
                      EXPECT_EQ(PixelAt(300, LineY(3)), PlainColour(imgtext));
                      EXPECT_EQ(PixelAt(55, 51 + 42 * 5 + 2), PlainColour(imghovertext));
                      EXPECT_EQ(PixelAt(612, 635), PlainColour(imgok[1]));
                      checked = true;
                    }}});
  EXPECT_TRUE(checked);
}

// A line newly under the pointer shows a caret after its last character
// and, beside it, how many characters it still takes.
TEST_F(TextEditor, CaretAndCounterOfTheLineUnderThePointer) {
  const struct {
    std::string line;
    const char* counter;
  } cases[] = {
      {"", "22 left"}, {"Wall", "18 left"}, {std::string(21, 'a'), "1 left"},
      {std::string(22, 'a'), "0 left"}, {std::string(24, 'b'), "0 left"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    snprintf(ShownLevel().arTextLine[4], kTextLineSize, "%s", c.line.c_str());
    bool checked = false;
    RunScreen(Text, {{MotionEvent(kOutsideX, kOutsideY)}, {MotionEvent(kLineX, LineY(4)), [&] {
                        // The counter is the last text drawn.
                        EXPECT_STREQ(arText[0], c.counter);
                        int w = 0, h = 0;
                        if (!c.line.empty()) TTF_SizeUTF8(font[20], c.line.c_str(), &w, &h);
                        const int caretY = 51 + 42 * 4 + 4 + 10;
                        EXPECT_EQ(PixelAt(56 + w, caretY), 0x000000u);
                        EXPECT_EQ(PixelAt(56 + w + 1, caretY), 0x000000u);
                        EXPECT_NE(PixelAt(56 + w + 2, caretY), 0x000000u);
                        checked = true;
                      }}});
    EXPECT_TRUE(checked);
  }
  // No line under the pointer: no caret, no counter.
  snprintf(ShownLevel().arTextLine[4], kTextLineSize, "%s", "");
  bool checked = false;
  RunScreen(Text, {{MotionEvent(kOutsideX, kOutsideY), [&] {
                      EXPECT_NE(PixelAt(56, 51 + 42 * 4 + 14), 0x000000u);
                      checked = true;
                    }}});
  EXPECT_TRUE(checked);
}

TEST_F(TextEditor, OnlyEditsPlayTheirSound) {
  TempWorkDir work;
  LinkAssets();
  iNoAudio = 0;
  ResetSounds();
  snprintf(ShownLevel().arTextLine[9], kTextLineSize, "%s", std::string(22, 'x').c_str());
  struct Step {
    SDL_Event event;
    int sounds;  // played so far
  };
  // Edits play the edit sound, a refused character or a full line the short
  // refusal sound (a slot of its own length).
  PlaySound("wav/plus_minus.wav");
  Uint32 refusal = 0;
  for (const sound& slot : sounds) refusal = slot.length != 0 ? slot.length : refusal;
  ResetSounds();
  ASSERT_NE(refusal, 0u);
  const Step steps[] = {
      {MotionEvent(kLineX, LineY(3)), 0}, {TextInputEvent("H"), 1},  {TextInputEvent("i"), 2},
      {TextInputEvent("!"), 3},               {TextInputEvent("4"), 4},  {KeyEvent(SDLK_BACKSPACE), 5},
      {KeyEvent(SDLK_BACKSPACE), 6},      {KeyEvent(SDLK_BACKSPACE), 7},
      {KeyEvent(SDLK_BACKSPACE), 7},  // the line is empty
      {MotionEvent(kLineX, LineY(9)), 7}, {TextInputEvent("y"), 8},  // the line is full
  };
  // Opening the editor plays a sound of its own.
  std::vector<ScreenStep> screenSteps;
  for (const Step& step : steps) {
    screenSteps.push_back({step.event, [step] { EXPECT_EQ(SoundsPlayed(), step.sounds + 1); }});
  }
  screenSteps.back().after = [] {
    EXPECT_EQ(SoundsPlayed(), 9);
    EXPECT_EQ(ShownOpen().iChanged, 6) << "each edit counts at once";
  };
  int refused = 0;
  RunScreen(Text, screenSteps);
  for (const sound& slot : sounds) refused += slot.length == refusal ? 1 : 0;
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(ShownOpen().iChanged, 0) << "the visit left the text as it was";
  // Opening and closing play one sound each.
  ResetSounds();
  RunText({});
  EXPECT_EQ(SoundsPlayed(), 2);
  ResetSounds();
  iNoAudio = 1;
}

TEST_F(TextEditor, EmptiedLineIsGoneAfterSavingAndLoading) {
  TempWorkDir work;
  ASSERT_NO_FATAL_FAILURE(UnpackSampleJar());
  LevelLoad(0);
  iCurLevel = 0;
  for (auto& line : ShownLevel().arTextLine) line[0] = '\0';
  snprintf(ShownLevel().arTextLine[1], kTextLineSize, "First");
  snprintf(ShownLevel().arTextLine[2], kTextLineSize, "Mid");
  snprintf(ShownLevel().arTextLine[3], kTextLineSize, "Third");
  snprintf(ShownLevel().arTextLine[4], kTextLineSize, "Last");
  ShownOpen().iChanged = 0;

  RunText({MotionEvent(kLineX, LineY(2)), KeyEvent(SDLK_BACKSPACE), KeyEvent(SDLK_BACKSPACE),
           KeyEvent(SDLK_BACKSPACE)});
  ASSERT_STREQ(ShownLevel().arTextLine[2], "");
  EXPECT_EQ(ShownOpen().iChanged, 1);  // so the level can be saved
  LevelSave();
  EXPECT_EQ(ShownOpen().iChanged, 0);

  for (auto& line : ShownLevel().arTextLine) line[0] = '\0';
  LevelLoad(0);
  EXPECT_STREQ(ShownLevel().arTextLine[1], "First");
  EXPECT_STREQ(ShownLevel().arTextLine[2], "Third");
  EXPECT_STREQ(ShownLevel().arTextLine[3], "Last");
  EXPECT_STREQ(ShownLevel().arTextLine[4], "");
}

TEST_F(TextEditor, WindowCloseWhoseSaveFailsLeavesTheEditorOpenAndDrawn) {
  TempWorkDir work;  // no uncomp/ folder: the level file cannot be written
  snprintf(ShownLevel().arTextLine[2], kTextLineSize, "Wall");
  ShownOpen().iChanged = 1;
  ExpectFailedSaveKeepsScreenOpen(Text, kLineX, LineY(2));
}

}  // namespace

// The caret: it starts at the end of the line under the pointer, moves with
// Left, Right, Home, End and a click, and typing, Backspace and Delete act
// at it. A refused character or a full line is said at the bottom of the
// screen, the last text drawn.
TEST_F(TextEditor, EditsAtTheCaret) {
  const auto key = [](SDL_Keycode k) { return KeyEvent(k); };
  const struct {
    const char* what;
    const char* line;
    std::vector<SDL_Event> events;  // after the pointer came onto line 2
    const char* after;
    const char* message;  // nullptr: none shown
  } cases[] = {
      {"insert in the middle", "Gte", {key(SDLK_LEFT), key(SDLK_LEFT), TextInputEvent("a")}, "Gate", nullptr},
      {"Home inserts at the start", "ate", {key(SDLK_HOME), TextInputEvent("G")}, "Gate", nullptr},
      {"End after Home", "Gat", {key(SDLK_HOME), key(SDLK_END), TextInputEvent("e")}, "Gate", nullptr},
      {"Right stops at the end", "Gat", {key(SDLK_RIGHT), TextInputEvent("e")}, "Gate", nullptr},
      {"Left stops at the start", "ate", {key(SDLK_HOME), key(SDLK_LEFT), TextInputEvent("G")}, "Gate", nullptr},
      {"Backspace at the caret", "Gaxte", {key(SDLK_LEFT), key(SDLK_LEFT), key(SDLK_BACKSPACE)}, "Gate", nullptr},
      {"Delete at the caret", "Gaxte", {key(SDLK_HOME), key(SDLK_RIGHT), key(SDLK_RIGHT), key(SDLK_DELETE)},
       "Gate", nullptr},
      {"Delete at the end", "Gate", {key(SDLK_DELETE)}, "Gate", nullptr},
      {"Backspace at the start", "Gate", {key(SDLK_HOME), key(SDLK_BACKSPACE)}, "Gate", nullptr},
      {"a click before the first character", "ate",
       {MotionEvent(57, LineY(2)), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), TextInputEvent("G")}, "Gate",
       nullptr},
      {"a refused letter", "Gate", {key(SDLK_HOME), TextInputEvent("\xC3\x9F")}, "Gate", "The game's font has no '\xDF'."},
      {"a refused sign beyond Latin-1", "Gate", {TextInputEvent("\xE2\x82\xAC")}, "Gate", "The game's font has no U+20AC."},
      {"a full line", "aaaaaaaaaaaaaaaaaaaaaa", {key(SDLK_HOME), TextInputEvent("b")}, "aaaaaaaaaaaaaaaaaaaaaa",
       "The line is full: 22 characters."},
      {"the word stays through later edits and moves", "Gat",
       {TextInputEvent("9"), TextInputEvent("e"), key(SDLK_LEFT), key(SDLK_BACKSPACE), key(SDLK_END)}, "Gae",
       "The game's font has no '9'."},
      {"the next refusal takes its place", "Gat", {TextInputEvent("9"), TextInputEvent("e"), TextInputEvent(",")},
       "Gate", "The game's font has no ','."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    snprintf(ShownLevel().arTextLine[2], kTextLineSize, "%s", c.line);
    std::vector<ScreenStep> steps = {{MotionEvent(kOutsideX, kOutsideY)}, {MotionEvent(kLineX, LineY(2))}};
    for (const SDL_Event& event : c.events) steps.push_back({event});
    bool checked = false;
    steps.back().after = [&] {
      EXPECT_STREQ(ShownLevel().arTextLine[2], c.after);
      if (c.message == nullptr) {
        EXPECT_EQ(TextMessage(), nullptr);
      } else {
        ASSERT_NE(TextMessage(), nullptr);
        EXPECT_STREQ(TextMessage(), c.message);
        EXPECT_STREQ(arText[0], c.message) << "drawn on the screen";
      }
      checked = true;
    };
    RunScreen(Text, steps);
    EXPECT_TRUE(checked);
  }
}

// The caret is drawn where the click put it: after the first character.
TEST_F(TextEditor, ClickPutsTheCaretBetweenCharacters) {
  snprintf(ShownLevel().arTextLine[5], kTextLineSize, "%s", "WWWW");
  int w = 0, h = 0;
  TTF_SizeUTF8(font[20], "W", &w, &h);
  const int caretY = 51 + 42 * 5 + 4 + 10;
  RunScreen(Text, {{MotionEvent(56 + w + 2, LineY(5))},
                   {ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
                    [&] { EXPECT_EQ(PixelAt(56 + w, caretY), 0x000000u); }},
                   {TextInputEvent("a")}});
  EXPECT_STREQ(ShownLevel().arTextLine[5], "WaWWW");
}
