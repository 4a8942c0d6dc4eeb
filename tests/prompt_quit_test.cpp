// The save prompt: wording, pressed pictures, every binding, and a failed
// save in the prompt that a window close opens over the first one.
#include <unistd.h>

#include <cerrno>

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "media/media.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/open_levels.h"
#include "support/dialog_screen.h"
#include "support/events.h"
#include "support/mounts.h"
#include "support/testenv.h"

namespace {

using namespace dialogtest;

using Prompt = SavePrompt;


TEST_F(Prompt, WordingNamesTheUnsavedLevels) {
  struct Case {
    std::vector<int> levels;
    SaveQuestion question;
    std::vector<std::string> lines;
  } cases[] = {
      {{3}, kQuitQuestion, {"Level 3 has unsaved changes.", "Save them, drop them or cancel?", ""}},
      {{5, 0, 3}, kQuitQuestion,
       {"Levels 0, 3 and 5", "have unsaved changes.", "Save them, drop them or cancel?"}},
      {{6, 1}, kPlayQuestion,
       {"Levels 1 and 6 have unsaved changes.", "Save them? No plays the saved game.", ""}},
      {{0, 1, 2, 3, 4, 5, 6}, kPlayQuestion,
       {"Levels 0, 1, 2, 3, 4, 5 and 6", "have unsaved changes.", "Save them? No plays the saved game."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    StartFresh();
    ForgetLevelsInMemory();
    ShownOpen().iChanged = 0;
    MakeUnsaved(c.levels);
    // The lines as the open prompt drew them, read at its first pass.
    std::vector<std::string> lines;
    TestClock clock;
    clock.onPass = [&](int) {
      lines = {arText[0], arText[1], arText[2]};
      // A line the prompt does not draw is left empty.
      if (c.lines[2].empty()) lines[2] = "";
      PushKey(SDLK_c);
    };
    arText[2][0] = '\0';
    PopUpSave(c.question);
    EXPECT_EQ(iAnsweredCancel, 1);
    EXPECT_EQ(lines, c.lines);
    // Both lines are drawn in black on white inside the panel, the longer
    // second one ending left of the panel's right edge (at scale 1 and 2).
    for (int scale : {1, 2}) {
      iScale = scale;
      ShowPopUpSave();
      // The lines break alike at both scales.
      EXPECT_EQ(std::string(arText[0]), c.lines[0]) << scale;
      for (int top = 231; top < 231 + 19 * (c.lines[2].empty() ? 2 : 3); top += 19) {
        bool black = false;
        for (int y = top; y < top + 15 && !black; y++) {
          for (int x = 190; x < 260 && !black; x++) black = PixelAt(x * scale, y * scale) == 0x000000;
        }
        EXPECT_TRUE(black) << top << " at scale " << scale;
      }
      for (const std::string& line : c.lines) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font[15], line.c_str(), &w, &h);
        EXPECT_LT(190 * scale + w, (160 + 392 - 24) * scale) << line;
      }
    }
    iScale = 1;
  }
}

// The question before a save that cannot keep the original game: only yes
// goes on; No, Cancel and a window close answer no. It saves nothing itself
// and leaves the changes counted.
TEST_F(Prompt, SaveAnywayGoesOnOnlyForYes) {
  const struct {
    const char* what;
    std::function<void()> events;
    bool yes;
  } cases[] = {
      {"Y", [] { PushKey(SDLK_y); }, true},
      {"click on Yes", [] { PushMotion(kYesX, kButtonY); PushClick(SDL_BUTTON_LEFT); }, true},
      {"controller A", [] { PushPadRelease(SDL_CONTROLLER_BUTTON_A); }, true},
      {"N", [] { PushKey(SDLK_n); }, false},
      {"Escape", [] { PushKey(SDLK_ESCAPE); }, false},
      {"click on Cancel", [] { PushMotion(kCancelX, kButtonY); PushClick(SDL_BUTTON_LEFT); }, false},
      {"window close", [] { PushType(SDL_QUIT); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartFresh();
    c.events();
    EXPECT_EQ(AskSaveAnyway(ErrorText(EPERM).c_str()), c.yes);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(ShownOpen().iChanged, 2);
    EXPECT_EQ(arText[1], ErrorText(EPERM) + ". Save anyway?");
  }
  // The system's longer reasons fit the white field.
  for (int error : {EPERM, EOPNOTSUPP, ENOSYS, EXDEV, ENOENT, ENOSPC, EROFS, ENAMETOOLONG}) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font[14], (ErrorText(error) + ". Save anyway?").c_str(), &w, &h);
    EXPECT_LT(190 + w, 160 + 392 - 24) << ErrorText(error);
  }
}

TEST_F(Prompt, PressedButtonsShowTheirPressedPicture) {
  struct Case {
    int yesOn, noOn, cancelOn;
    uint32_t yes, no, cancel;
  } cases[] = {{0, 0, 0, kNormal, kNormal, kNormal},
               {1, 0, 0, kPressed, kNormal, kNormal},
               {0, 1, 0, kNormal, kPressed, kNormal},
               {0, 0, 1, kNormal, kNormal, kPressed}};
  for (const Case& c : cases) {
    iYesOn = c.yesOn;
    iNoOn = c.noOn;
    iCancelOn = c.cancelOn;
    ShowPopUpSave();
    EXPECT_EQ(PixelAt(kYesX, kButtonY), c.yes) << c.yesOn << c.noOn << c.cancelOn;
    EXPECT_EQ(PixelAt(kNoX, kButtonY), c.no) << c.yesOn << c.noOn << c.cancelOn;
    EXPECT_EQ(PixelAt(kCancelX, kButtonY), c.cancel) << c.yesOn << c.noOn << c.cancelOn;
  }
  iCancelOn = 0;
}

TEST_F(Prompt, Answers) {
  struct Case {
    const char* what;
    std::function<void()> events;
    bool saved;
    bool staysOpen;  // closed only by the Escape of the test's timer
    bool cancelled = false;
  } cases[] = {
      {"Y", [] { PushKey(SDLK_y); }, true, false},
      {"N", [] { PushKey(SDLK_n); }, false, false},
      {"Escape", [] { PushKey(SDLK_ESCAPE); }, false, false, true},
      {"C", [] { PushKey(SDLK_c); }, false, false, true},
      {"another key", [] { PushKey(SDLK_x); }, false, true, true},
      // A letter with Ctrl is no answer: a redo pressed while the prompt is up.
      {"Ctrl+Y", [] { PushKey(SDLK_y, KMOD_LCTRL); }, false, true, true},
      {"Ctrl+Shift+N", [] { PushKey(SDLK_n, KMOD_RCTRL | KMOD_LSHIFT); }, false, true, true},
      {"Ctrl+C", [] { PushKey(SDLK_c, KMOD_RCTRL); }, false, true, true},
      {"Shift+Y", [] { PushKey(SDLK_y, KMOD_LSHIFT); }, true, false},
      {"controller A", [] { PushPadRelease(SDL_CONTROLLER_BUTTON_A); }, true, false},
      {"controller X", [] { PushPadRelease(SDL_CONTROLLER_BUTTON_X); }, false, false},
      {"controller B", [] { PushPadRelease(SDL_CONTROLLER_BUTTON_B); }, false, false, true},
      {"controller Y", [] { PushPadRelease(SDL_CONTROLLER_BUTTON_Y); }, false, true, true},
      {"click on Yes", [] { PushMotion(kYesX, kButtonY); PushClick(SDL_BUTTON_LEFT); }, true, false},
      {"click on No", [] { PushMotion(kNoX, kButtonY); PushClick(SDL_BUTTON_LEFT); }, false, false},
      {"click on Cancel", [] { PushMotion(kCancelX, kButtonY); PushClick(SDL_BUTTON_LEFT); }, false, false, true},
      {"press on No, release on Yes",
       [] {
         PushMotion(kNoX, kButtonY);
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(kYesX, kButtonY);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       },
       true, false},
      {"press on Yes, release outside",
       [] {
         PushMotion(kYesX, kButtonY);
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(356, 300);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       },
       false, true, true},
      {"right click on Yes", [] { PushMotion(kYesX, kButtonY); PushClick(SDL_BUTTON_RIGHT); }, false, true, true},
      {"the hit area's corner", [] { PushMotion(535, 460); PushClick(SDL_BUTTON_LEFT); }, true, false},
      {"just past the hit area", [] { PushMotion(536, 460); PushClick(SDL_BUTTON_LEFT); }, false, true, true},
      {"between No and Cancel", [] { PushMotion(300, kButtonY); PushClick(SDL_BUTTON_LEFT); }, false, true, true},
      {"a yes after a no in one pass", [] { PushKey(SDLK_n); PushKey(SDLK_y); }, true, false},
      // The last answer of the pass decides whether the action goes on.
      {"a no after a cancel in one pass", [] { PushKey(SDLK_ESCAPE); PushKey(SDLK_n); }, false, false},
      {"a cancel after a no in one pass", [] { PushKey(SDLK_n); PushKey(SDLK_c); }, false, false, true},
      {"a cancel after a yes in one pass", [] { PushKey(SDLK_y); PushKey(SDLK_ESCAPE); }, true, false, true},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!first) StartFresh();
    first = false;
    c.events();
    {
      Closer closer(SDLK_ESCAPE);
      PopUpSave();
      EXPECT_EQ(closer.fired(), c.staysOpen);
    }
    EXPECT_EQ(Saved(), c.saved);
    // Cancel leaves the counter as it was; the prompt itself never drops.
    EXPECT_EQ(ShownOpen().iChanged, c.saved ? 0 : 2);
    EXPECT_EQ(iAnsweredYes, c.saved ? 1 : 0);
    EXPECT_EQ(iAnsweredCancel, c.cancelled ? 1 : 0);
    EXPECT_EQ(iYesOn + iNoOn + iCancelOn, 0);
    EXPECT_EQ(SoundNamesPlayed(), c.saved ? "popup_yn save popup_close" : "popup_yn popup_close");
  }
}

TEST_F(Prompt, HeldKeysAnswerNothingAFreshPressDoes) {
  // The Escape held to open the prompt goes on repeating, and so would a
  // held Y or N: none of the repeats answers.
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_n, SDLK_y}) {
    for (int n = 0; n < 5; n++) {
      SDL_Event repeat = KeyEvent(key);
      repeat.key.repeat = 1;
      Push(repeat);
    }
  }
  Closer closer(SDLK_n);  // a fresh press of N after the prompt's second pass
  PopUpSave();
  EXPECT_TRUE(closer.fired());
  EXPECT_FALSE(Saved());
  EXPECT_EQ(iAnsweredYes, 0);
  EXPECT_NE(ShownOpen().iChanged, 0);
}

TEST_F(Prompt, AtScaleTwoEverythingDoubles) {
  iScale = 2;
  iYesOn = 1;
  ShowPopUpSave();
  EXPECT_EQ(PixelAt(2 * kYesX, 2 * kButtonY), kPressed);
  EXPECT_EQ(PixelAt(2 * kNoX, 2 * kButtonY), kNormal);
  // At scale 1's position the pointer is not on Yes; at twice it, it is.
  PushMotion(kYesX, kButtonY);
  PushClick(SDL_BUTTON_LEFT);
  PushMotion(2 * kYesX, 2 * kButtonY);
  PushClick(SDL_BUTTON_LEFT);
  PopUpSave();
  EXPECT_TRUE(Saved());
  iScale = 1;
}

TEST_F(Prompt, HeldButtonShowsPressedUntilThePromptOpensAgain) {
  // No is held, then Escape answers while it is still held.
  PushMotion(kNoX, kButtonY);
  PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  for (int expected : {1, 0}) {
    // 1 for No held alone as the first pass leaves it, then Escape.
    int seen = -1;
    TestClock clock;
    clock.onPass = [&](int pass) {
      if (pass != 1) return;
      seen = iNoOn == 1 && iYesOn == 0 ? 1 : 0;
      PushKey(SDLK_ESCAPE);
    };
    PopUpSave();
    EXPECT_EQ(seen, expected);
  }
  EXPECT_FALSE(Saved());
}

TEST_F(Prompt, FailedSaveInTheNestedPromptKeepsTheFirstOpen) {
  ReadOnlyFolder locked("jar");
  ASSERT_TRUE(locked.ok());
  ShownOpen().iChanged = 1;
  PushType(SDL_QUIT);
  PushKey(SDLK_y);  // answers the second prompt; its save fails
  Closer closer(SDLK_n);  // then answers the first one
  PopUpSave();
  EXPECT_TRUE(closer.fired());
  EXPECT_EQ(ShownOpen().iChanged, 1);
  EXPECT_EQ(iAnsweredYes, 0);
  EXPECT_EQ(SoundNamesPlayed(), "popup_yn popup_yn popup_close popup_close");
}

}  // namespace
