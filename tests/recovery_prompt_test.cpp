// The recovery prompt at start and what each answer does, after a session
// that was killed with unsaved edits: Restore brings them back unsaved (one
// undo step from the saved level) and S saves them into the JAR; Drop moves
// them into recovery/dropped/; Later keeps them for the next start. Also what
// a quit leaves in recovery/.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "level/level.h"
#include "main_screen/main_screen.h"
#include "media/media.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "session/recovery.h"
#include "support/dialog_screen.h"
#include "support/events.h"
#include "support/package_child.h"
#include "support/sample_work.h"

namespace fs = std::filesystem;

namespace {

using namespace dialogtest;

std::string JarEntry(const char* name) {
  int error = 0;
  zip_t* archive = zip_open(sPathFile, ZIP_RDONLY, &error);
  if (archive == nullptr) return "";
  std::string bytes;
  zip_stat_t info;
  zip_file_t* file = zip_stat(archive, name, 0, &info) == 0 ? zip_fopen(archive, name, 0) : nullptr;
  if (file != nullptr) {
    bytes.resize(info.size);
    if (zip_fread(file, bytes.data(), info.size) != static_cast<zip_int64_t>(info.size))
      bytes.clear();
    zip_fclose(file);
  }
  zip_discard(archive);
  return bytes;
}

std::string Image() {
  std::vector<unsigned char> bytes = LevelFileImage(ShownLevel());
  return std::string(bytes.begin(), bytes.end());
}

bool HoldsLevelFiles(const char* folder) {
  if (!fs::exists(folder)) return false;
  for (const auto& item : fs::directory_iterator(folder)) {
    if (item.is_regular_file()) return true;
  }
  return false;
}

// Screen points inside the prompt's buttons.
constexpr int kRestoreX = 520, kDropX = 190, kLaterX = 356, kPromptButtonY = 444;

class RecoveryPrompt : public DialogScreen {
 protected:
  static void SetUpTestSuite() {
    DialogScreen::SetUpTestSuite();
    SetPicture(&imgpopup_recovery, SolidTexture(480, 278, 0xF0F0F0));
    for (SDL_Texture** pair : {imgrestore, imgdrop, imglater}) {
      SetPicture(&pair[1], SolidTexture(85, 32, kNormal));
      SetPicture(&pair[2], SolidTexture(85, 32, kPressed));
    }
  }
  void SetUp() override {
    DialogScreen::SetUp();
    iNoAudio = 1;
    iDebug = 0;
    UnpackSampleJar();
    Start(0);
  }
  void TearDown() override {
    RecoveryQuit();
    ShownOpen().iChanged = 0;
    iCurLevel = 0;
    iDebug = 0;
    DialogScreen::TearDown();
  }
  // The editor as it starts on level n: the level read, nothing unsaved.
  static void Start(int level) {
    ForgetLevelsInMemory();
    iCurLevel = level;
    LevelLoad(level);
    ShownOpen().iChanged = 0;
  }
  // A session in a child process on level n: it starts (answering a prompt
  // with Later), edits the level (a cell, the prince and a text line), waits
  // for the copy, writes the level file of the edited tables to expected,
  // and is killed as by kill -9.
  static void KilledSession(int level, const std::string& expected) {
    ChildRun run = RunInChild([level, expected] {
      TestClock clock;
      Start(level);
      RecoveryStart();
      BeginLevelEdit("edit");
      ShownLevel().ulBack[1][2] = 0x2B;
      ShownLevel().ulPrinceX += 16;
      snprintf(ShownLevel().arTextLine[3], kTextLineSize, "Mind the guard");
      EndLevelEdit();
      RecoveryPass();
      clock.now += kCopyDelayMs;
      RecoveryPass();
      RecoveryWait();
      WriteFile(expected, Image());
      raise(SIGKILL);
    });
    ASSERT_EQ(run.status, 128 + SIGKILL) << run.output;
  }
  // Runs the prompts, one for each waiting set, with the events pushed at
  // every pass (each prompt answers at its first); the lines of each prompt
  // (the passes of one showing the same) go to prompts_, the first one's
  // also to shown_.
  void Offer(const std::vector<SDL_Event>& events) {
    TestClock clock;
    prompts_.clear();
    clock.onPass = [this, &events](int) {
      std::array<std::string, 5> lines;
      for (int line = 0; line < 5; line++) lines[line] = arText[line];
      if (prompts_.empty() || prompts_.back() != lines) prompts_.push_back(lines);
      Push(events);
    };
    OfferRecovery();
    // The events pushed at the last prompt's closing pass answer nothing.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (int line = 0; line < 5; line++) shown_[line] = prompts_.empty() ? "" : prompts_[0][line];
  }
  std::string shown_[5];
  std::vector<std::array<std::string, 5>> prompts_;
};

std::string Minute(time_t time) {
  char text[32];
  strftime(text, sizeof text, "%Y-%m-%d %H:%M", localtime(&time));
  return text;
}

TEST_F(RecoveryPrompt, RestoreBringsTheEditsBackUnsavedAndSSavesThemIntoTheJar) {
  const time_t before = time(nullptr);
  KilledSession(2, "expected.lvl");
  const time_t after = time(nullptr);
  const std::string saved = ReadFile("uncomp/2.lvl");
  const std::string expected = ReadFile("expected.lvl");
  ASSERT_NE(expected, saved);

  // The editor starts on level 0; the prompt names level 2 and the time.
  Offer({KeyEvent(SDLK_RETURN)});
  EXPECT_EQ(shown_[0], "The editor did not close normally.");
  EXPECT_EQ(shown_[1], "Unsaved edits of level 2");
  EXPECT_TRUE(shown_[2] == "from " + Minute(before) + " can be brought back." ||
              shown_[2] == "from " + Minute(after) + " can be brought back.")
      << shown_[2];
  int w = 0, h = 0;
  TTF_SizeUTF8(font[15], shown_[2].c_str(), &w, &h);
  EXPECT_LT(140 + w, 116 + 480 - 14);

  EXPECT_EQ(iCurLevel, 2);
  EXPECT_EQ(Image(), expected);
  EXPECT_NE(ShownOpen().iChanged, 0);
  char title[kMessageSize + 1];
  WindowTitle(title, sizeof title);
  EXPECT_NE(std::string(title).find("level 2 *"), std::string::npos) << title;
  EXPECT_EQ(ReadFile("uncomp/2.lvl"), saved) << "nothing reaches the game before a save";

  // One step from the saved level: undo shows it, redo brings the edits back.
  EXPECT_STREQ(UndoName(ShownOpen()), "restore unsaved edits");
  MainKey(KeyEvent(SDLK_z, KMOD_CTRL).key);
  EXPECT_EQ(Image(), saved);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(UndoName(ShownOpen()), nullptr);
  MainKey(KeyEvent(SDLK_y, KMOD_CTRL).key);
  EXPECT_EQ(Image(), expected);
  EXPECT_NE(ShownOpen().iChanged, 0);

  MainKey(KeyEvent(SDLK_s, KMOD_NONE).key);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(JarEntry("2.lvl"), expected);
  RecoveryPass();
  RecoveryWait();
  EXPECT_FALSE(HoldsLevelFiles("recovery"));
}

TEST_F(RecoveryPrompt, ConsoleSaysWhatWasRestored) {
  KilledSession(2, "expected.lvl");
  ChildRun run = RunInChild([this] {
    iDebug = 1;
    Offer({KeyEvent(SDLK_r)});
  });
  EXPECT_NE(run.output.find("[  OK  ] Restored unsaved edits of level 2.\n"), std::string::npos)
      << run.output;
}

// Every binding of the three answers, and what each leaves.
TEST_F(RecoveryPrompt, Answers) {
  enum Outcome { kRestored, kDropped, kKept };
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    Outcome outcome;
  };
  auto click = [](int x) {
    return std::vector<SDL_Event>{MotionEvent(x, kPromptButtonY),
                                  ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                                  ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)};
  };
  const Case cases[] = {
      {"Return", {KeyEvent(SDLK_RETURN)}, kRestored},
      {"keypad Enter", {KeyEvent(SDLK_KP_ENTER)}, kRestored},
      {"R", {KeyEvent(SDLK_r)}, kRestored},
      {"pad A", {PadUpEvent(SDL_CONTROLLER_BUTTON_A)}, kRestored},
      {"Restore button", click(kRestoreX), kRestored},
      {"D", {KeyEvent(SDLK_d)}, kDropped},
      {"pad X", {PadUpEvent(SDL_CONTROLLER_BUTTON_X)}, kDropped},
      {"Drop button", click(kDropX), kDropped},
      {"Escape", {KeyEvent(SDLK_ESCAPE)}, kKept},
      {"pad B", {PadUpEvent(SDL_CONTROLLER_BUTTON_B)}, kKept},
      {"Later button", click(kLaterX), kKept},
      // The first answer closes the prompt; a second in the same pass goes
      // to nothing.
      {"D, then Return", {KeyEvent(SDLK_d), KeyEvent(SDLK_RETURN)}, kDropped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("recovery");
    Start(0);
    KilledSession(2, "expected.lvl");
    const std::string copy = ReadFile("recovery/2.lvl");
    Offer(c.events);
    EXPECT_EQ(ShownOpen().iChanged != 0, c.outcome == kRestored);
    EXPECT_EQ(iCurLevel, c.outcome == kRestored ? 2 : 0);
    // This session holds what was restored; the set went aside once it did.
    EXPECT_EQ(HoldsLevelFiles("recovery"), c.outcome == kRestored);
    EXPECT_EQ(ReadFile("recovery/restored/2.lvl"), c.outcome == kRestored ? copy : "");
    EXPECT_EQ(ReadFile("recovery/dropped/2.lvl"), c.outcome == kDropped ? copy : "");
    // The next start offers again what was kept, and nothing dropped.
    RecoveryQuit();
    if (c.outcome != kRestored) {
      EXPECT_EQ(RecoveryStart(), c.outcome == kKept ? 1 << 2 : 0);
    }
    RecoveryQuit();
  }
}

// With two levels held, each gets its edits back in its own level; the
// lowest is shown.
TEST_F(RecoveryPrompt, EveryHeldLevelComesBack) {
  KilledSession(2, "expected2.lvl");
  // The next session keeps level 2's copy for later and is killed with
  // edits of level 5.
  ChildRun later = RunInChild([this] {
    Start(5);
    Offer({KeyEvent(SDLK_ESCAPE)});
    RecoveryQuit();
  });
  ASSERT_EQ(later.status, kChildReturned);
  KilledSession(5, "expected5.lvl");

  // One prompt for each session's set, oldest first.
  Offer({KeyEvent(SDLK_RETURN)});
  ASSERT_EQ(prompts_.size(), 2u);
  EXPECT_EQ(prompts_[0][1], "Unsaved edits of level 2");
  EXPECT_EQ(prompts_[1][1], "Unsaved edits of level 5");
  EXPECT_EQ(iCurLevel, 5);
  for (int level = 5; level > 2; level--) PrevLevel();
  EXPECT_EQ(Image(), ReadFile("expected2.lvl"));
  EXPECT_NE(LevelChanges(5), 0);
  for (int level = 3; level <= 5; level++) NextLevel();
  EXPECT_EQ(iCurLevel, 5);
  EXPECT_EQ(Image(), ReadFile("expected5.lvl"));
  EXPECT_NE(ShownOpen().iChanged, 0);
  MainKey(KeyEvent(SDLK_z, KMOD_CTRL).key);
  EXPECT_EQ(Image(), ReadFile("uncomp/5.lvl"));
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_NE(LevelChanges(2), 0);
}

// A level left for another before its copy was due is copied as it is left.
TEST_F(RecoveryPrompt, ALevelLeftIsCopiedAtOnce) {
  Start(2);
  ASSERT_EQ(RecoveryStart(), 0);
  BeginLevelEdit("edit");
  ShownLevel().ulBack[1][2] = 0x2B;
  EndLevelEdit();
  const std::string edited = Image();
  NextLevel();
  RecoveryWait();
  EXPECT_EQ(iCurLevel, 3);
  EXPECT_EQ(ReadFile("recovery/2.lvl"), edited);
}

// The copy follows edits also while an editor is open: every loop's pass
// keeps it.
TEST_F(RecoveryPrompt, KeystrokesInTheTextEditorAreCopiedWhileItIsOpen) {
  Start(2);
  ASSERT_EQ(RecoveryStart(), 0);
  TestClock clock;
  const int typedAt = 2, copiedBy = typedAt + kCopyDelayMs / 25 + 2;
  std::string copy, tables;
  clock.onPass = [&](int pass) {
    if (pass == typedAt) Push({MotionEvent(200, 51 + 42 * 3 + 15), TextInputEvent("H")});
    if (pass != copiedBy) return;
    RecoveryWait();
    copy = ReadFile("recovery/2.lvl");
    tables = Image();
    PushKey(SDLK_ESCAPE);
  };
  Text();
  EXPECT_NE(std::string(ShownLevel().arTextLine[3]).find('H'), std::string::npos);
  EXPECT_FALSE(copy.empty());
  EXPECT_EQ(copy, tables);
}

// A clean quit, whether the edits of every unsaved level were saved or
// dropped, leaves no level file in recovery/.
TEST_F(RecoveryPrompt, ACleanQuitLeavesNoCopies) {
  for (SDL_Keycode answer : {SDLK_y, SDLK_n}) {
    SCOPED_TRACE(SDL_GetKeyName(answer));
    ChildRun run = RunInChild([answer] {
      TestClock clock;
      RecoveryStart();
      // Two unsaved levels, each copied.
      for (int level = 0; level < 2; level++) {
        if (level == 1) NextLevel();
        BeginLevelEdit("edit");
        ShownLevel().ulBack[1][2] ^= 1;
        EndLevelEdit();
        RecoveryPass();
        clock.now += kCopyDelayMs;
        RecoveryPass();
      }
      RecoveryWait();
      printf("copied %i\n",
             access("recovery/0.lvl", F_OK) == 0 && access("recovery/1.lvl", F_OK) == 0 ? 1 : 0);
      PushKey(answer);
      Quit();
    });
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("copied 1\n"), std::string::npos) << run.output;
    EXPECT_FALSE(HoldsLevelFiles("recovery"));
  }
}

}  // namespace
