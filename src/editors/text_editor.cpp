// The level text editor: a full screen of the level's twelve text lines. The
// line under the pointer is the one being edited, with a caret that starts at
// its end and moves with Left, Right, Home, End and a click; typed characters
// go in at the caret, Backspace takes off the one before it and Delete the
// one after it; a counter beside the line says how many characters it still
// takes, and a refused character or a full line is said in words at the
// bottom, where it stays until the next refusal or the editor closes, so that
// a character refused in fast typing is not missed. Edits change arTextLine
// at once and reach the level file only when the level is saved.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app.h"
#include "dialogs/dialogs.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "screen/screen.h"
#include "session/edit.h"
#include "session/open_levels.h"

// The line under the pointer, and OK held.
int iLine = 0;
int iTextOK = 0;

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
constexpr int kMessageX = 56, kMessageY = 640, kMessageFontSize = 13;
constexpr int kMessageSize = 80;

int iCaret = 0;  // characters of the edited line before the caret
char sMessage[kMessageSize];  // the last refusal of this visit

constexpr int LineTop(int line) { return kLineTop + kLineStep * line; }

int LineUnderPointer() {
  for (int line = 1; line <= kLevelLines; line++) {
    if (InArea(kLineLeft, LineTop(line), kLineRight, LineTop(line) + kLineHeight)) return line;
  }
  return 0;
}

bool OnOK() { return InArea(kOKLeft, kOKTop, kOKRight, kOKBottom); }

int LineLength() { return static_cast<int>(strlen(ShownLevel().arTextLine[iLine])); }

// The caret within the edited line, should the line have become shorter.
void KeepCaretInLine() {
  if (iCaret > LineLength()) iCaret = LineLength();
  if (iCaret < 0) iCaret = 0;
}

// Text input runs only while a line is under the pointer, so that keys used as
// shortcuts elsewhere arrive as plain keys there. A line newly under the
// pointer has its caret at its end.
void FollowPointer() {
  const int line = LineUnderPointer();
  if (line != iLine) {
    iLine = line;
    iCaret = iLine != 0 ? LineLength() : 0;
  }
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
  ShownOpen().iChanged++;
}

// The code point at the start of UTF-8 text and its length in bytes; a
// byte that starts no sequence stands for itself.
char32_t CodePoint(const char* text, int* length) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  int count = 1;
  char32_t c = p[0];
  if (p[0] >= 0xF0) {
    count = 4;
    c = p[0] & 0x07;
  } else if (p[0] >= 0xE0) {
    count = 3;
    c = p[0] & 0x0F;
  } else if (p[0] >= 0xC0) {
    count = 2;
    c = p[0] & 0x1F;
  }
  for (int n = 1; n < count; n++) {
    if ((p[n] & 0xC0) != 0x80) {
      *length = 1;
      return p[0];
    }
    c = (c << 6) | (p[n] & 0x3F);
  }
  *length = count;
  return c;
}

// Says why a character was not taken; texts are drawn in Latin-1, so a
// character beyond it is named by its number.
void Refuse(char32_t c) {
  if (c >= 0x20 && c <= 0xFF && c != 0x7F) {
    snprintf(sMessage, sizeof sMessage, "The game's font has no '%c'.", static_cast<char>(c));
  } else {
    snprintf(sMessage, sizeof sMessage, "The game's font has no U+%04X.", static_cast<unsigned>(c));
  }
  PlaySound(kRefusedSound);
}

// Inserts one character at the caret; false, with the reason said, when the
// line or the font refuses it.
bool Insert(char32_t c) {
  char* line = ShownLevel().arTextLine[iLine];
  const int length = LineLength();
  if (c > 0x7F || !IsLineCharacter(static_cast<char>(c))) {
    Refuse(c);
    return false;
  }
  if (length >= kTypedLineLimit) {
    snprintf(sMessage, sizeof sMessage, "The line is full: %d characters.", kTypedLineLimit);
    PlaySound(kRefusedSound);
    return false;
  }
  memmove(line + iCaret + 1, line + iCaret, static_cast<size_t>(length - iCaret) + 1);
  line[iCaret++] = static_cast<char>(c);
  return true;
}

// Every character of the text goes in, up to the first one refused.
void TypeText(const char* text) {
  if (iLine == 0) return;
  KeepCaretInLine();
  bool edited = false;
  while (*text != '\0') {
    int length = 1;
    const char32_t c = CodePoint(text, &length);
    if (!Insert(c)) break;
    edited = true;
    text += length;
  }
  if (edited) Edited();
}

// Takes off the character at offset from the caret (-1 before it, 0 after it).
void RemoveCharacter(int offset) {
  if (iLine == 0) return;
  KeepCaretInLine();
  char* line = ShownLevel().arTextLine[iLine];
  const int at = iCaret + offset;
  const int length = LineLength();
  if (at < 0 || at >= length) return;
  memmove(line + at, line + at + 1, static_cast<size_t>(length - at));
  iCaret = at;
  Edited();
}

void MoveCaret(int to) {
  if (iLine == 0) return;
  const int length = LineLength();
  iCaret = to < 0 ? 0 : (to > length ? length : to);
}

// Width of the first count characters of the line, in screen pixels (the
// fonts are opened at the window's scale).
int PrefixWidth(int line, int count) {
  char prefix[kTextLineSize];
  snprintf(prefix, sizeof prefix, "%.*s", count, ShownLevel().arTextLine[line]);
  int w = 0, h = 0;
  if (prefix[0] != '\0' && font[kTextFontSize] != nullptr) {
    TTF_SizeUTF8(font[kTextFontSize], prefix, &w, &h);
  }
  return w;
}

// A click on the edited line puts the caret between the characters nearest
// to it.
void ClickOnLine() {
  if (iLine == 0) return;
  const int x = iXPos - kTextX * iScale;
  int best = 0;
  for (int n = 1; n <= LineLength(); n++) {
    const int distance = abs(PrefixWidth(iLine, n) - x);
    if (distance < abs(PrefixWidth(iLine, best) - x)) best = n;
  }
  MoveCaret(best);
}

int TextKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      RemoveCharacter(-1);
      return 0;
    case SDLK_DELETE:
      RemoveCharacter(0);
      return 0;
    case SDLK_LEFT:
      MoveCaret(iCaret - 1);
      return 0;
    case SDLK_RIGHT:
      MoveCaret(iCaret + 1);
      return 0;
    case SDLK_HOME:
      MoveCaret(0);
      return 0;
    case SDLK_END:
      MoveCaret(kTextLineSize);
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
      TypeText(event.text.text);
      break;
    case SDL_KEYDOWN:
      close = TextKey(event.key.keysym.sym);
      break;
    case SDL_MOUSEBUTTONDOWN:
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && OnOK()) close = 1;
      if (event.button.button == SDL_BUTTON_LEFT) ClickOnLine();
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

// The caret in the line being edited, and the characters it still takes.
void ShowCaretAndCounter() {
  const char* line = ShownLevel().arTextLine[iLine];
  KeepCaretInLine();
  int h = 0;
  const int w = PrefixWidth(iLine, iCaret);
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

const char* TextMessage() { return sMessage[0] != '\0' ? sMessage : nullptr; }

// The whole visit is one edit: typing counts a change at once (quitting from
// here asks to save), and the visit counts one when it left the text changed.
void Text() {
  iLine = 0;
  iCaret = 0;
  sMessage[0] = '\0';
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
    if (ShownLevel().arTextLine[line][0] == '\0') continue;
    snprintf(arText[0], kScratchTextBound, "%s", ShownLevel().arTextLine[line]);
    DisplayText(kTextX, LineTop(line) + kTextTopOffset, kTextFontSize, 1, color_wh, 1);
  }
  if (iLine != 0) {
    ShowImage(imghovertext, kLineLeft, LineTop(iLine), "imghovertext", ascreen, iScale, 1);
    ShowCaretAndCounter();
  }
  if (sMessage[0] != '\0') {
    snprintf(arText[0], kScratchTextBound, "%s", sMessage);
    DisplayText(kMessageX, kMessageY, kMessageFontSize, 1, color_wh, 1);
  }
  SDL_RenderPresent(ascreen);
}
