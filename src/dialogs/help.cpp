// The help screen: one full-screen picture of help text with an OK button,
// and the line with the project's web page, which opens that page in the
// desktop's browser.
#include "app/app.h"
#include "dialogs/dialogs.h"
#include "dialogs/info_screen.h"
#include "media/media.h"
#include "screen/screen.h"

// 1 while the left button is held on OK.
int iHelpOK = 0;

namespace {

bool OnLink() { return InArea(90, 567, 622, 590); }

void PointerMoved() { SDL_SetCursor(OnLink() ? curHand : curArrow); }

// A release on the link opens the page, wherever the press was.
void LeftReleased() {
  if (OnLink()) OpenURL(kProjectURL);
}

bool HelpEvent(const SDL_Event& event);

constexpr InfoScreen kHelp = {
    {ShowHelp, HelpEvent, nullptr, false, {{&iHelpOK, 610, 633, 695, 665}}}, PointerMoved,
    LeftReleased};

bool HelpEvent(const SDL_Event& event) { return InfoScreenEvent(event, kHelp); }

}  // namespace

void Help() {
  // A screen closed by a key while OK was held must not open pressed.
  iHelpOK = 0;
  PlaySound("wav/popup.wav");
  RunModalLoop(kHelp.modal);
  SDL_SetCursor(curArrow);
  PlaySound("wav/popup_close.wav");
  ShowScreen();
}

void ShowHelp() {
  const float scale = static_cast<float>(iScale);
  ShowImage(imghelp, 0, 0, "imghelp", ascreen, scale, 1);
  ShowImage(imgok[iHelpOK == 1 ? 2 : 1], 610, 633, "imgok", ascreen, scale, 1);
  SDL_RenderPresent(ascreen);
}

// The desktop's "open" action; the browser runs on its own and whether it
// could open the page is not the editor's concern.
void OpenURL(const char* address) { SDL_OpenURL(address); }
