// The seven sample levels, filled into the level tables through the level
// file's layout.
//
// Positions follow the game's grid offsets (cells of 16 by 24 map pixels), so
// the objects sit where the object editor would put them. Every level loads
// and saves to the same bytes: both ignored words are 0, and the text lines
// are short, non-empty and end with a backslash in the file.
#include <cstring>
#include <initializer_list>

#include "level/level.h"
#include "sample.h"
#include "session/open_levels.h"

namespace {

constexpr int kCellW = 16;
constexpr int kCellH = 24;

void ClearTables() {
  ShownLevel().ulWidth = ShownLevel().ulHeight = 0;
  for (const LevelRecord& record : kLevelFormat) {
    if (record.count != nullptr) ShownLevel().*record.count = 0;
  }
  ShownLevel().iNrLines = 0;
  memset(ShownLevel().sText, 0, sizeof ShownLevel().sText);
  memset(ShownLevel().arTextLine, 0, sizeof ShownLevel().arTextLine);
}

// Adds an entry to the list of the level file that count counts, with its
// values in the order of the file.
void Add(uint32_t Level::*count, std::initializer_list<uint32_t> values) {
  for (const LevelRecord& record : kLevelFormat) {
    if (record.shape != kCountedList || record.count != count) continue;
    uint32_t i = ++(ShownLevel().*count);
    int field = 0;
    for (uint32_t value : values) record.field[field++].column.In(ShownLevel())[i] = value;
  }
}

void Unknown(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { Add(&Level::ulNrUnknown, {a, b, c, d}); }
void FrontType(uint32_t a, uint32_t b, uint32_t code) { Add(&Level::ulFrontTypes, {a, b, code}); }
void Front(uint32_t x, uint32_t y, uint32_t type, uint32_t a, uint32_t b) {
  Add(&Level::ulNrFront, {x, y, type, a, b});
}
void Chomper(uint32_t x, uint32_t y, uint32_t a) { Add(&Level::ulNrChompers, {x, y, a}); }
void Spikes(uint32_t x, uint32_t y, uint32_t right) { Add(&Level::ulNrSpikes, {x, y, right}); }
void Gate(uint32_t x, uint32_t y, uint32_t timeOpen) { Add(&Level::ulNrGates, {x, y, timeOpen}); }
void Raise(uint32_t gate, uint32_t x, uint32_t y) { Add(&Level::ulNrRaise, {gate, x, y}); }
// The six values after the hit points follow from the seed.
void Guard(uint32_t x, uint32_t y, uint32_t dir, uint32_t hp, uint32_t seed) {
  Add(&Level::ulNrGuards, {x, y, dir, hp, seed % 8, (seed + 3) % 8, (seed + 6) % 8, (seed + 9) % 8,
                    (seed + 12) % 8, (seed + 15) % 8});
}
void Potion(uint32_t type, uint32_t x, uint32_t y) { Add(&Level::ulNrPotions, {type, x, y}); }
void Loose(uint32_t x, uint32_t y, uint32_t right) { Add(&Level::ulNrLoose, {x, y, right}); }

void Text(const char* const* lines, int count) {
  for (int row = 1; row <= count; row++) {
    strncpy(ShownLevel().arTextLine[row], lines[row - 1], kMaxTextLine);
  }
}

// Walls along the edges, a floor every third row, and now and then another
// of the 56 back values so that every level shows a mix of tiles.
void Back(uint32_t width, uint32_t height) {
  ShownLevel().ulWidth = width;
  ShownLevel().ulHeight = height;
  for (uint32_t row = 1; row <= height; row++) {
    for (uint32_t column = 1; column <= width; column++) {
      uint32_t value = 0x04;
      if (row == height || row % 3 == 0) value = 0x01;
      if (column == 1 || column == width) value = 0x14;
      if ((row * 31 + column * 17) % 11 == 0) value = (row * 7 + column * 13) % 56;
      ShownLevel().ulBack[row][column] = value;
    }
  }
}

uint32_t CellX(uint32_t column, uint32_t offset) { return (column - 1) * kCellW + offset; }
uint32_t CellY(uint32_t row, uint32_t offset) { return (row - 1) * kCellH + offset; }

// The seven front kinds with their grid offsets (x, y within a cell).
struct FrontKind {
  uint32_t code, dx, dy;
};
constexpr FrontKind kKinds[] = {{48, 5, 6},  {49, 4, 21}, {50, 7, 13}, {51, 9, 0},
                                {52, 9, 0},  {53, 11, 22}, {54, 3, 3}};
constexpr uint32_t kKindCount = sizeof kKinds / sizeof kKinds[0];

// Level 0, the start level, 24 by 10 cells (384 by 240 map pixels):
//   prince (192, 115), exit trigger (344, 186), save trigger (55, 43),
//   entrance image (16, 33), exit image (336, 177);
//   2 unknown records; the 7 front types in kind order (48 to 54);
//   7 fronts, one of each kind: torch (37, 54), pillar (68, 69),
//   skeleton (103, 61), wall top left slash (137, 72), wall top left dot
//   (169, 72), wall bottom left (203, 94), floor climbable (227, 99);
//   2 chompers (96, 94) and (288, 166); 1 spikes (137, 144); 1 gate (150, 70)
//   open 24; 1 raise button (255, 72) for gate 0; 2 guards (240, 114)
//   facing 0 with 3 HP and (320, 162) facing 1 with 4 HP; 1 potion of type 1
//   (60, 114); 1 loose floor (76, 145); 3 text lines.
void Level0() {
  Back(24, 10);
  Unknown(1, 2, 3, 4);
  Unknown(0, 255, 16, 9);
  for (const FrontKind& kind : kKinds) FrontType(1, 0, kind.code);
  for (uint32_t k = 0; k < kKindCount; k++) {
    Front(CellX(3 + 2 * k, kKinds[k].dx), CellY(3 + k / 3, kKinds[k].dy), k, k % 3, k % 2);
  }
  ShownLevel().ulPrinceX = 192;
  ShownLevel().ulPrinceY = 115;
  ShownLevel().ulExitTriggerX = 344;
  ShownLevel().ulExitTriggerY = 186;
  ShownLevel().ulSaveTriggerX = 55;
  ShownLevel().ulSaveTriggerY = 43;
  ShownLevel().ulEntranceImageX = 16;
  ShownLevel().ulEntranceImageY = 33;
  ShownLevel().ulExitImageX = 336;
  ShownLevel().ulExitImageY = 177;
  Chomper(96, 94, 0);
  Chomper(288, 166, 1);
  Spikes(137, 144, 0);
  Gate(150, 70, 24);
  Raise(0, 255, 72);
  Guard(240, 114, 0, 3, 1);
  Guard(320, 162, 1, 4, 2);
  Potion(1, 60, 114);
  Loose(76, 145, 0);
  const char* lines[] = {"The palace sleeps.", "Find the gate and", "mind the spikes!"};
  Text(lines, 3);
}

// Levels 1 to 6: the same kinds of objects in numbers and places that grow
// with the level's size.
struct LevelShape {
  uint32_t width, height;
};
constexpr LevelShape kShapes[kSampleLevels] = {{24, 10}, {3, 2},   {40, 12}, {64, 20},
                                               {12, 30}, {128, 40}, {255, 60}};

void LevelN(int level) {
  uint32_t n = static_cast<uint32_t>(level);
  uint32_t w = kShapes[level].width;
  uint32_t h = kShapes[level].height;
  Back(w, h);
  for (uint32_t k = 0; k <= n; k++) Unknown(k, n, 2 * k + 1, 255 - k);
  // The kinds in an order of the level's own, so that front types are not
  // always the kind codes' order.
  for (uint32_t k = 0; k < kKindCount; k++) {
    FrontType(1 + k % 2, k % 3, kKinds[(k + n) % kKindCount].code);
  }
  uint32_t fronts = kKindCount * (1 + n / 2);
  for (uint32_t k = 0; k < fronts; k++) {
    uint32_t type = k % kKindCount;
    const FrontKind& kind = kKinds[(type + n) % kKindCount];
    Front(CellX(1 + (k * 5) % w, kind.dx), CellY(1 + (k * 3) % h, kind.dy), type, k % 4, k % 5);
  }
  ShownLevel().ulPrinceX = CellX(1 + w / 2, 0);
  ShownLevel().ulPrinceY = CellY(1 + h / 2, 19);
  ShownLevel().ulExitTriggerX = CellX(w, 8);
  ShownLevel().ulExitTriggerY = CellY(h, 18);
  ShownLevel().ulSaveTriggerX = CellX(1 + w / 3, 7);
  ShownLevel().ulSaveTriggerY = CellY(1 + h / 3, 19);
  ShownLevel().ulEntranceImageX = CellX(1, 0);
  ShownLevel().ulEntranceImageY = CellY(1, 9);
  ShownLevel().ulExitImageX = CellX(w, 0);
  ShownLevel().ulExitImageY = CellY(h, 9);
  for (uint32_t k = 0; k < 2 + n; k++) Chomper(CellX(1 + (k * 7) % w, 0), CellY(1 + (k * 2) % h, 22), k % 2);
  for (uint32_t k = 0; k < 1 + n; k++) Spikes(CellX(1 + (k * 3) % w, 9), CellY(1 + (k * 5) % h, 0), k % 2);
  uint32_t gates = 1 + n % 3;
  for (uint32_t k = 0; k < gates; k++) Gate(CellX(1 + (k * 11) % w, 6), CellY(1 + k % h, 22), 12 * (k + 1));
  for (uint32_t k = 0; k < 1 + n / 2; k++) Raise(k % gates, CellX(1 + (k * 9) % w, 15), CellY(1 + (k * 4) % h, 0));
  for (uint32_t k = 0; k < 2 + n % 3; k++) {
    Guard(CellX(1 + (k * 13) % w, 0), CellY(1 + (k * 3) % h, 18), k % 2, 3 + k % 3, k + n);
  }
  // Potion kinds 0 to 3 in turn; their grid offsets differ by kind.
  constexpr uint32_t kPotionDx[] = {13, 12, 12, 8};
  constexpr uint32_t kPotionDy[] = {18, 18, 18, 22};
  for (uint32_t k = 0; k < 1 + n % 4; k++) {
    uint32_t type = (k + n) % 4;
    Potion(type, CellX(1 + (k * 6) % w, kPotionDx[type]), CellY(1 + (k * 7) % h, kPotionDy[type]));
  }
  for (uint32_t k = 0; k < 1 + n; k++) {
    uint32_t right = k % 2;
    Loose(CellX(1 + (k * 4) % w, right == 0 ? 12 : 14), CellY(1 + (k * 6) % h, 1), right);
  }
  static const char* const kTexts[][4] = {
      {"", "", "", ""},
      {"A small room.", "", "", ""},
      {"Down in the dungeon", "the guards keep watch.", "", ""},
      {"Towers and towers", "gates and buttons.", "Run!", ""},
      {"A long way down.", "", "", ""},
      {"The great hall", "of the sultan", "holds many doors.", "Choose well."},
      {"The last palace.", "Save the princess", "before time runs out!", ""},
  };
  int lines = 0;
  while (lines < 4 && kTexts[level][lines][0] != '\0') lines++;
  Text(kTexts[level], lines);
}

}  // namespace

void FillSampleLevel(int level) {
  ClearTables();
  if (level <= 0 || level >= kSampleLevels) {
    Level0();
  } else {
    LevelN(level);
  }
}

void FillLevelToCapacity() {
  ClearTables();
  Back(4, 3);
  constexpr uint32_t kMax = kListSlots - 1;
  constexpr uint32_t kMaxSmall = kSmallListSlots - 1;
  for (uint32_t k = 0; k < kMaxSmall; k++) Unknown(k % 256, (k * 3) % 256, 7, 255 - k);
  for (uint32_t k = 0; k < kMaxSmall; k++) FrontType(1, 0, 48 + k);
  for (uint32_t k = 0; k < kMax; k++) {
    Front(k, 2 * k, k % kMaxSmall, k % 3, k % 2);
    Chomper(k, 3 * k, k % 2);
    Spikes(k, 4 * k, k % 2);
    Gate(k, 5 * k, 12);
    Raise(k % 7, k, 6 * k);
    Guard(k, 7 * k, k % 2, 3, k);
    Potion(k % 4, k, 8 * k);
    Loose(k, 9 * k, k % 2);
  }
  for (int row = 1; row <= kLevelLines; row++) {
    for (int c = 0; c < kMaxTextLine; c++) ShownLevel().arTextLine[row][c] = static_cast<char>('A' + (row + c) % 26);
  }
}

void FillLargestCleanLevel() {
  ClearTables();
  constexpr uint32_t kSide = 255;
  Back(kSide, kSide);
  ShownLevel().ulPrinceX = CellX(2, 0);
  ShownLevel().ulPrinceY = CellY(2, 19);
  ShownLevel().ulExitTriggerX = CellX(kSide, 8);
  ShownLevel().ulExitTriggerY = CellY(kSide, 18);
  ShownLevel().ulSaveTriggerX = CellX(3, 7);
  ShownLevel().ulSaveTriggerY = CellY(3, 19);
  ShownLevel().ulEntranceImageX = CellX(1, 0);
  ShownLevel().ulEntranceImageY = CellY(1, 9);
  ShownLevel().ulExitImageX = CellX(kSide, 0);
  ShownLevel().ulExitImageY = CellY(kSide, 9);
  for (uint32_t code = 0x30; code <= 0x36; code++) FrontType(1, 0, code);
  constexpr uint32_t kMax = kListSlots - 1;
  for (uint32_t k = 0; k < kMax; k++) {
    // Entry k sits in its own cell, row by row from the top-left one.
    const uint32_t column = k % kSide + 1, row = k / kSide + 1;
    Front(CellX(column, 9), CellY(row, 0), 3, k % 3, k % 2);
    Chomper(CellX(column, 2), CellY(row, 22), k % 2);
    Spikes(CellX(column, 9), CellY(row, 0), k % 2);
    Gate(CellX(column, 6), CellY(row, 22), 12 * (k % 20));
    Raise(k, CellX(column, 15), CellY(row, 0));
    Guard(CellX(column, 5), CellY(row, 18), k % 2, 3, k);
    Potion(1, CellX(column, 12), CellY(row, 18));
    Loose(CellX(column, 12), CellY(row, 1), 0);
  }
  const char* const lines[] = {"The largest level", "Every list is full"};
  Text(lines, 2);
}
