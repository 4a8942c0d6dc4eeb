// The start-up pop-up: shown once, over the first drawing of the main
// screen, with the program's name and version, a notice, and either the
// licence or the name of the game controller in use; on the sample game of
// the user's data folder, where the user's JAR goes. It closes as the other
// informing screen does, and F1 (or the controller's Back) closes it and
// opens the help screen, as its last line says.
#include <cstdio>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "dialogs/info_screen.h"
#include "media/media.h"
#include "package/package.h"
#include "screen/screen.h"

// 1 while the left button is held on OK.
int iOKOn = 0;

namespace {

constexpr int kPopUpLines = 6;
constexpr int kPopUpSize = 15, kPopUpSmallest = 9, kPopUpWidth = 400;

bool bHelpAsked = false;  // the pop-up closed for the help screen

bool PopUpEvent(const SDL_Event& event);

constexpr InfoScreen kPopUp = {
    {ShowPopUp, PopUpEvent, nullptr, true, {{&iOKOn, 450, 430, 535, 462}}}, nullptr, nullptr};

bool AsksForHelp(const SDL_Event& event) {
  return (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) ||
         (event.type == SDL_CONTROLLERBUTTONUP && event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK);
}

bool PopUpEvent(const SDL_Event& event) {
  if (AsksForHelp(event)) {
    bHelpAsked = true;
    return true;
  }
  return InfoScreenEvent(event, kPopUp);
}

}  // namespace

void InitPopUp() {
  // A screen closed by a key while OK was held must not open pressed.
  iOKOn = 0;
  bHelpAsked = false;
  PlaySound("wav/popup.wav");
  RunModalLoop(kPopUp.modal);
  PlaySound("wav/popup_close.wav");
  ShowScreen();
  if (bHelpAsked) Help();
}

void ShowPopUp() {
  const float scale = static_cast<float>(iScale);
  ShowImage(imgfaded, 0, 0, "imgfaded", ascreen, scale, 1);
  ShowImage(imgpopup, 109, 118, "imgpopup", ascreen, scale, 1);
  ShowImage(imgok[iOKOn == 1 ? 2 : 1], 450, 430, "imgok", ascreen, scale, 1);
  const bool pad = iController == 1;
  const bool sample = sSampleJarFolder[0] != '\0';
  const char* lines[kPopUpLines] = {
      nullptr,
      sample ? "Sample game. Put your game's JAR into" : kNoticeLine,
      sample ? sSampleJarFolder : "",
      pad ? "The detected game controller:" : kLicenceNotice,
      pad ? sControllerName : kLicenceURL,
      pad ? "Press Back or F1 for the keys." : "Press F1 for the keys.",
  };
  snprintf(arText[0], kScratchTextBound, "%s %s", kProgramName, kProgramVersion);
  for (int line = 1; line < kPopUpLines; line++) {
    snprintf(arText[line], kScratchTextBound, "%s", lines[line]);
  }
  // A long path of the sample's jar/ makes every line smaller.
  const int size = FitLines(kPopUpLines, kPopUpSize, kPopUpSmallest, kPopUpWidth);
  DisplayText(190, 282, size, kPopUpLines, color_wh, 1);
  SDL_RenderPresent(ascreen);
}
