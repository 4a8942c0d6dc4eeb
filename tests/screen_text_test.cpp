// Text as the screens draw it: UTF-8 names measured and drawn as UTF-8, each
// prompt's own heading and buttons, and every text inside its box at the
// longest it can be.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "media/media.h"
#include "screen/screen.h"
#include "support/events.h"
#include "support/sample_work.h"
#include "support/screenenv.h"

namespace {

class ScreenText : public SampleWorkTest {
 protected:
  void StartFresh() override {
    ResetMainScreen(3);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    TypedReset();
    iXPos = iYPos = 0;
  }
  void TearDown() override { MakePlainPictures(); }
  TestClock clock_;
};

// Whether any pixel of the rectangle (edges excluded at right and bottom)
// is, or with differs false is not, the colour.
bool Any(int left, int top, int right, int bottom, uint32_t colour, bool differs = false) {
  const Frame frame = ReadFrame();
  for (int y = top; y < bottom; y++) {
    for (int x = left; x < right; x++) {
      if ((frame.At(x, y) == colour) != differs) return true;
    }
  }
  return false;
}

int Width(const char* text, int size) {
  int w = 0, h = 0;
  TTF_SizeUTF8(font[size], text, &w, &h);
  return w;
}

constexpr char kName[] = "Le Ch\u00e2teau d'\u00e9t\u00e9 \u03a9.jar";

TEST_F(ScreenText, Utf8NameIsMeasuredAndDrawnAsUtf8) {
  for (Uint32 c : {0xE2u, 0xE9u, 0x3A9u, 0x2026u}) {
    EXPECT_TRUE(TTF_GlyphIsProvided32(font[11], c)) << std::hex << c;
  }
  int latin1 = 0, h = 0;
  TTF_SizeText(font[11], kName, &latin1, &h);
  const int utf8 = Width(kName, 11);
  ASSERT_GT(latin1, utf8 + 5);  // read as Latin-1 the name has more letters
  EXPECT_EQ(TextWidth(kName, 11), utf8);
  // The drawn line's white background is as wide as the UTF-8 reading.
  ClearScreen(kRed);
  snprintf(arText[0], kScratchTextBound, "%s", kName);
  DisplayText(10, 10, 11, 1, color_wh, 1);
  int right = 0;
  for (int x = 0; x < 712; x++) {
    if (PixelAt(x, 12) != kRed) right = x;
  }
  EXPECT_EQ(right + 1 - 10, utf8);
  // The bottom bar says it whole, and draws it: the name fits the bar.
  ShowStatus("Saved level 3 into %s", kName);
  EXPECT_EQ(BottomBarNow(), std::string("Saved level 3 into ") + kName);
  ClearScreen(kRed);
  DrawBottomBar(MapView{});
  EXPECT_EQ(std::string(arText[0]), std::string("Saved level 3 into ") + kName);
}

// Each prompt draws its own heading in the band under its message, centred
// on the panel, and its buttons as the pictures of its answers.
TEST_F(ScreenText, EachPromptDrawsItsOwnHeadingAndButtons) {
  struct Case {
    const char* heading;
    void (*open)();
    SDL_Texture* const* left;  // the picture at the left button
  } const cases[] = {
      {"Save without the original?", [] { AskSaveAnyway("Operation not permitted"); }, imgno},
      {"Play-test with problems?", [] { ProblemPrompt("Level 3 has problems the game may trip over."); },
       imgshow},
  };
  ASSERT_GT(Width(cases[0].heading, 14), Width(cases[1].heading, 14) + 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    StartFresh();
    SetPicture(&imgfaded, SolidTexture(712, 682, 0x000000));
    SetPicture(&imgpopup_yn, SolidTexture(392, 278, 0x000000));
    int left = 712, right = 0;
    uint32_t button = 0;
    RunScreen(c.open, {{MotionEvent(10, 10), [&] {
                          const Frame frame = ReadFrame();
                          for (int y = 316; y < 345; y++) {
                            for (int x = 160; x < 552; x++) {
                              if (frame.At(x, y) == 0x000000) continue;
                              left = std::min(left, x);
                              right = std::max(right, x);
                            }
                          }
                          button = frame.At(200, 444);
                        }}});
    const int w = Width(c.heading, 14);
    EXPECT_NEAR(right + 1 - left, w, 3);
    EXPECT_NEAR((left + right + 1) / 2, 160 + 392 / 2, 2);
    EXPECT_EQ(button, PlainColour(c.left[1]));
  }
}

// Every text stays in its box at the longest it can be: the line drawn
// leaves no white (the text's background) past the box's edge, and some
// inside it.
TEST_F(ScreenText, EveryTextFitsItsBox) {
  static const std::string longest(kStatusLineSize - 1, 'W');
  struct Box {
    int left, top, right, bottom;
  };
  struct Case {
    const char* what;
    std::function<void(const std::function<void()>& check)> draw;
    Box inside;   // where the text lies
    Box outside;  // the strip past the box's edge
  } const cases[] = {
      {"bottom bar, longest status",
       [](const std::function<void()>& check) {
         ShowStatus("%s", longest.c_str());
         ClearScreen(kRed);
         DrawBottomBar(MapView{});
         check();
       },
       {120, 656, 663, 680}, {kPasteTileLeft, 656, 712, 682}},
      {"bottom bar, painting bindings",
       [](const std::function<void()>& check) {
         ClearScreen(kRed);
         DrawBottomBar(MapView{});
         check();
       },
       {120, 656, 663, 680}, {kPasteTileLeft, 656, 712, 682}},
      {"level size, clamped width",
       [](const std::function<void()>& check) {
         std::vector<ScreenStep> steps = {{MotionEvent(340, 130)},
                                          {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT)},
                                          {ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}};
         for (SDL_Keycode key : {SDLK_3, SDLK_0, SDLK_0}) steps.push_back({KeyEvent(key)});
         steps.push_back({KeyEvent(SDLK_RETURN), check});
         RunScreen(LevelSize, steps);
       },
       {23, 266, 583, 285}, {23, 286, 583, 300}},
      {"problem prompt, all seven levels",
       [](const std::function<void()>& check) {
         static std::function<void()> after;
         after = check;
         RunScreen([] { ProblemPrompt("Levels 0, 1, 2, 3, 4, 5 and 6 have problems the game may trip over."); },
                   {{MotionEvent(10, 10), [] { after(); }}});
       },
       {190, 231, 528, 292}, {529, 226, 552, 300}},
      {"save anyway, a long reason",
       [](const std::function<void()>& check) {
         static std::function<void()> after;
         after = check;
         RunScreen([] { AskSaveAnyway("File name too long on a read-only file system, quota exceeded"); },
                   {{MotionEvent(10, 10), [] { after(); }}});
       },
       {190, 231, 528, 292}, {529, 226, 552, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    bool checked = false;
    c.draw([&] {
      const Box& in = c.inside;
      const Box& out = c.outside;
      EXPECT_TRUE(Any(in.left, in.top, in.right, in.bottom, kWhite));
      EXPECT_FALSE(Any(out.left, out.top, out.right, out.bottom, kWhite));
      checked = true;
    });
    EXPECT_TRUE(checked);
  }
}

// The fixed texts fit their boxes at their own size, measured with the font.
TEST_F(ScreenText, FixedTextsFitAtTheirSize) {
  struct Case {
    const char* text;
    int size, width;
  } const cases[] = {
      // The game options' names, from x 23 to the description areas at 418.
      {"Main menu item selected at start", 13, 418 - 23 - 4},
      {"Font emphasis of the cut-scenes", 13, 418 - 23 - 4},
      {"Text lines of the cut-scenes", 13, 418 - 23 - 4},
      // The prompts' questions in the white field, 332 wide.
      {"Save them, drop them or cancel?", 15, 332},
      {"Save them? No plays the saved game.", 15, 332},
      {"Play anyway, show the first or cancel?", 15, 332},
      {"Levels 0, 1, 2, 3, 4, 5 and 6", 15, 332},
      // The headings, inside the panel's rim (392 less twice 8).
      {"Save your changes?", 14, 376},
      {"Save without the original?", 14, 376},
      {"Play-test with problems?", 14, 376},
      {"Bring back unsaved edits?", 14, 376},
      // The recovery prompt's lines in its field, 436 wide.
      {"Later keeps them for the next start.", 15, 436},
      {"The editor did not close normally.", 15, 436},
      // The level size's object line in its field, 554 wide.
      {"Objects that would fall outside: 9999 removed, 9999 moved inside.", 13, 554},
  };
  for (const Case& c : cases) EXPECT_LE(Width(c.text, c.size), c.width) << c.text;
}

}  // namespace
