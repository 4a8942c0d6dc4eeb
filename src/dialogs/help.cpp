// The help screen: one full-screen picture of help text with an OK button,
// and the line with the project's web page, which opens that page in the
// desktop's browser.
#include "app/app.h"
#include "dialogs/dialogs.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

bool OnOK() { return InArea(610, 633, 695, 665); }
bool OnLink() { return InArea(90, 567, 622, 590); }

// Does what the event asks of the screen; true when it closes the screen.
bool HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Quit comes back only when the user wanted to save and the save
      // failed; the help screen is then still open.
      Quit();
      ShowHelp();
      return false;
    case SDL_KEYDOWN:
      return IsCloseKey(event.key.keysym.sym);
    case SDL_CONTROLLERBUTTONUP:
      return event.cbutton.button == SDL_CONTROLLER_BUTTON_A;
    case SDL_MOUSEMOTION:
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      SDL_SetCursor(OnLink() ? curHand : curArrow);
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && OnOK()) iHelpOK = 1;
      ShowHelp();
      return false;
    case SDL_MOUSEBUTTONUP: {
      iHelpOK = 0;
      bool close = false;
      if (event.button.button == SDL_BUTTON_LEFT) {
        if (OnOK()) close = true;
        if (OnLink()) OpenURL(kProjectURL);
      }
      ShowHelp();
      return close;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) ShowHelp();
      return false;
    default:
      return false;
  }
}

}  // namespace

void Help() {
  // A screen closed by a key while OK was held must not open pressed.
  iHelpOK = 0;
  PlaySound("wav/popup.wav");
  ShowHelp();
  RunModalLoop(HandleEvent);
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
