// The interface buttons, once for mouse and keyboard (png/buttons) and once
// showing the game controller's button that does the same (png/gamepad).
// Small buttons are 25 by 25 in three looks: switched off, normal ("on_0")
// and held down ("on_1"); the dialog buttons are 86 by 33, their held look
// named "sel_"; the close strip of the two pickers is 37 by 679.
#include <string>

#include "artgen.h"

namespace {

enum class Look { kOff, kNormal, kPressed };

// The icons of the small buttons, drawn into a 25 by 25 square at offset d
// (1 while held, so the icon sinks with the button).
void Icon(SDL_Surface* s, const std::string& name, Rgba ink, int d) {
  if (name == "previous") {
    Triangle(s, 6 + d, 12 + d, 17 + d, 5 + d, 17 + d, 19 + d, ink);
  } else if (name == "next") {
    Triangle(s, 18 + d, 12 + d, 7 + d, 5 + d, 7 + d, 19 + d, ink);
  } else if (name == "exe") {  // a cog
    Disc(s, 12 + d, 12 + d, 7, ink);
    Fill(s, 11 + d, 2 + d, 3, 21, ink);
    Fill(s, 2 + d, 11 + d, 21, 3, ink);
    Line(s, 5 + d, 5 + d, 19 + d, 19 + d, ink);
    Line(s, 19 + d, 5 + d, 5 + d, 19 + d, ink);
    Disc(s, 12 + d, 12 + d, 3, pal::kPanel);
  } else if (name == "text") {  // lines of writing
    for (int k = 0; k < 4; k++) Fill(s, 5 + d, 6 + k * 4 + d, k == 3 ? 9 : 15, 2, ink);
  } else if (name == "playtest") {  // a phone with a play sign
    Frame(s, 7 + d, 3 + d, 11, 19, 2, ink);
    Triangle(s, 10 + d, 8 + d, 10 + d, 16 + d, 15 + d, 12 + d, ink);
  } else if (name == "help") {
    Text(s, 12 + d, 2 + d, 17, ink, "?", 1);
  } else if (name == "save") {  // a floppy disk
    Fill(s, 5 + d, 5 + d, 15, 15, ink);
    Fill(s, 8 + d, 5 + d, 9, 5, pal::kPanel);
    Fill(s, 13 + d, 6 + d, 2, 3, ink);
    Fill(s, 8 + d, 13 + d, 9, 6, pal::kParchment);
  } else if (name == "quit") {
    for (int k = -1; k <= 1; k++) {
      Line(s, 6 + d + k, 6 + d, 18 + d + k, 18 + d, ink);
      Line(s, 18 + d + k, 6 + d, 6 + d + k, 18 + d, ink);
    }
  }
}

// What the controller shows for each button, and the colour of its badge.
struct PadLabel {
  const char* name;
  const char* label;
  Rgba badge;
};

constexpr Rgba kPadA = Opaque(60, 170, 70), kPadB = Opaque(200, 50, 50), kPadX = Opaque(50, 110, 220),
               kPadY = Opaque(220, 180, 40), kPadGrey = Opaque(90, 88, 110);

constexpr PadLabel kPadLabels[] = {
    {"previous", "LB", kPadGrey}, {"next", "RB", kPadGrey},      {"exe", "Y", kPadY},
    {"text", "X", kPadX},         {"playtest", "Start", kPadGrey}, {"help", "Back", kPadGrey},
    {"save", "Guide", kPadGrey},  {"quit", "B", kPadB},          {"OK", "A", kPadA},
    {"Yes", "A", kPadA},          {"No", "X", kPadX},            {"Cancel", "B", kPadB},            {"Save", "A", kPadA},
    {"Restore", "A", kPadA},      {"Drop", "X", kPadX},          {"Later", "B", kPadB},
    {"Play", "A", kPadA},         {"Show", "X", kPadX},
    {"close", "B", kPadB},
};

const PadLabel& PadOf(const std::string& name) {
  for (const PadLabel& p : kPadLabels)
    if (name == p.name) return p;
  return kPadLabels[0];
}

// A controller button: a round badge for a face button, a rounded pill for
// the others, with its name.
void Badge(SDL_Surface* s, int cx, int cy, const PadLabel& pad, bool dim) {
  Rgba face = dim ? Shade(pad.badge, 50) : pad.badge;
  Rgba ink = dim ? pal::kGrey : pal::kWhite;
  int len = static_cast<int>(std::string(pad.label).size());
  if (len == 1) {
    Disc(s, cx, cy, 8, Shade(face, 60));
    Disc(s, cx, cy, 7, face);
    Text(s, cx, cy - 7, 11, ink, pad.label, 1);
  } else {
    int size = len <= 2 ? 10 : 7;
    int w = TextWidth(size, pad.label) + 4;
    Fill(s, cx - w / 2, cy - 6, w, 12, face);
    Text(s, cx, cy - (size == 10 ? 7 : 5), size, ink, pad.label, 1);
  }
}

SDL_Surface* SmallButton(const std::string& name, Look look, bool pad) {
  SDL_Surface* s = NewCanvas(25, 25, kClear);
  bool pressed = look == Look::kPressed, off = look == Look::kOff;
  Rgba face = off ? pal::kStoneDark : pressed ? pal::kStone : pal::kPanelLight;
  Bevel(s, 0, 0, 25, 25, face, pressed);
  Rgba ink = off ? pal::kGrey : pressed ? pal::kFireHot : pal::kGold;
  int d = pressed ? 1 : 0;
  if (!pad) {
    Icon(s, name, ink, d);
  } else {
    Badge(s, 12 + d, 12 + d, PadOf(name), off);
  }
  return s;
}

SDL_Surface* DialogButton(const std::string& name, bool pressed, bool pad) {
  SDL_Surface* s = NewCanvas(86, 33, kClear);
  Bevel(s, 0, 0, 86, 33, pressed ? pal::kGoldDark : pal::kPanelLight, pressed);
  Frame(s, 2, 2, 82, 29, 1, pressed ? pal::kFireHot : pal::kGoldDark);
  int d = pressed ? 1 : 0;
  Rgba ink = pressed ? pal::kWhite : pal::kParchment;
  if (pad) {
    // A long name leaves room for the badge in a smaller type.
    const bool long_name = name.size() > 4;
    Text(s, 34 + d, (long_name ? 9 : 7) + d, long_name ? 13 : 16, ink, name.c_str(), 1);
    Badge(s, 71 + d, 16 + d, PadOf(name), false);
  } else {
    Text(s, 43 + d, 7 + d, 16, ink, name.c_str(), 1);
  }
  return s;
}

SDL_Surface* CloseStrip(bool pressed, bool pad) {
  SDL_Surface* s = NewCanvas(37, 679, kClear);
  Bevel(s, 0, 0, 37, 679, pressed ? pal::kStone : pal::kPanel, pressed);
  int d = pressed ? 1 : 0;
  Rgba ink = pressed ? pal::kFireHot : pal::kGold;
  for (int k = -1; k <= 1; k++) {
    Line(s, 10 + k + d, 12 + d, 26 + k + d, 28 + d, ink);
    Line(s, 26 + k + d, 12 + d, 10 + k + d, 28 + d, ink);
  }
  static const char* const kWord[] = {"C", "L", "O", "S", "E"};
  for (int k = 0; k < 5; k++) Text(s, 18 + d, 290 + k * 20 + d, 15, pal::kParchment, kWord[k], 1);
  if (pad)
    Badge(s, 18 + d, 650 + d, PadOf("close"), false);
  else
    Text(s, 18 + d, 642 + d, 10, pal::kStoneLight, "Esc", 1);
  return s;
}

void SaveBoth(SDL_Surface* (*draw)(const std::string&, int, bool), const std::string& name, int look,
              const std::string& file) {
  SavePicture(draw(name, look, false), "png/buttons/" + file);
  SavePicture(draw(name, look, true), "png/gamepad/" + file);
}

}  // namespace

void MakeButtons() {
  static const char* const kWithOff[] = {"previous", "next", "exe", "save", "text", "playtest", "help"};
  auto small = [](const std::string& name, int look, bool pad) {
    return SmallButton(name, static_cast<Look>(look), pad);
  };
  for (const char* name : kWithOff) {
    std::string n = name;
    SaveBoth(small, n, static_cast<int>(Look::kOff), n + "_off.png");
    SaveBoth(small, n, static_cast<int>(Look::kNormal), n + "_on_0.png");
    SaveBoth(small, n, static_cast<int>(Look::kPressed), n + "_on_1.png");
  }
  SaveBoth(small, "quit", static_cast<int>(Look::kNormal), "quit_0.png");
  SaveBoth(small, "quit", static_cast<int>(Look::kPressed), "quit_1.png");

  auto dialog = [](const std::string& name, int pressed, bool pad) {
    return DialogButton(name, pressed != 0, pad);
  };
  for (const char* name : {"OK", "Yes", "No", "Cancel", "Save", "Restore", "Drop", "Later", "Play", "Show"}) {
    SaveBoth(dialog, name, 0, std::string(name) + ".png");
    SaveBoth(dialog, name, 1, std::string("sel_") + name + ".png");
  }
  auto strip = [](const std::string&, int pressed, bool pad) { return CloseStrip(pressed != 0, pad); };
  SaveBoth(strip, "close", 0, "close_0.png");
  SaveBoth(strip, "close", 1, "close_1.png");
}
