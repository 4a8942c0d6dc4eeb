// The game options editor over a real unpacked sample package: a class file
// with known bytes in uncomp/, the editor's real loop and drawing on a real
// SDL screen, and the JAR rebuilt through the real archive code.
#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "package/package.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"
#include "session/save.h"
#include "support/closing.h"
#include "support/events.h"
#include "support/mounts.h"
#include "support/package_jar.h"
#include "support/sample_work.h"
#include "support/screenenv.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMenuOffset = 20182, kEmphasisOffset = 23290, kLinesOffset = 23270;
constexpr int kClassMinimum = 23291;
constexpr int kMenuY = 34, kEmphasisY = 58, kLinesY = 82;

// Every byte differs from its neighbours, so reading one off gives away.
std::string ClassBytes(int size, unsigned char menu, unsigned char emphasis, unsigned char lines) {
  std::string bytes(static_cast<size_t>(size), '\0');
  for (int i = 0; i < size; i++) bytes[static_cast<size_t>(i)] = static_cast<char>((i * 37 + 11) & 0xFF);
  if (size > kMenuOffset) bytes[kMenuOffset] = static_cast<char>(menu);
  if (size > kEmphasisOffset) bytes[kEmphasisOffset] = static_cast<char>(emphasis);
  if (size > kLinesOffset) bytes[kLinesOffset] = static_cast<char>(lines);
  return bytes;
}

// A click: move there, then release the left button; after is checked once
// the release has been handled.
std::vector<ScreenStep> Click(int x, int y, std::function<void()> after = nullptr) {
  return {{MotionEvent(x, y)}, {ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), std::move(after)}};
}

class OptionsEditor : public testing::Test {
 protected:
  void SetUp() override {
    iNoAudio = 0;
    iNoAnim = 1;
    LinkAssets();
    OpenPlainTestScreen();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    UnpackSampleJar();
    WriteClass(ClassBytes(kClassMinimum + 40, 5, 2, 4));
    ResetSounds();
    sStatus[0] = '\0';
    iXPos = iYPos = 0;
    iEXESave = 0;
  }

  void TearDown() override { ResetSounds(); }

  void WriteClass(const std::string& bytes) {
    original = bytes;
    ASSERT_TRUE(WriteFile("uncomp/F.class", bytes));
  }

  void SetValues(int menu, int emphasis, int lines) {
    iEXEMenuInitialSelection = menu;
    iEXECutscenesFontEmphasis = emphasis;
    iEXECutscenesTextLines = lines;
  }

  // Opens the editor (EXE) on a class file holding the values set now and
  // hands it the steps (RunScreen); returns the step that closed it.
  size_t Open(const std::vector<ScreenStep>& steps) {
    WriteClass(ClassBytes(kClassMinimum + 40, static_cast<unsigned char>(iEXEMenuInitialSelection),
                          static_cast<unsigned char>(iEXECutscenesFontEmphasis),
                          static_cast<unsigned char>(iEXECutscenesTextLines)));
    return RunScreen(EXE, steps);
  }

  TempWorkDir work;
  std::string original;
};

TEST_F(OptionsEditor, ReadsTheThreeBytesAsSignedNumbers) {
  struct Case {
    unsigned char menu, emphasis, lines;
    int expected[3];
  };
  const Case cases[] = {
      {5, 2, 4, {5, 2, 4}},
      {0xFF, 0x80, 0x7F, {-1, -128, 127}},
      {0x00, 0x08, 0xFE, {0, 8, -2}},
  };
  for (const Case& c : cases) {
    WriteClass(ClassBytes(kClassMinimum, c.menu, c.emphasis, c.lines));
    SetValues(99, 99, 99);
    ASSERT_EQ(EXELoad(), 0);
    EXPECT_EQ(iEXEMenuInitialSelection, c.expected[0]);
    EXPECT_EQ(iEXECutscenesFontEmphasis, c.expected[1]);
    EXPECT_EQ(iEXECutscenesTextLines, c.expected[2]);
  }
}

TEST_F(OptionsEditor, StepsStopAtTheEndsOfEachRange) {
  struct Case {
    const char* name;
    int* value;
    int y;
    int x;  // inside the step button
    int from, to;
  };
  const Case cases[] = {
      {"menu -10 from 5", &iEXEMenuInitialSelection, kMenuY, 570, 5, 1},
      {"menu -1 at 1", &iEXEMenuInitialSelection, kMenuY, 585, 1, 1},
      {"menu +1 from 4", &iEXEMenuInitialSelection, kMenuY, 655, 4, 5},
      {"menu +10 from 1", &iEXEMenuInitialSelection, kMenuY, 670, 1, 8},
      {"emphasis -1 at 2", &iEXECutscenesFontEmphasis, kEmphasisY, 585, 2, 2},
      {"emphasis +10 from 7", &iEXECutscenesFontEmphasis, kEmphasisY, 670, 7, 8},
      {"emphasis +1 at 8", &iEXECutscenesFontEmphasis, kEmphasisY, 655, 8, 8},
      {"lines +10 from 3", &iEXECutscenesTextLines, kLinesY, 670, 3, 5},
      {"lines -10 from 4", &iEXECutscenesTextLines, kLinesY, 570, 4, 2},
      {"lines -1 from 5", &iEXECutscenesTextLines, kLinesY, 585, 5, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetValues(3, 3, 3);
    *c.value = c.from;
    ResetSounds();
    bool checked = false;
    Open(Click(c.x, c.y + 10, [&] {
      EXPECT_EQ(*c.value, c.to);
      // After the sound of the opening.
      EXPECT_EQ(SoundsPlayed(), c.from != c.to ? 2 : 1);
      checked = true;
    }));
    EXPECT_TRUE(checked);
  }
  // Between the -1 and +1 buttons lies the value, which is no button.
  SetValues(4, 4, 4);
  Open(Click(620, kMenuY + 10, [] { EXPECT_EQ(iEXEMenuInitialSelection, 4); }));
}

TEST_F(OptionsEditor, ValueColours) {
  struct Case {
    int row;  // 0 menu, 1 emphasis, 2 lines
    int value;
    uint32_t colour;
  };
  const Case cases[] = {
      {0, 1, 0xFF0000}, {0, 2, 0xFF0000}, {0, 3, 0x000000}, {0, 4, 0x0000FF}, {0, 8, 0x0000FF},
      {1, 2, 0x0000FF}, {1, 3, 0x000000}, {1, 7, 0x0000FF}, {2, 2, 0x0000FF}, {2, 3, 0x000000},
      {2, 5, 0x0000FF},
  };
  const int rowY[] = {kMenuY, kEmphasisY, kLinesY};
  constexpr uint32_t kColours[] = {0xFF0000, 0x000000, 0x0000FF};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " value " << c.value);
    SetValues(4, 4, 4);
    int* values[] = {&iEXEMenuInitialSelection, &iEXECutscenesFontEmphasis,
                     &iEXECutscenesTextLines};
    *values[c.row] = c.value;
    ShowEXE();
    std::vector<uint32_t> screen = ReadScreen();
    for (uint32_t colour : kColours) {
      bool found = false;
      for (int y = rowY[c.row]; y < rowY[c.row] + 22; y++) {
        for (int x = 600; x < 640; x++) found = found || screen[y * kLayoutWidth + x] == colour;
      }
      EXPECT_EQ(found, colour == c.colour) << std::hex << colour;
    }
  }
}

TEST_F(OptionsEditor, DescriptionUnderThePointer) {
  struct Case {
    int x, y;
    const char* status;
  };
  SetValues(1, 6, 5);
  const Case cases[] = {
      {500, 90, "5 = one line"},
      {418, 82, "5 = one line"},
      {678, 102, "5 = one line"},
      {417, 90, ""},
      {679, 90, ""},
      {400, 44, ""},  // left of the menu row's area
      {400, 68, ""},  // left of the font row's area
      {418, 58, "6 = bold, italic"},
      {417, 68, ""},
      {418, 34, "1 = Controls [buggy]"},
      {417, 44, ""},
      {500, 54, "1 = Controls [buggy]"},
      {500, 55, ""},  // between two rows
      {500, 103, ""},
      {300, 300, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    iXPos = c.x;
    iYPos = c.y;
    UpdateStatusBar();
    EXPECT_STREQ(sStatus, c.status);
  }
  // A value outside the range has no description.
  SetValues(9, 1, -3);
  for (const Case& c : {Case{500, 44, ""}, Case{500, 68, ""}, Case{500, 90, ""}}) {
    iXPos = c.x;
    iYPos = c.y;
    UpdateStatusBar();
    EXPECT_STREQ(sStatus, c.status);
  }
}

TEST_F(OptionsEditor, StatusBarShowsOnlyWithADescription) {
  SetValues(3, 3, 5);
  int checked = 0;
  Open({{MotionEvent(500, 90),
         [&] {
           EXPECT_STREQ(sStatus, "5 = one line");
           EXPECT_EQ(PixelAt(30, 645), PlainColour(imgstatusbarsprite));
           checked++;
         }},
        {MotionEvent(300, 300),
         [&] {
           EXPECT_STREQ(sStatus, "");
           EXPECT_EQ(PixelAt(30, 645), PlainColour(imgexe));
           checked++;
         }},
        // The step buttons lie inside the description area: a step that
        // changes the value changes the description at once.
        {MotionEvent(585, 90),
         [&] {
           EXPECT_STREQ(sStatus, "5 = one line");
           checked++;
         }},
        {ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), [&] {
           EXPECT_EQ(iEXECutscenesTextLines, 4);
           EXPECT_STREQ(sStatus, "4 = two lines");
           checked++;
         }}});
  EXPECT_EQ(checked, 4);
}

TEST_F(OptionsEditor, EscapeLeavesTheClassFileAndTheJarAsTheyWere) {
  const std::string jar = ReadFile(sPathFile);
  ASSERT_TRUE(WriteFile("uncomp/marker.txt", "new"));
  Push({MotionEvent(655, kMenuY + 10), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
        KeyEvent(SDLK_ESCAPE)});
  EXE();
  EXPECT_EQ(iEXEMenuInitialSelection, 6);  // stepped in memory only
  EXPECT_EQ(ReadFile("uncomp/F.class"), original);
  EXPECT_EQ(ReadFile(sPathFile), jar);
}

TEST_F(OptionsEditor, SaveRewritesTheThreeBytesOnlyAndRebuildsTheJar) {
  WriteClass(ClassBytes(kClassMinimum, 5, 2, 0xFF));
  ASSERT_TRUE(WriteFile("uncomp/marker.txt", "new"));
  Push({MotionEvent(570, kMenuY + 10), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
        MotionEvent(655, kEmphasisY + 10), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
        KeyEvent(SDLK_s)});
  EXE();
  std::string expected = original;
  expected[kMenuOffset] = 1;
  expected[kEmphasisOffset] = 3;
  // A value the editor never changed goes back as the same byte.
  expected[kLinesOffset] = static_cast<char>(0xFF);
  EXPECT_EQ(ReadFile("uncomp/F.class"), expected);
  EXPECT_EQ(JarContent(sPathFile, "F.class"), expected);
  EXPECT_EQ(JarContent(sPathFile, "marker.txt"), "new");
}

// An options save changes the JAR too: the game as it came is kept first,
// and backup.bak holds the JAR as it was before this save.
TEST_F(OptionsEditor, SaveKeepsTheOriginalAndABackup) {
  const std::string jar = ReadFile(sPathFile);
  Push({MotionEvent(655, kMenuY + 10), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
        KeyEvent(SDLK_s)});
  EXE();
  EXPECT_TRUE(ReadFile("jar/game.jar.original.bak") == jar);
  EXPECT_TRUE(ReadFile("jar/backup.bak") == jar);
  const std::string afterFirst = ReadFile(sPathFile);
  ASSERT_FALSE(afterFirst == jar);
  Push({MotionEvent(655, kMenuY + 10), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
        KeyEvent(SDLK_s)});
  EXE();
  EXPECT_TRUE(ReadFile("jar/game.jar.original.bak") == jar);
  EXPECT_TRUE(ReadFile("jar/backup.bak") == afterFirst);
}

// Where the original cannot be kept (jar/ is read-only: neither a link nor a
// copy can be made) and the user answers no, an options save patches
// nothing and leaves the JAR as it was.
TEST_F(OptionsEditor, ASaveRefusedForWantOfTheOriginalChangesNothing) {
  const std::string jar = ReadFile(sPathFile);
  AskChangeWithoutOriginal = [](const char*) { return false; };
  {
    ReadOnlyFolder readOnly("jar");
    ASSERT_TRUE(readOnly.ok());
    SetValues(1, 3, 4);
    testing::internal::CaptureStdout();
    EXESave();
    testing::internal::GetCapturedStdout();
  }
  AskChangeWithoutOriginal = nullptr;
  EXPECT_EQ(ReadFile("uncomp/F.class"), original);
  EXPECT_EQ(ReadFile(sPathFile), jar);
  EXPECT_FALSE(std::filesystem::exists("jar/game.jar.original.bak"));
}

// Levels 1 and 4 with unsaved edits: the options save packs uncomp/ as the
// levels were last saved, and the status line names the levels left out.
TEST_F(OptionsEditor, SaveNeverPacksAnUnsavedLevel) {
  const struct {
    std::vector<int> levels;
    const char* status;
  } cases[] = {
      {{}, "Game options saved"},
      {{4}, "Game options saved; the unsaved edits of level 4 are not in the JAR"},
      {{4, 1}, "Game options saved; the unsaved edits of levels 1 and 4 are not in the JAR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    ForgetLevelsInMemory();
    for (int level : c.levels) {
      ShowLevel(level);
      BeginLevelEdit("move the prince");
      ShownLevel().ulPrinceX += 16;
      ASSERT_TRUE(EndLevelEdit());
    }
    Push({MotionEvent(655, kMenuY + 10), ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
          KeyEvent(SDLK_s)});
    EXE();
    ASSERT_NE(StatusText(), nullptr);
    EXPECT_STREQ(StatusText(), c.status);
    for (int level = 0; level < kLevels; level++) {
      const std::string name = std::to_string(level) + ".lvl";
      EXPECT_EQ(JarContent(sPathFile, name), SampleLevelBytes(level)) << name;
      EXPECT_EQ(ReadFile("uncomp/" + name), SampleLevelBytes(level)) << name;
    }
  }
}

TEST_F(OptionsEditor, SavingAndClosingBindings) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    int closes;
    bool saves;
  };
  const SDL_Event onSave = MotionEvent(650, 650), away = MotionEvent(300, 300);
  const SDL_Event down = ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  const SDL_Event up = ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  const Case cases[] = {
      {"Space", {KeyEvent(SDLK_SPACE)}, 1, true},
      {"Enter", {KeyEvent(SDLK_RETURN)}, 1, true},
      {"keypad Enter", {KeyEvent(SDLK_KP_ENTER)}, 1, true},
      {"S", {KeyEvent(SDLK_s)}, 1, true},
      {"Escape", {KeyEvent(SDLK_ESCAPE)}, 1, false},
      {"another key", {KeyEvent(SDLK_a)}, 0, false},
      {"controller A", {PadUpEvent(SDL_CONTROLLER_BUTTON_A)}, 1, true},
      {"controller B", {PadUpEvent(SDL_CONTROLLER_BUTTON_B)}, 1, false},
      {"controller X", {PadUpEvent(SDL_CONTROLLER_BUTTON_X)}, 0, false},
      {"save button", {onSave, down, up}, 1, true},
      {"save button pressed, released away", {onSave, down, away, up}, 0, false},
      {"save button, right button", {onSave, ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT)}, 0,
       false},
      {"save button's corner", {MotionEvent(695, 665), up}, 1, true},
      {"just outside it", {MotionEvent(609, 650), up}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file holds menu item 5; a click on its +1 makes it 6.
    SetValues(5, 2, 4);
    iXPos = iYPos = 0;
    std::vector<ScreenStep> steps = Click(655, kMenuY + 10);
    for (const SDL_Event& event : c.events) steps.push_back({event});
    const size_t closedAt = Open(steps);
    EXPECT_EQ(closedAt == steps.size() - 1 ? 1 : 0, c.closes);
    EXPECT_EQ(ReadFile("uncomp/F.class")[kMenuOffset], c.saves ? 6 : 5);
    EXPECT_EQ(iEXESave, 0);
  }
}

// A number being typed is what a save writes: S, Space, A and the save
// button take it first. Return only applies it, Escape drops it, and B
// leaves without saving.
TEST_F(OptionsEditor, SavingTakesTheNumberBeingTyped) {
  const SDL_Event onSave = MotionEvent(650, 650);
  const SDL_Event up = ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  const struct {
    const char* name;
    std::vector<SDL_Event> events;
    int closes;
    int saved;  // the menu byte in the class file afterwards
    int held;   // the menu item in memory afterwards
  } cases[] = {
      {"S", {KeyEvent(SDLK_s)}, 1, 7, 7},
      {"Space", {KeyEvent(SDLK_SPACE)}, 1, 7, 7},
      {"controller A", {PadUpEvent(SDL_CONTROLLER_BUTTON_A)}, 1, 7, 7},
      {"save button", {onSave, ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), up}, 1, 7, 7},
      {"Return", {KeyEvent(SDLK_RETURN)}, 0, 5, 7},
      {"Escape", {KeyEvent(SDLK_ESCAPE)}, 0, 5, 5},
      {"controller B", {PadUpEvent(SDL_CONTROLLER_BUTTON_B)}, 1, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetValues(5, 2, 4);
    iXPos = iYPos = 0;
    // A click on the menu item's number focuses it; 7 is typed.
    std::vector<ScreenStep> steps = Click(610, kMenuY + 10);
    steps.push_back({KeyEvent(SDLK_7)});
    for (const SDL_Event& event : c.events) steps.push_back({event});
    const size_t closedAt = Open(steps);
    EXPECT_EQ(closedAt == steps.size() - 1 ? 1 : 0, c.closes);
    EXPECT_EQ(ReadFile("uncomp/F.class")[kMenuOffset], c.saved);
    EXPECT_EQ(iEXEMenuInitialSelection, c.held);
  }
}

// A clamp is said in the status bar for the rest of the visit, before the
// description of the value pointed at, which follows the typed value.
TEST_F(OptionsEditor, ClampStaysInTheStatusBarBeforeTheDescription) {
  SetValues(5, 2, 4);
  int checked = 0;
  // The menu item's number lies in its row's description area.
  std::vector<ScreenStep> steps = Click(610, kMenuY + 10);
  steps.push_back({KeyEvent(SDLK_9)});
  steps.push_back({KeyEvent(SDLK_RETURN), [&] {
                     EXPECT_STREQ(arText[0], "9 is above 8, the most here: set to 8.  8 = About");
                     checked++;
                   }});
  // The next field focused and typed, then the pointer off every area.
  for (const ScreenStep& step : Click(610, kEmphasisY + 10)) steps.push_back(step);
  steps.push_back({KeyEvent(SDLK_6)});
  steps.push_back({KeyEvent(SDLK_RETURN), [&] {
                     EXPECT_STREQ(arText[0], "9 is above 8, the most here: set to 8.  6 = bold, italic");
                     checked++;
                   }});
  steps.push_back({MotionEvent(300, 300), [&] {
                     EXPECT_STREQ(arText[0], "9 is above 8, the most here: set to 8.");
                     EXPECT_EQ(PixelAt(30, 645), PlainColour(imgstatusbarsprite));
                     checked++;
                   }});
  Open(steps);
  EXPECT_EQ(checked, 3);
  EXPECT_EQ(iEXECutscenesFontEmphasis, 6);
}

TEST_F(OptionsEditor, SaveButtonShowsPressedWhileHeld) {
  int checked = 0;
  Open({{MotionEvent(650, 650),
         [&] {
           EXPECT_EQ(PixelAt(612, 635), PlainColour(imgsave[1]));
           checked++;
         }},
        {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), [&] {
           EXPECT_EQ(iEXESave, 1);
           EXPECT_EQ(PixelAt(612, 635), PlainColour(imgsave[2]));
           checked++;
         }}});
  EXPECT_EQ(checked, 2);
}

TEST_F(OptionsEditor, StatusBarAnimatesUnlessStatic) {
  for (int still : {1, 0}) {
    iNoAnim = still;
    Push({KeyEvent(SDLK_ESCAPE)});
    EXE();
    EXPECT_EQ(iStatusBarFrame, still ? 1 : 2);
  }
}

TEST_F(OptionsEditor, ShortClassFileIsRefusedAndLeftAlone) {
  WriteClass(ClassBytes(kClassMinimum - 1, 5, 2, 4));
  SetValues(7, 7, 7);
  testing::internal::CaptureStdout();
  EXE();
  EXESave();
  std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console,
            "[ WARN ] \"uncomp/F.class\" is too short to hold the game options!\n"
            "[ WARN ] \"uncomp/F.class\" is too short to hold the game options!\n");
  EXPECT_EQ(ReadFile("uncomp/F.class"), original);
  EXPECT_EQ(iEXEMenuInitialSelection, 7);
  EXPECT_EQ(SoundsPlayed(), 0);
}

TEST_F(OptionsEditor, MissingClassFileWarnsAndTheEditorGoesOn) {
  fs::remove("uncomp/F.class");
  SetValues(7, 7, 7);
  testing::internal::CaptureStdout();
  EXE();
  int loaded = EXELoad();
  std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console,
            "[ WARN ] Could not open \"uncomp/F.class\": " + ErrorText(ENOENT) + "!\n"
            "[ WARN ] Could not open \"uncomp/F.class\": " + ErrorText(ENOENT) + "!\n");
  EXPECT_EQ(loaded, -1);
  EXPECT_EQ(iEXEMenuInitialSelection, 7);
  EXPECT_FALSE(fs::exists("uncomp/F.class"));
}

TEST_F(OptionsEditor, ClassFileThatRefusesWritesIsReportedAndTheJarKept) {
  const std::string jar = ReadFile(sPathFile);
  // The patched copy cannot be made beside the class file.
  ReadOnlyFolder locked("uncomp");
  ASSERT_TRUE(locked.ok());
  SetValues(7, 7, 7);
  testing::internal::CaptureStdout();
  EXESave();
  std::string console = testing::internal::GetCapturedStdout();
  EXPECT_EQ(console,
            "[ WARN ] Could not write \"uncomp/F.class\": " + ReadOnlyReason() + "!\n");
  EXPECT_EQ(ReadFile("uncomp/F.class"), original);
  EXPECT_EQ(ReadFile(sPathFile), jar);
}

TEST_F(OptionsEditor, SaveSoundPlaysOnlyWhenTheJarWasRebuilt) {
  // Kept by an earlier save, so that only the rebuild fails.
  ASSERT_EQ(KeepOriginal(), 0);
  SetValues(7, 7, 5);
  for (bool jarWritable : {false, true}) {
    SCOPED_TRACE(jarWritable ? "JAR writable" : "JAR refuses writes");
    ResetSounds();
    std::unique_ptr<ReadOnlyFolder> locked;
    if (!jarWritable) {
      locked = std::make_unique<ReadOnlyFolder>("jar");
      ASSERT_TRUE(locked->ok());
    }
    testing::internal::CaptureStdout();
    EXESave();
    testing::internal::GetCapturedStdout();
    // The class file is patched only together with the JAR.
    EXPECT_EQ(ReadFile("uncomp/F.class")[kLinesOffset], jarWritable ? 5 : 4);
    EXPECT_EQ(SoundsPlayed(), jarWritable ? 1 : 0);
  }
}

// Options whose save failed (the JAR could not be rebuilt) never reach the
// JAR with a later save of a level: uncomp/F.class keeps the bytes the JAR
// holds, and no patched copy is left behind.
TEST_F(OptionsEditor, AFailedOptionsSaveStaysOutOfTheNextLevelSave) {
  ForgetLevelsInMemory();
  // Kept by an earlier save, so that only the rebuild fails.
  ASSERT_EQ(KeepOriginal(), 0);
  SetValues(7, 7, 5);
  testing::internal::CaptureStdout();
  {
    ReadOnlyFolder locked("jar");
    ASSERT_TRUE(locked.ok());
    EXESave();
  }
  EXPECT_EQ(ReadFile("uncomp/F.class"), original);
  EXPECT_FALSE(fs::exists("uncomp/F.class.kelvora-part"));
  ShowLevel(3);
  BeginLevelEdit("move the prince");
  ShownLevel().ulPrinceX += 16;
  ASSERT_TRUE(EndLevelEdit());
  LevelSave();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(JarContent(sPathFile, "F.class"), original);
  EXPECT_EQ(ReadFile("uncomp/F.class"), original);
}

TEST_F(OptionsEditor, WindowCloseWhoseLevelSaveFailsLeavesTheEditorOpenAndDrawn) {
  ReadOnlyFolder locked("jar");  // the rebuilt JAR cannot be written
  ASSERT_TRUE(locked.ok());
  SetValues(7, 2, 4);
  ShownOpen().iChanged = 1;
  ExpectFailedSaveKeepsScreenOpen(EXE, 655, kMenuY + 10);
}

TEST(OptionsClass, UnknownModeIsFatal) {
  testing::GTEST_FLAG(death_test_style) = "threadsafe";
  EXPECT_EXIT(
      {
        dup2(2, 1);
        OpenClass("F.class", 'a');
      },
      testing::ExitedWithCode(1), "\\[FAILED\\] Unknown open\\(\\) char: a!");
}

}  // namespace
