// The whole-screen pictures (loading, the main frame, the options, text and
// help screens, the faded sheet), the pop-up panels, the play-test hint, the
// two animated strips' companion (the status bar) and the window icon.
// Everything the editor draws over these (numbers, lines of text, buttons)
// lands on areas left blank here at the same positions.
#include <cstdio>
#include <iterator>

#include "app/app.h"
#include "artgen.h"
#include "dialogs/help_bindings.h"

namespace {

constexpr int kW = 712, kH = 682;

// A stone-textured background for the full screens.
SDL_Surface* Backdrop() {
  SDL_Surface* s = NewCanvas(kW, kH, pal::kDeep);
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++) {
      int n = Noise(x / 3, y / 3, 11);
      if (n > 200) Plot(s, x, y, Rgba{90, 80, 140, static_cast<uint8_t>((n - 200) / 2)});
    }
  return s;
}

void Title(SDL_Surface* s, const char* text) {
  Fill(s, 0, 0, kW, 29, pal::kPanel);
  Fill(s, 0, 28, kW, 1, pal::kGoldDark);
  Text(s, kW / 2, 4, 16, pal::kGold, text, 1);
}

void WhiteField(SDL_Surface* s, int x, int y, int w, int h) {
  Fill(s, x, y, w, h, pal::kWhite);
  Frame(s, x - 1, y - 1, w + 2, h + 2, 1, pal::kGoldDark);
}

// A parchment panel with a gold rim.
// The sunken place of the OK or Save button at (610, 633).
void ButtonWell(SDL_Surface* s) { Fill(s, 607, 630, 92, 39, pal::kNight); }

void Panel(SDL_Surface* s, int x, int y, int w, int h) {
  Fill(s, x, y, w, h, pal::kPanel);
  Frame(s, x, y, w, h, 3, pal::kGoldDark);
  Frame(s, x + 4, y + 4, w - 8, h - 8, 1, pal::kGold);
}

SDL_Surface* Emblem(int size) {
  SDL_Surface* e = NewCanvas(size, size, kClear);
  int c = size / 2;
  Disc(e, c, c, c - 1, pal::kGoldDark);
  Disc(e, c, c, c - 3, pal::kPanel);
  // a little flame over a palace arch
  Fill(e, c - size / 4, c, size / 2, size / 3, pal::kStoneLight);
  Disc(e, c, c, size / 4, pal::kStoneLight);
  Fill(e, c - size / 8, c + size / 12, size / 4, size / 4, pal::kNight);
  Disc(e, c, c + size / 12, size / 8, pal::kNight);
  Triangle(e, c - size / 10, c - size / 5, c + size / 10, c - size / 5, c, c - size / 2 + 3, pal::kFire);
  Disc(e, c, c - size / 5, size / 10, pal::kFireHot);
  return e;
}

void Loading() {
  SDL_Surface* s = Backdrop();
  SDL_Surface* e = Emblem(160);
  Blit(s, e, kW / 2 - 80, 170, 1);
  FreeCanvas(e);
  Text(s, kW / 2, 350, 48, pal::kGold, "kelvora", 1);
  Text(s, kW / 2, 412, 16, pal::kParchment, "level editor", 1);
  Text(s, kW / 2, 600, 13, pal::kStoneLight, "Loading pictures...", 1);
  SavePicture(s, "png/various/loading.png");
}

void Interface() {
  SDL_Surface* s = NewCanvas(kW, kH, pal::kPanel);
  for (int y = 0; y < kH; y++)
    for (int x = 0; x < kW; x++)
      if (Noise(x / 2, y / 2, 3) > 210) Plot(s, x, y, Rgba{0, 0, 0, 40});
  // The map shows through x 4 to 708 and y 29 to 653, edges included.
  Frame(s, 2, 27, 709, 629, 2, pal::kGoldDark);
  Clear(s, 4, 29, 705, 625);
  Text(s, 85, 6, 14, pal::kGold, "kelvora", 0);
  Text(s, 160, 9, 10, pal::kStoneLight, "level editor", 0);
  Fill(s, 31, 3, 18, 24, pal::kWhite);  // under the level number
  // The legend of the map's mouse use keeps the bar's right part free for
  // the hints and the hovered cell, which the editor writes there.
  SavePicture(s, "png/various/interface.png");
}

void Plain() {
  SavePicture(NewCanvas(kW, kH, Opaque(0, 0, 0)), "png/various/black.png");
  SavePicture(NewCanvas(kW, kH, Rgba{8, 6, 16, 150}), "png/various/faded.png");
}

struct OptionRow {
  int y;
  const char* name;
};

constexpr OptionRow kOptionRows[] = {
    {34, "Main menu item selected at start"},
    {58, "Font emphasis of the cut-scenes"},
    {82, "Text lines of the cut-scenes"},
};
// The three areas where the pointer shows a value's description start at one
// edge, right of the longest name, and end at 678.
constexpr int kDescribeLeft = 418, kDescribeRight = 678;

void Options() {
  SDL_Surface* s = Backdrop();
  Title(s, "Game options");
  for (const OptionRow& r : kOptionRows) {
    Fill(s, kDescribeLeft, r.y, kDescribeRight - kDescribeLeft + 1, 21, Rgba{255, 255, 255, 22});
    Fill(s, kDescribeLeft, r.y + 20, kDescribeRight - kDescribeLeft + 1, 1, pal::kGoldDark);
    Text(s, 23, r.y + 2, 13, pal::kParchment, r.name, 0);
    Text(s, kDescribeLeft + 6, r.y + 4, 9, pal::kStoneLight, "point here", 0);
    StepButton(s, 565, r.y, false, true);
    StepButton(s, 580, r.y, false, false);
    WhiteField(s, 595, r.y, 54, 21);
    StepButton(s, 650, r.y, true, false);
    StepButton(s, 665, r.y, true, true);
  }
  static const char* const kNotes[] = {
      "These three values are stored in the game itself, not in a level.",
      "Point at a row's value to read what it means in the status bar.",
      "Values in red are known to misbehave in the game.",
      "Save writes them into the game and rebuilds its package.",
      "Esc leaves without saving.",
  };
  for (int k = 0; k < 5; k++) Text(s, 23, 140 + k * 22, 12, pal::kStoneLight, kNotes[k], 0);
  // The status bar: its moving picture at (23, 639), its text from (50, 643).
  Fill(s, 19, 635, 580, 29, pal::kNight);
  Frame(s, 19, 635, 580, 29, 1, pal::kGoldDark);
  ButtonWell(s);
  SavePicture(s, "png/various/exe.png");
}

void TextScreen() {
  SDL_Surface* s = Backdrop();
  Title(s, "Level text");
  Text(s, 51, 50, 12, pal::kStoneLight,
       "Point at a line and type: letters, spaces and  ! ' .   go in at the caret. Esc or Enter closes.", 0);
  Text(s, 51, 68, 12, pal::kStoneLight,
       "Arrows, Home, End or a click move it; Backspace, Delete remove. Up to 22 characters.", 0);
  for (int k = 1; k <= 12; k++) {
    int top = 51 + 42 * k;  // hit area y top..top + 30, x 51 to 451
    WhiteField(s, 51, top, 401, 31);
    char number[8];
    snprintf(number, sizeof number, "%i", k);
    Text(s, 42, top + 7, 13, pal::kGold, number, 2);
  }
  static const char* const kNotes[] = {
      "The game shows these lines",
      "with the level.",
      "",
      "They are kept with the level",
      "when it is saved (S on the",
      "main screen).",
      "",
      "Empty lines are left out when",
      "saving: the lines below them",
      "move up.",
  };
  Panel(s, 476, 93, 220, 240);
  for (int k = 0; k < 10; k++) Text(s, 490, 110 + k * 20, 11, pal::kParchment, kNotes[k], 0);
  ButtonWell(s);
  SavePicture(s, "png/various/text.png");

  SDL_Surface* h = NewCanvas(401, 31, kClear);
  Frame(h, 0, 0, 401, 31, 2, pal::kGold);
  Fill(h, 2, 2, 397, 27, Rgba{232, 186, 72, 40});
  SavePicture(h, "png/various/hover_text.png");
}

// The level size screen: the width and height rows with the step buttons of
// each edge (left and top edges at x 290 and 305, right and bottom at 375
// and 390), the number fields at 320, three white lines for the editor's
// outcome text from (26, 232), and OK at (570, 633); the close strip at the
// right edge is drawn by the editor.
void LevelSizeScreen() {
  SDL_Surface* s = Backdrop();
  Title(s, "Level size");
  Text(s, 26, 60, 13, pal::kParchment,
       "Grow or shrink the level at any edge. Nothing changes until the change is applied.", 0);
  struct Row {
    int y;
    const char* name;
    const char* before;
    const char* after;
  };
  constexpr Row kRows[] = {{120, "Width", "left edge", "right edge"},
                           {170, "Height", "top edge", "bottom edge"}};
  for (const Row& r : kRows) {
    Text(s, 26, r.y + 2, 14, pal::kParchment, r.name, 0);
    Text(s, 284, r.y + 4, 11, pal::kStoneLight, r.before, 2);
    StepButton(s, 290, r.y, false, false);
    StepButton(s, 305, r.y, true, false);
    WhiteField(s, 320, r.y, 54, 21);
    StepButton(s, 375, r.y, false, false);
    StepButton(s, 390, r.y, true, false);
    Text(s, 411, r.y + 4, 11, pal::kStoneLight, r.after, 0);
  }
  WhiteField(s, 23, 229, 560, 56);
  static const char* const kNotes[] = {
      "Right, Left: add, remove a column at the right edge; with Shift at the left edge.",
      "Down, Up: add, remove a row at the bottom; with Shift at the top.",
      "Or click a number (or Tab to it) and type it; Page Up, Page Down step by 10.",
      "Width and height stay within 1 to 255. New cells get tile 4.",
      "At the left and top edges every object moves with the cells.",
      "Objects that fall outside are removed; the last decoration, spikes, gate",
      "or potion moves to the nearest cell inside instead.",
      "Enter, OK or A applies the change as one edit; Esc, C or B leaves the level as it was.",
  };
  for (int k = 0; k < static_cast<int>(std::size(kNotes)); k++) {
    Text(s, 26, 300 + k * 22, 12, pal::kStoneLight, kNotes[k], 0);
  }
  Fill(s, 567, 630, 92, 39, pal::kNight);
  SavePicture(s, "png/various/level_size.png");
}

int Bindings(SDL_Surface* s, int x, int y, const char* heading, const Binding* list, int n, int key_w) {
  Text(s, x, y, 14, pal::kGold, heading, 0);
  y += 22;
  for (int k = 0; k < n; k++) {
    Text(s, x, y, 11, pal::kFireHot, list[k].keys, 0);
    Text(s, x + key_w, y, 11, pal::kParchment, list[k].what, 0);
    y += 13;
  }
  return y;
}

void HelpScreen() {
  SDL_Surface* s = Backdrop();
  Title(s, "Help");
  // The notes go under the keyboard's list, the longest, above the link.
  const int notes = Bindings(s, 24, 44, "Keyboard", kKeys, static_cast<int>(std::size(kKeys)), 140) + 4;
  int y = Bindings(s, 370, 44, "Mouse", kMouse, static_cast<int>(std::size(kMouse)), 140);
  Bindings(s, 370, y + 14, "Game controller", kPad, static_cast<int>(std::size(kPad)), 100);
  constexpr const char* kNotes[] = {
      "Tile sheet, object editor: arrows or d-pad move, Enter or A chooses, Esc, C or B leave.",
      "All seven levels stay open: a switch keeps each one's edits; quit and play-test offer to save.",
      "Numbers: click one or Tab to it, type, Enter applies it alone. M picks up the nearest object:",
      "a click puts it down, M, Esc or a right click put it back. V edits it on its own tile alone.",
      "Ctrl+V floats the copy: click or Enter puts it down, Esc drops it. Text: arrows move the caret.",
      "K lists the level's problems; Enter shows one on the map. kelvora --check checks all seven.",
  };
  for (int k = 0; k < static_cast<int>(std::size(kNotes)); k++) {
    Text(s, 24, notes + k * 14, 11, pal::kStoneLight, kNotes[k], 0);
  }
  Text(s, 24, 600, 11, pal::kStoneLight,
       "Unsaved edits are kept in recovery/ as you work: after a crash the next start offers them back.", 0);
  // The link line: x 90 to 622, y 567 to 590.
  Fill(s, 90, 567, 533, 24, Rgba{255, 255, 255, 18});
  char line[120];
  snprintf(line, sizeof line, "Web page: %s", kProjectURL);
  Text(s, 356, 569, 15, Opaque(120, 180, 255), line, 1);
  int w = TextWidth(15, line);
  Fill(s, 356 - w / 2, 587, w, 1, Opaque(120, 180, 255));
  ButtonWell(s);
  SavePicture(s, "png/various/help.png");
}

void Popups() {
  // The prompt panel of the save prompt, the question before changing a game
  // whose original cannot be kept and the play-test's problems: at (160,
  // 202); three message lines from (190, 231), 19 apart; the heading, drawn
  // by the editor, on the blank band under them; the left button at (177,
  // 428), the middle one at (313, 428) and the right one at (450, 428), 86
  // by 33 each.
  SDL_Surface* yn = NewCanvas(392, 278, kClear);
  Panel(yn, 0, 0, 392, 278);
  WhiteField(yn, 24, 24, 344, 66);
  Fill(yn, 14, 223, 92, 39, pal::kDeep);
  Fill(yn, 150, 223, 92, 39, pal::kDeep);
  Fill(yn, 287, 223, 92, 39, pal::kDeep);
  SavePicture(yn, "png/various/popup_yn.png");

  // Recovery prompt: panel at (116, 202); five lines from (140, 231), 19
  // apart; the heading drawn by the editor under them; Drop at (149, 428),
  // Later at (313, 428), Restore at (477, 428).
  SDL_Surface* r = NewCanvas(480, 278, kClear);
  Panel(r, 0, 0, 480, 278);
  WhiteField(r, 14, 20, 452, 108);
  Fill(r, 30, 223, 92, 39, pal::kDeep);
  Fill(r, 194, 223, 92, 39, pal::kDeep);
  Fill(r, 358, 223, 92, 39, pal::kDeep);
  SavePicture(r, "png/various/popup_recovery.png");

  // Start-up pop-up: panel at (109, 118); six lines from (190, 282), 19
  // apart; OK at (450, 430).
  SDL_Surface* p = NewCanvas(494, 446, kClear);
  Panel(p, 0, 0, 494, 446);
  SDL_Surface* e = Emblem(96);
  Blit(p, e, 30, 30, 1);
  FreeCanvas(e);
  Text(p, 150, 50, 36, pal::kGold, "kelvora", 0);
  Text(p, 152, 98, 14, pal::kParchment, "a level editor", 0);
  WhiteField(p, 70, 158, 410, 120);
  Fill(p, 338, 309, 92, 39, pal::kDeep);
  SavePicture(p, "png/various/popup.png");
}

void Emulator() {
  SDL_Surface* s = NewCanvas(300, 44, Rgba{12, 10, 24, 220});
  Frame(s, 0, 0, 300, 44, 2, pal::kGold);
  Text(s, 12, 6, 13, pal::kGold, "Play-test", 0);
  Text(s, 12, 24, 10, pal::kParchment, "Runs the last saved game in the phone emulator.", 0);
  SavePicture(s, "png/various/emulator.png");
}

// 18 frames of 20 by 20: a gold spark circling a dot.
void StatusBar() {
  SDL_Surface* s = NewCanvas(18 * 20, 20, kClear);
  for (int f = 0; f < 18; f++) {
    int cx = f * 20 + 10;
    Disc(s, cx, 10, 2, pal::kStoneLight);
    for (int t = 0; t < 3; t++) {
      double a = (f - t) * 3.14159265 * 2 / 18;
      int x = cx + static_cast<int>(7 * SDL_cos(a)), y = 10 + static_cast<int>(7 * SDL_sin(a));
      Disc(s, x, y, 2 - t / 2, t == 0 ? pal::kFireHot : Shade(pal::kGold, 100 - t * 25));
    }
  }
  SavePicture(s, "png/various/statusbar_sprite.png");
}

}  // namespace

void MakeScreens() {
  Loading();
  Interface();
  Plain();
  Options();
  TextScreen();
  LevelSizeScreen();
  HelpScreen();
  Popups();
  Emulator();
  StatusBar();
  SavePicture(Emblem(64), "png/various/kelvora_icon.png");
}
