// The recovery prompt: at start, over the first drawing of the main screen
// and before the start-up pop-up, it offers the unsaved edits that editors
// which did not close normally left in recovery/, one set at a time, oldest
// first. Restore brings them back as unsaved edits, Drop moves them into
// recovery/dropped/, Later leaves them for the next start.
#include <cstdio>
#include <ctime>

#include "app/app.h"
#include "dialogs/choice.h"
#include "dialogs/dialogs.h"
#include "level/level.h"
#include "session/recovery.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

enum Answer { kRestore, kDrop, kLater };

int iRestoreOn = 0, iDropOn = 0, iLaterOn = 0;
int iSet = 0;  // the set offered

// By answer.
constexpr ModalButton kButtons[] = {
    {&iRestoreOn, 477, 428, 562, 460}, {&iDropOn, 149, 428, 234, 460}, {&iLaterOn, 313, 428, 398, 460}};
constexpr ChoiceLook kLook = {
    &imgpopup_recovery, 116, 202, 480, 140, 231, 436, 352, {imgrestore, imgdrop, imglater}};

void ShowRecoveryPrompt() {
  const RecoveryOffer& offer = RecoveryOffered(iSet);
  char levels[kMessageSize + 1], when[32];
  LevelListText(offer.held, levels, sizeof levels);
  strftime(when, sizeof when, "%Y-%m-%d %H:%M", localtime(&offer.time));
  snprintf(arText[0], kScratchTextBound, "The editor did not close normally.");
  snprintf(arText[1], kScratchTextBound, "Unsaved edits of %s", levels);
  snprintf(arText[2], kScratchTextBound, "from %s can be brought back.", when);
  LevelListText(offer.unusable, levels, sizeof levels);
  if (offer.unusable != 0) {
    snprintf(arText[3], kScratchTextBound, "Not whole, kept aside: %s.", levels);
  } else {
    snprintf(arText[3], kScratchTextBound, "%s", "");
  }
  snprintf(arText[4], kScratchTextBound, "Later keeps them for the next start.");
  ShowChoice(kLook, kButtons, "Bring back unsaved edits?", 5, 15);
}

void Restore() {
  const int restored = RecoveryRestore(iSet);
  if (restored == 0) return;
  char levels[kMessageSize + 1];
  LevelListText(restored, levels, sizeof levels);
  ConsoleOK("Restored unsaved edits of %s.", levels);
}

// What the answer does, before the main screen is drawn again with the levels
// as they now are.
void Act(int answer) {
  char levels[kMessageSize + 1];
  LevelListText(RecoveryOffered(iSet).held, levels, sizeof levels);
  switch (answer) {
    case kRestore:
      Restore();
      break;
    case kDrop:
      if (!RecoveryDrop(iSet)) break;
      ConsoleOK("Dropped the unsaved edits of %s into %s/%s/.", levels, kRecoveryFolder,
                kDroppedFolder);
      break;
    default:
      ConsoleInfo("The unsaved edits of %s stay in %s/ for the next start.", levels,
                  kRecoveryFolder);
      break;
  }
}

// Closing the window quits (asking first when a set restored before left
// unsaved edits), and the sets not yet answered stay for the next start. The
// first answer closes the prompt.
constexpr Choice kPrompt = {
    ShowRecoveryPrompt,
    {kButtons[0], kButtons[1], kButtons[2]},
    {{SDLK_RETURN, kRestore}, {SDLK_KP_ENTER, kRestore}, {SDLK_r, kRestore}, {SDLK_d, kDrop}, {SDLK_ESCAPE, kLater}},
    {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_B},
    kCloseQuits,
    false,
    false,
    nullptr,
    Act};

}  // namespace

void OfferRecovery() {
  RecoveryStart();
  for (iSet = 0; iSet < RecoveryOfferCount(); iSet++) RunChoice(kPrompt);
}
