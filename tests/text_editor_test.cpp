// The level text editor on a real SDL screen: events are pushed into SDL's
// queue and the editor's own loop takes them, or single events go through the
// editor's event handler where the state between events matters.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"
#include "sample.h"
#include "screen/screen.h"
#include "support/screenenv.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

// A point inside line k (1 to 12) of the editor.
constexpr int LineY(int line) { return 51 + 42 * line + 15; }
constexpr int kLineX = 200;
constexpr int kOutsideX = 600, kOutsideY = 300;
constexpr int kOKX = 650, kOKY = 650;

SDL_Event Motion(int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event Typed(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  snprintf(event.text.text, sizeof(event.text.text), "%s", text);
  return event;
}

SDL_Event Key(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  return event;
}

SDL_Event Button(Uint32 type, Uint8 button) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  return event;
}

SDL_Event ControllerUp(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONUP;
  event.cbutton.button = button;
  return event;
}

void ResetSounds() {
  for (sound& slot : sounds) {
    SDL_free(slot.samples);
    slot = sound{nullptr, 0, 0};
  }
}

// Without an audio device nothing plays the slots: each sound keeps one busy.
int SoundsPlayed() {
  int busy = 0;
  for (const sound& slot : sounds) busy += slot.length != slot.played ? 1 : 0;
  return busy;
}

// Runs the editor over the events, then Escape to close it.
void RunText(std::vector<SDL_Event> events) {
  events.push_back(Key(SDLK_ESCAPE));
  for (SDL_Event& event : events) ASSERT_EQ(SDL_PushEvent(&event), 1);
  Text();
}

class TextEditor : public testing::Test {
 protected:
  void SetUp() override {
    iScale = 1;
    iNoAudio = 1;
    OpenTestScreen(false);
    MakePlainPictures();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_StartTextInput();
    for (auto& line : arTextLine) line[0] = '\0';
    iChanged = 0;
    iLine = 0;
    iTextOK = 0;
    iXPos = iYPos = 0;
  }
};

TEST_F(TextEditor, AcceptedCharactersAreAppendedToTheLineUnderThePointer) {
  snprintf(arTextLine[3], kTextLineSize, "Go");
  RunText({Motion(kLineX, LineY(3)), Typed("H"), Typed("i"), Typed("!"), Typed("'"), Typed("."),
           Typed(" "), Typed("z"), Typed("Q"),
           // refused: digits, comma, other marks, non-ASCII letters
           Typed("7"), Typed(","), Typed("?"), Typed("-"), Typed("\xC3\xA9"), Typed("\xE2\x82\xAC")});
  EXPECT_STREQ(arTextLine[3], "GoHi!'. zQ");
  EXPECT_EQ(iChanged, 8);
  EXPECT_EQ(iLine, 3);
  for (int line = 1; line <= 12; line++) {
    if (line != 3) EXPECT_STREQ(arTextLine[line], "") << line;
  }
}

TEST_F(TextEditor, OnlyTheFirstCharacterOfATypedTextCounts) {
  RunText({Motion(kLineX, LineY(1)), Typed("ab"), Typed("1a")});
  EXPECT_STREQ(arTextLine[1], "a");
  EXPECT_EQ(iChanged, 1);
}

TEST_F(TextEditor, LineTakesAtMostTwentyTwoTypedCharacters) {
  snprintf(arTextLine[5], kTextLineSize, "%s", std::string(21, 'a').c_str());
  // A longer line, as a level file may hold, takes nothing until shortened.
  snprintf(arTextLine[6], kTextLineSize, "%s", std::string(24, 'b').c_str());
  RunText({Motion(kLineX, LineY(5)), Typed("c"), Typed("d"), Motion(kLineX, LineY(6)),
           Typed("e"), Key(SDLK_BACKSPACE), Typed("f"), Key(SDLK_BACKSPACE), Typed("g"),
           Key(SDLK_BACKSPACE), Typed("h")});
  EXPECT_EQ(std::string(arTextLine[5]), std::string(21, 'a') + "c");
  EXPECT_EQ(std::string(arTextLine[6]), std::string(21, 'b') + "h");
  EXPECT_EQ(iChanged, 5);
}

TEST_F(TextEditor, BackspaceRemovesTheLastCharacterOfTheLineUnderThePointer) {
  snprintf(arTextLine[2], kTextLineSize, "ab");
  snprintf(arTextLine[4], kTextLineSize, "keep");
  RunText({Motion(kLineX, LineY(2)), Key(SDLK_BACKSPACE), Key(SDLK_BACKSPACE),
           Key(SDLK_BACKSPACE),  // empty now: nothing more
           Motion(kOutsideX, kOutsideY), Key(SDLK_BACKSPACE)});
  EXPECT_STREQ(arTextLine[2], "");
  EXPECT_STREQ(arTextLine[4], "keep");
  EXPECT_EQ(iChanged, 2);
}

TEST_F(TextEditor, TypingFollowsThePointerFromLineToLine) {
  RunText({Motion(kLineX, LineY(1)), Typed("A"), Motion(kLineX, LineY(12)), Typed("B"),
           Motion(kLineX, LineY(7)), Typed("D")});
  EXPECT_STREQ(arTextLine[1], "A");
  EXPECT_STREQ(arTextLine[12], "B");
  EXPECT_STREQ(arTextLine[7], "D");
  EXPECT_EQ(iChanged, 3);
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
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    SDL_Event motion = Motion(c.x, c.y);
    EXPECT_EQ(TextEvent(&motion), 0);
    EXPECT_EQ(iXPos, c.x);
    EXPECT_EQ(iYPos, c.y);
    EXPECT_EQ(iLine, c.line);
    EXPECT_EQ(SDL_IsTextInputActive(), c.line != 0 ? SDL_TRUE : SDL_FALSE);
  }
  // With no line under the pointer, typed text is ignored.
  SDL_Event typed = Typed("a");
  TextEvent(&typed);
  for (int line = 1; line <= 12; line++) EXPECT_STREQ(arTextLine[line], "");
  EXPECT_EQ(iChanged, 0);
}

TEST_F(TextEditor, ClosingKeysAndButtons) {
  struct Case {
    const char* name;
    bool overLine;
    SDL_Event event;
    int closes;
  };
  const Case cases[] = {
      {"Escape", true, Key(SDLK_ESCAPE), 1},
      {"Enter", true, Key(SDLK_RETURN), 1},
      {"keypad Enter", true, Key(SDLK_KP_ENTER), 1},
      {"O off a line", false, Key(SDLK_o), 1},
      {"Space off a line", false, Key(SDLK_SPACE), 1},
      {"O on a line", true, Key(SDLK_o), 0},
      {"Space on a line", true, Key(SDLK_SPACE), 0},
      {"another key", false, Key(SDLK_a), 0},
      {"controller A", true, ControllerUp(SDL_CONTROLLER_BUTTON_A), 1},
      {"controller B", false, ControllerUp(SDL_CONTROLLER_BUTTON_B), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Event motion = c.overLine ? Motion(kLineX, LineY(4)) : Motion(kOutsideX, kOutsideY);
    TextEvent(&motion);
    EXPECT_EQ(TextEvent(&c.event), c.closes);
  }
}

TEST_F(TextEditor, OKClosesOnlyWhenTheLeftButtonIsReleasedOverIt) {
  SDL_Event onOK = Motion(kOKX, kOKY), away = Motion(kOutsideX, kOutsideY);
  SDL_Event down = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  SDL_Event up = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  SDL_Event rightUp = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);

  TextEvent(&onOK);
  EXPECT_EQ(TextEvent(&down), 0);
  EXPECT_EQ(iTextOK, 1);
  TextEvent(&away);
  EXPECT_EQ(TextEvent(&up), 0);
  EXPECT_EQ(iTextOK, 0);

  TextEvent(&onOK);
  EXPECT_EQ(TextEvent(&rightUp), 0);
  EXPECT_EQ(TextEvent(&up), 1);
  // The OK button's edges belong to it.
  for (const SDL_Event& edge : {Motion(610, 633), Motion(695, 665)}) {
    TextEvent(&edge);
    EXPECT_EQ(TextEvent(&up), 1);
  }
  SDL_Event outside = Motion(609, 650);
  TextEvent(&outside);
  EXPECT_EQ(TextEvent(&up), 0);
}

TEST_F(TextEditor, ClosingTurnsTextInputOffAndShowsTheMainScreen) {
  RunText({Motion(kLineX, LineY(2))});
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
  std::vector<uint32_t> shown = ReadScreen();
  ShowScreen();
  EXPECT_EQ(shown, ReadScreen());
}

TEST_F(TextEditor, LinesAreDrawnWithTheHighlightOfTheLineUnderThePointer) {
  snprintf(arTextLine[2], kTextLineSize, "Wall");
  SDL_Event motion = Motion(kLineX, LineY(5));
  TextEvent(&motion);
  // Black text on white at line 2's text position; the line's own
  // background elsewhere.
  bool black = false;
  for (int x = 56; x < 100; x++) {
    for (int y = 139; y < 160; y++) black = black || PixelAt(x, y) == 0x000000;
  }
  EXPECT_TRUE(black);
  EXPECT_EQ(PixelAt(300, LineY(3)), PlainColour(imgtext));
  EXPECT_EQ(PixelAt(55, 51 + 42 * 5 + 2), PlainColour(imghovertext));
  EXPECT_EQ(PixelAt(612, 635), PlainColour(imgok[1]));
}

TEST_F(TextEditor, OnlyEditsPlayTheirSound) {
  TempWorkDir work;
  LinkAssets();
  iNoAudio = 0;
  ResetSounds();
  snprintf(arTextLine[9], kTextLineSize, "%s", std::string(22, 'x').c_str());
  struct Step {
    SDL_Event event;
    int sounds;  // played so far
  };
  const Step steps[] = {
      {Motion(kLineX, LineY(3)), 0}, {Typed("H"), 1},  {Typed("i"), 2},
      {Typed("!"), 3},               {Typed("4"), 3},  {Key(SDLK_BACKSPACE), 4},
      {Key(SDLK_BACKSPACE), 5},      {Key(SDLK_BACKSPACE), 6},
      {Key(SDLK_BACKSPACE), 6},  // the line is empty
      {Motion(kLineX, LineY(9)), 6}, {Typed("y"), 6},  // the line is full
  };
  for (const Step& step : steps) {
    TextEvent(&step.event);
    EXPECT_EQ(SoundsPlayed(), step.sounds);
  }
  EXPECT_EQ(iChanged, 6);
  // Opening and closing play one sound each.
  ResetSounds();
  RunText({});
  EXPECT_EQ(SoundsPlayed(), 2);
  ResetSounds();
  iNoAudio = 1;
}

TEST_F(TextEditor, EmptiedLineIsGoneAfterSavingAndLoading) {
  TempWorkDir work;
  fs::create_directory("jar");
  ASSERT_TRUE(WriteSampleJar("jar/game.jar"));
  ASSERT_EQ(SetPathFile(), 1);
  Decompress();
  LevelLoad(0);
  iCurLevel = 0;
  for (auto& line : arTextLine) line[0] = '\0';
  snprintf(arTextLine[1], kTextLineSize, "First");
  snprintf(arTextLine[2], kTextLineSize, "Mid");
  snprintf(arTextLine[3], kTextLineSize, "Third");
  snprintf(arTextLine[4], kTextLineSize, "Last");
  iChanged = 0;

  RunText({Motion(kLineX, LineY(2)), Key(SDLK_BACKSPACE), Key(SDLK_BACKSPACE),
           Key(SDLK_BACKSPACE)});
  ASSERT_STREQ(arTextLine[2], "");
  EXPECT_EQ(iChanged, 3);  // so the level can be saved
  LevelSave();
  EXPECT_EQ(iChanged, 0);

  for (auto& line : arTextLine) line[0] = '\0';
  LevelLoad(0);
  EXPECT_STREQ(arTextLine[1], "First");
  EXPECT_STREQ(arTextLine[2], "Third");
  EXPECT_STREQ(arTextLine[3], "Last");
  EXPECT_STREQ(arTextLine[4], "");
}

}  // namespace
