// The help screen's link line, which opens the project's web page through
// the desktop's open action (a stand-in xdg-open on PATH records what it is
// asked to open), and a window close on the pop-up and on the help screen.
// The window-close cases end in a child process; no test here starts an SDL
// timer, whose thread that child would wait for in SDL_Quit.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "media/media.h"
#include "session/open_levels.h"
#include "support/closing.h"
#include "support/dialog_screen.h"

namespace {

using namespace dialogtest;

class HelpLink : public DialogScreen {
 protected:
  void SetUp() override {
    DialogScreen::SetUp();
    ASSERT_EQ(mkdir("bin", 0700), 0);
    record_ = dir_.path() + "/opened.txt";
    ASSERT_TRUE(WriteFile("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + record_ + "\"\n"));
    ASSERT_EQ(chmod("bin/xdg-open", 0700), 0);
    oldPath_ = getenv("PATH") != nullptr ? getenv("PATH") : "";
    setenv("PATH", (dir_.path() + "/bin:" + oldPath_).c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    DialogScreen::TearDown();
  }
  std::vector<std::string> Recorded() const {
    std::istringstream lines(ReadFile(record_));
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    return all;
  }
  // The browser starts on its own; a marker opened afterwards tells when
  // the earlier requests have had their turn.
  std::vector<std::string> OpenedUpTo(const std::string& marker) const {
    OpenURL(marker.c_str());
    for (int wait = 0; wait < 3000; wait++) {  // 30 s only bound a hang
      std::vector<std::string> all = Recorded();
      if (std::find(all.begin(), all.end(), marker) != all.end()) return all;
      SDL_Delay(10);
    }
    ADD_FAILURE() << "the stand-in xdg-open never ran";
    return {};
  }
  std::string record_;
  std::string oldPath_;
};

TEST_F(HelpLink, OpensOnlyOnAReleaseOverTheLink) {
  struct Case {
    const char* what;
    std::function<void()> events;
    bool opens;
  } cases[] = {
      {"click on the link", [] { PushMotion(356, 578); PushClick(SDL_BUTTON_LEFT); }, true},
      {"press elsewhere, release on the link",
       [] {
         PushMotion(356, 300);
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(100, 570);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       },
       true},
      {"press on the link, release elsewhere",
       [] {
         PushMotion(356, 578);
         PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
         PushMotion(356, 300);
         PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
       },
       false},
      {"right click on the link", [] { PushMotion(356, 578); PushClick(SDL_BUTTON_RIGHT); }, false},
      {"the link's far corner", [] { PushMotion(622, 590); PushClick(SDL_BUTTON_LEFT); }, true},
      {"just past its corner", [] { PushMotion(623, 590); PushClick(SDL_BUTTON_LEFT); }, false},
      {"just above it", [] { PushMotion(90, 566); PushClick(SDL_BUTTON_LEFT); }, false},
  };
  size_t seen = 0;
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.events();
    PushKey(SDLK_ESCAPE);
    Help();
    std::string marker = "marker-" + std::to_string(++number);
    std::vector<std::string> all = OpenedUpTo(marker);
    std::vector<std::string> now(all.begin() + static_cast<long>(std::min(seen, all.size())), all.end());
    seen = all.size();
    std::vector<std::string> expected = {marker};
    if (c.opens) expected.push_back(kProjectURL);
    std::sort(now.begin(), now.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(now, expected);
  }
}

TEST_F(HelpLink, WindowCloseQuits) {
  struct Case {
    const char* what;
    void (*screen)();
    int changed;
    SDL_Keycode answer;  // for the save prompt, when there are changes
    const char* sounds;
  } cases[] = {
      {"pop-up, nothing to save", InitPopUp, 0, SDLK_UNKNOWN, "popup"},
      {"help, nothing to save", Help, 0, SDLK_UNKNOWN, "popup"},
      {"pop-up, changes not saved", InitPopUp, 1, SDLK_n, "popup popup_yn popup_close"},
      {"help, changes not saved", Help, 4, SDLK_n, "popup popup_yn popup_close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShownOpen().iChanged = c.changed;
    ExpectWindowCloseQuits(c.screen, c.answer, c.sounds);
  }
  ShownOpen().iChanged = 0;
}

}  // namespace
