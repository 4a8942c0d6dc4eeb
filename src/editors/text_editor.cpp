// The level text editor: a full screen of the level's twelve text lines. The
// line under the pointer is the one being edited; typed characters go onto its
// end and Backspace takes them off the end; a caret marks that end and a
// counter beside the line says how many characters it still takes. Edits
// change arTextLine at once and reach the level file only when the level is
// saved.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"

namespace {

constexpr int kLineLeft = 51, kLineRight = 451;
constexpr int kLineTop = 51, kLineStep = 42, kLineHeight = 30;
constexpr int kTextX = 56, kTextTopOffset = 4;
constexpr int kTextFontSize = 20;
constexpr int kCaretWidth = 2, kCaretHeight = 22;
// The counter sits at the right end inside the line, which typed text never
// reaches (22 characters end well left of it).
constexpr int kCounterRight = 446, kCounterTopOffset = 8, kCounterFontSize = 11;
constexpr const char kRefusedSound[] = "wav/plus_minus.wav";
constexpr int kOKLeft = 610, kOKTop = 633, kOKRight = 695, kOKBottom = 665;

constexpr int LineTop(int line) { return kLineTop + kLineStep * line; }

int LineUnderPointer() {
  for (int line = 1; line <= kLevelLines; line++) {
    if (InArea(kLineLeft, LineTop(line), kLineRight, LineTop(line) + kLineHeight)) return line;
  }
  return 0;
}

bool OnOK() { return InArea(kOKLeft, kOKTop, kOKRight, kOKBottom); }

// Text input runs only while a line is under the pointer, so that keys used as
// shortcuts elsewhere arrive as plain keys there.
void FollowPointer() {
  iLine = LineUnderPointer();
  if (iLine != 0) {
    SDL_SetCursor(curText);
    SDL_StartTextInput();
  } else {
    SDL_SetCursor(curArrow);
    SDL_StopTextInput();
  }
}

void Edited() {
  PlaySound("wav/hum_adj.wav");
  iChanged++;
}

void TypeCharacter(const char* text) {
  if (iLine == 0) return;
  char* line = arTextLine[iLine];
  size_t length = strlen(line);
  // A full line or a character the game cannot show: a short sound says so.
  if (length >= kTypedLineLimit || !IsLineCharacter(text[0])) {
    PlaySound(kRefusedSound);
    return;
  }
  line[length] = text[0];
  line[length + 1] = '\0';
  Edited();
}

void RemoveCharacter() {
  if (iLine == 0) return;
  char* line = arTextLine[iLine];
  size_t length = strlen(line);
  if (length == 0) return;
  line[length - 1] = '\0';
  Edited();
}

int TextKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      RemoveCharacter();
      return 0;
    case SDLK_ESCAPE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 1;
    case SDLK_o:
    case SDLK_SPACE:
      // Over a line these are typed text, which arrives as its own event.
      return iLine == 0 ? 1 : 0;
    default:
      return 0;
  }
}

// The text editor's part of one event.
bool TextHandle(const SDL_Event& event) {
  int close = 0;
  bool redraw = true;
  switch (event.type) {
    case SDL_QUIT:
      // Quit comes back only when the user wanted to save and the save
      // failed; its prompt has drawn the main screen, and the editor is
      // still open, so it is drawn again.
      Quit();
      break;
    case SDL_MOUSEMOTION:
      iXPos = event.motion.x;
      iYPos = event.motion.y;
      FollowPointer();
      break;
    case SDL_TEXTINPUT:
      TypeCharacter(event.text.text);
      break;
    case SDL_KEYDOWN:
      close = TextKey(event.key.keysym.sym);
      break;
    case SDL_MOUSEBUTTONDOWN:
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && OnOK()) close = 1;
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) close = 1;
      redraw = false;
      break;
    default:
      redraw = false;
      break;
  }
  if (redraw) ShowText();
  return close != 0;
}

// The caret at the end of the line being edited, and the characters it
// still takes.
void ShowCaretAndCounter() {
  const char* line = arTextLine[iLine];
  int w = 0, h = 0;
  if (line[0] != '\0' && font[kTextFontSize] != nullptr) {
    TTF_SizeUTF8(font[kTextFontSize], line, &w, &h);
  }
  const SDL_Rect caret = {kTextX * iScale + w, (LineTop(iLine) + kTextTopOffset) * iScale,
                          kCaretWidth * iScale, kCaretHeight * iScale};
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(ascreen, &r, &g, &b, &a);
  SDL_SetRenderDrawColor(ascreen, 0, 0, 0, 255);  // the colour of the line's text
  SDL_RenderFillRect(ascreen, &caret);
  SDL_SetRenderDrawColor(ascreen, r, g, b, a);
  const int left = kTypedLineLimit - static_cast<int>(strlen(line));
  snprintf(arText[0], kScratchTextBound, "%i left", left > 0 ? left : 0);
  int counterW = 0;
  if (font[kCounterFontSize] != nullptr) TTF_SizeUTF8(font[kCounterFontSize], arText[0], &counterW, &h);
  DisplayText(kCounterRight * iScale - counterW, (LineTop(iLine) + kCounterTopOffset) * iScale,
              kCounterFontSize, 1, color_wh, 0);
}

constexpr ModalScreen kTextScreen = {
    ShowText, TextHandle, nullptr, false, {{&iTextOK, kOKLeft, kOKTop, kOKRight, kOKBottom}}};

}  // namespace

bool TextEvent(const SDL_Event* event) { return ModalEvent(kTextScreen, *event); }

// The whole visit is one edit: typing counts a change at once (quitting from
// here asks to save), and the visit counts one when it left the text changed.
void Text() {
  iLine = 0;
  iTextOK = 0;
  PlaySound("wav/popup.wav");
  BeginLevelEdit("edit the level text");
  RunModalLoop(kTextScreen);
  EndLevelEditSaying("edit the level text");

  PlaySound("wav/popup_close.wav");
  SDL_SetCursor(curArrow);
  // The main screen takes typed symbols (help by "?") on every layout.
  SDL_StartTextInput();
  ShowScreen();
}

void ShowText() {
  ShowImage(imgtext, 0, 0, "imgtext", ascreen, iScale, 1);
  if (iTextOK == 1) {
    ShowImage(imgok[2], kOKLeft, kOKTop, "imgok[2]", ascreen, iScale, 1);
  } else {
    ShowImage(imgok[1], kOKLeft, kOKTop, "imgok[1]", ascreen, iScale, 1);
  }
  for (int line = 1; line <= kLevelLines; line++) {
    if (arTextLine[line][0] == '\0') continue;
    snprintf(arText[0], kScratchTextBound, "%s", arTextLine[line]);
    DisplayText(kTextX, LineTop(line) + kTextTopOffset, kTextFontSize, 1, color_wh, 1);
  }
  if (iLine != 0) {
    ShowImage(imghovertext, kLineLeft, LineTop(iLine), "imghovertext", ascreen, iScale, 1);
    ShowCaretAndCounter();
  }
  SDL_RenderPresent(ascreen);
}
