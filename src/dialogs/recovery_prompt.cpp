// The recovery prompt: at start, over the first drawing of the main screen
// and before the start-up pop-up, it offers the unsaved edits that an editor
// which did not close normally left in recovery/. Restore brings them back as
// unsaved edits, Drop moves them into recovery/dropped/, Later leaves them
// for the next start.
#include <cstdio>
#include <ctime>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "level/recovery.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

enum Answer { kNone, kRestore, kDrop, kLater };

struct KeyAnswer {
  SDL_Keycode key;
  Answer answer;
};
constexpr KeyAnswer kKeys[] = {{SDLK_RETURN, kRestore},
                               {SDLK_KP_ENTER, kRestore},
                               {SDLK_r, kRestore},
                               {SDLK_d, kDrop},
                               {SDLK_ESCAPE, kLater}};

struct ButtonAnswer {
  Uint8 button;
  Answer answer;
};
constexpr ButtonAnswer kButtons[] = {{SDL_CONTROLLER_BUTTON_A, kRestore},
                                     {SDL_CONTROLLER_BUTTON_X, kDrop},
                                     {SDL_CONTROLLER_BUTTON_B, kLater}};

int iRestoreOn = 0, iDropOn = 0, iLaterOn = 0;
constexpr ModalButton kRestoreButton = {&iRestoreOn, 477, 428, 562, 460};
constexpr ModalButton kDropButton = {&iDropOn, 149, 428, 234, 460};
constexpr ModalButton kLaterButton = {&iLaterOn, 313, 428, 398, 460};

Answer iAnswer = kNone;
int iHeld = 0;  // the levels offered

void ShowRecoveryPrompt();

template <typename Entry, typename Key>
Answer Lookup(const Entry& table, Key key) {
  for (const auto& entry : table) {
    if (entry.key == key) return entry.answer;
  }
  return kNone;
}

Answer ButtonToAnswer(Uint8 button) {
  for (const ButtonAnswer& entry : kButtons) {
    if (entry.button == button) return entry.answer;
  }
  return kNone;
}

Answer ReleaseToAnswer(const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) return kNone;
  if (OnButton(kRestoreButton)) return kRestore;
  if (OnButton(kDropButton)) return kDrop;
  if (OnButton(kLaterButton)) return kLater;
  return kNone;
}

Answer HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Nothing is unsaved yet: the editor ends, and the set stays for the
      // next start.
      Quit();
      return kNone;
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) return kNone;
      return Lookup(kKeys, event.key.keysym.sym);
    case SDL_CONTROLLERBUTTONUP:
      return ButtonToAnswer(event.cbutton.button);
    case SDL_MOUSEMOTION:
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      return kNone;
    case SDL_MOUSEBUTTONDOWN:
      ShowRecoveryPrompt();
      return kNone;
    case SDL_MOUSEBUTTONUP: {
      const Answer answer = ReleaseToAnswer(event.button);
      ShowRecoveryPrompt();
      return answer;
    }
    default:
      return kNone;
  }
}

// The first answer closes the prompt; events after it in the same pass go
// to nothing.
bool PromptEvent(const SDL_Event& event) {
  if (iAnswer != kNone) return true;
  iAnswer = HandleEvent(event);
  return iAnswer != kNone;
}

constexpr ModalScreen kPrompt = {
    ShowRecoveryPrompt, PromptEvent, nullptr, true, {kRestoreButton, kDropButton, kLaterButton}};

void ShowRecoveryPrompt() {
  const float scale = static_cast<float>(iScale);
  ShowImage(imgfaded, 0, 0, "imgfaded", ascreen, scale, 1);
  ShowImage(imgpopup_recovery, 116, 202, "imgpopup_recovery", ascreen, scale, 1);
  ShowImage(imgrestore[iRestoreOn == 1 ? 2 : 1], 477, 428, "imgrestore", ascreen, scale, 1);
  ShowImage(imgdrop[iDropOn == 1 ? 2 : 1], 149, 428, "imgdrop", ascreen, scale, 1);
  ShowImage(imglater[iLaterOn == 1 ? 2 : 1], 313, 428, "imglater", ascreen, scale, 1);
  char levels[kMessageSize + 1], when[32];
  LevelListText(iHeld, levels, sizeof levels);
  const time_t time = RecoveryTime();
  strftime(when, sizeof when, "%Y-%m-%d %H:%M", localtime(&time));
  snprintf(arText[0], kScratchTextBound, "The editor did not close normally.");
  snprintf(arText[1], kScratchTextBound, "Unsaved edits of %s", levels);
  snprintf(arText[2], kScratchTextBound, "from %s can be brought back.", when);
  snprintf(arText[3], kScratchTextBound, "%s", "");
  snprintf(arText[4], kScratchTextBound, "Later keeps them for the next start.");
  DisplayText(140, 231, 15, 5, color_wh, 1);
  SDL_RenderPresent(ascreen);
}

void Restore() {
  const int restored = RecoveryRestore();
  if (restored == 0) return;
  char levels[kMessageSize + 1];
  LevelListText(restored, levels, sizeof levels);
  ConsoleOK("Restored unsaved edits of %s.", levels);
}

}  // namespace

void OfferRecovery() {
  iHeld = RecoveryStart();
  if (iHeld == 0) return;
  iRestoreOn = iDropOn = iLaterOn = 0;
  iAnswer = kNone;
  PlaySound("wav/popup_yn.wav");
  RunModalLoop(kPrompt);
  char levels[kMessageSize + 1];
  LevelListText(iHeld, levels, sizeof levels);
  switch (iAnswer) {
    case kRestore:
      Restore();
      break;
    case kDrop:
      RecoveryDrop();
      ConsoleOK("Dropped the unsaved edits of %s into %s/%s/.", levels, kRecoveryFolder,
                kDroppedFolder);
      break;
    default:
      ConsoleInfo("The unsaved edits of %s stay in %s/ for the next start.", levels,
                  kRecoveryFolder);
      break;
  }
  PlaySound("wav/popup_close.wav");
  ShowScreen();
}
