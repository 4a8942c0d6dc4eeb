// What the object editor's choices do: each object tile adds an object to the
// level (or moves a single position) at the editor's map point, snapped to
// the game's 16 by 24 grid at an offset of its own; and the cursor moves
// among the 19 tiles.
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "editors/editors.h"
#include "editors/object_tiles.h"
#include "level/level.h"

namespace {

constexpr int kCellWidth = 16, kCellHeight = 24;
constexpr int kAsIs = -1;  // no snapping on this axis
constexpr uint32_t kListCapacity = kListSlots - 1;

// The place nearest to v whose remainder modulo period is wanted; a tie goes
// down when the remainder is below the wanted one and up when it is above.
int Align(int v, int wanted, int period) {
  int r = v % period;  // truncates toward zero: r has the sign of v
  if (r == wanted) return v;
  int half = period / 2;
  if (r < wanted) {
    int d = wanted - r;
    return d < half ? v + d : v + d - period;
  }
  int d = r - wanted;
  return d < half ? v - d : v - d + period;
}

struct Snap {
  int x, y;  // wanted remainders, or kAsIs
};

int SnapX(int x, const Snap& snap) { return snap.x == kAsIs ? x : AlignX(x, snap.x); }
int SnapY(int y, const Snap& snap) { return snap.y == kAsIs ? y : AlignY(y, snap.y); }

// Negative map points are kept as their two's-complement pattern.
uint32_t Stored(int v) { return static_cast<uint32_t>(v); }

// ---- Tiles 1 to 7: fronts, kind codes 0x30 to 0x36 -------------------------

constexpr int kFirstFrontCode = 0x30;
constexpr Snap kFrontSnaps[] = {
    {kAsIs, kAsIs}, {4, 21}, {kAsIs, 13}, {9, 0}, {9, 0}, {11, 22}, {3, 3}};
constexpr int kFronts = sizeof(kFrontSnaps) / sizeof(kFrontSnaps[0]);
// The editor values a new front of each kind gets as its A and B.
constexpr int* kFrontValues[kFronts][2] = {
    {&iFront0101, &iFront0102}, {&iFront0201, &iFront0202}, {&iFront0301, &iFront0302},
    {&iFront0401, &iFront0402}, {&iFront0501, &iFront0502}, {&iFront0601, &iFront0602},
    {&iFront0701, &iFront0702},
};

// ---- Tiles 8 to 12: single positions, moved -------------------------------

struct Position {
  uint32_t* x;
  uint32_t* y;
  Snap snap;
};

constexpr Position kPositions[] = {
    {&ulPrinceX, &ulPrinceY, {kAsIs, 19}},
    {&ulExitTriggerX, &ulExitTriggerY, {kAsIs, 18}},
    {&ulSaveTriggerX, &ulSaveTriggerY, {7, 19}},
    {&ulEntranceImageX, &ulEntranceImageY, {kAsIs, 9}},
    {&ulExitImageX, &ulExitImageY, {kAsIs, 9}},
};
constexpr int kPositionTiles = sizeof(kPositions) / sizeof(kPositions[0]);

// ---- Tiles 13 to 19: list entries, appended at index k ----------------------

void AddChomper(uint32_t k, int x, int y) {
  ulChomperX[k] = Stored(x);
  ulChomperY[k] = Stored(AlignY(y, 22));
  ulChomperA[k] = Stored(iFront1301);
}

void AddSpikes(uint32_t k, int x, int y) {
  ulSpikeX[k] = Stored(AlignX(x, 9));
  ulSpikeY[k] = Stored(AlignY(y, 0));
  ulSpikeRight[k] = Stored(iFront1401);
}

void AddGate(uint32_t k, int x, int y) {
  constexpr int kTicksPerStep = 12;
  ulGateX[k] = Stored(AlignX(x, 6));
  ulGateY[k] = Stored(AlignY(y, 22));
  ulGateTimeOpen[k] = Stored(kTicksPerStep * iFront1501);
}

void AddRaise(uint32_t k, int x, int y) {
  ulRaiseGate[k] = Stored(iFront1601);
  ulRaiseX[k] = Stored(AlignX(x, 15));
  ulRaiseY[k] = Stored(AlignY(y, 0));
}

void AddGuard(uint32_t k, int x, int y) {
  ulGuardX[k] = Stored(x);
  ulGuardY[k] = Stored(AlignY(y, 18));
  ulGuardDir[k] = Stored(iFront1701);
  ulGuardHP[k] = Stored(iFront1702);
  ulGuardA[k] = Stored(iFront1703);
  ulGuardB[k] = Stored(iFront1704);
  ulGuardC[k] = Stored(iFront1705);
  ulGuardD[k] = Stored(iFront1706);
  ulGuardE[k] = Stored(iFront1707);
  ulGuardF[k] = Stored(iFront1708);
}

// Potions sit differently by type (0 to 3, the editor's range).
constexpr Snap kPotionSnaps[] = {{13, 18}, {12, 18}, {12, 18}, {8, 22}};

void AddPotion(uint32_t k, int x, int y) {
  const Snap& snap = kPotionSnaps[iFront1801];
  ulPotionType[k] = Stored(iFront1801);
  ulPotionX[k] = Stored(AlignX(x, snap.x));
  ulPotionY[k] = Stored(AlignY(y, snap.y));
}

void AddLoose(uint32_t k, int x, int y) {
  ulLooseX[k] = Stored(AlignX(x, iFront1901 == 1 ? 14 : 12));
  ulLooseY[k] = Stored(AlignY(y, 1));
  ulLooseRight[k] = Stored(iFront1901);
}

struct List {
  const char* name;  // plural, for the message of a full list
  uint32_t* count;
  void (*add)(uint32_t k, int x, int y);
};

constexpr List kLists[] = {
    {"chompers", &ulNrChompers, AddChomper}, {"spikes", &ulNrSpikes, AddSpikes},
    {"gates", &ulNrGates, AddGate},          {"raise buttons", &ulNrRaise, AddRaise},
    {"guards", &ulNrGuards, AddGuard},       {"potions", &ulNrPotions, AddPotion},
    {"loose floors", &ulNrLoose, AddLoose},
};
constexpr int kListTiles = sizeof(kLists) / sizeof(kLists[0]);
static_assert(kFronts + kPositionTiles + kListTiles == kObjectTiles, "every tile adds something");

// Returns false when the list is full and the addition was refused.
bool Append(const List& list, int x, int y) {
  if (*list.count >= kListCapacity) {
    snprintf(sWarning, sizeof(sWarning), "Cannot add: the level holds %lu %s already!",
             static_cast<unsigned long>(*list.count), list.name);
    Warning();
    return false;
  }
  uint32_t k = *list.count + 1;
  list.add(k, x, y);
  *list.count = k;
  return true;
}

// Adds the object of the cursor's tile; returns whether the level changed.
bool AddObject(int tile, int x, int y) {
  int index = tile - 1;
  if (index < kFronts) {
    const Snap& snap = kFrontSnaps[index];
    return AddFront(SnapX(x, snap), SnapY(y, snap), kFirstFrontCode + index,
                    Stored(*kFrontValues[index][0]), Stored(*kFrontValues[index][1])) != -1;
  }
  index -= kFronts;
  if (index < kPositionTiles) {
    const Position& position = kPositions[index];
    const uint32_t newX = Stored(SnapX(x, position.snap)), newY = Stored(SnapY(y, position.snap));
    // Moved to where it is already: the level stays as it was.
    if (*position.x == newX && *position.y == newY) return false;
    *position.x = newX;
    *position.y = newY;
    return true;
  }
  return Append(kLists[index - kPositionTiles], x, y);
}

void Select() {
  if (iOnTile < 1 || iOnTile > kObjectTiles) return;
  if (AddObject(iOnTile, iCFX, iCFY)) iChanged++;
  iChangeFront = 0;
}

// ---- Cursor moves ----------------------------------------------------------

enum Direction { kLeft, kRight, kUp, kDown };

// New cursor for each tile and direction; the three columns are 1-7, 8-14
// and 15-19, tile 17 standing for rows 3 to 5 of the third column.
constexpr int kMoves[kObjectTiles + 1][4] = {
    {0, 0, 0, 0},
    {15, 8, 7, 2},   {16, 9, 1, 3},   {17, 10, 2, 4},  {17, 11, 3, 5},  {17, 12, 4, 6},
    {18, 13, 5, 7},  {19, 14, 6, 1},  {1, 15, 14, 9},  {2, 16, 8, 10},  {3, 17, 9, 11},
    {4, 17, 10, 12}, {5, 17, 11, 13}, {6, 18, 12, 14}, {7, 19, 13, 8},  {8, 1, 19, 16},
    {9, 2, 15, 17},  {10, 3, 16, 18}, {13, 6, 17, 19}, {14, 7, 18, 15},
};

struct Move {
  const char* action;
  Direction direction;
};

constexpr Move kMoveActions[] = {
    {"left", kLeft}, {"right", kRight}, {"up", kUp}, {"down", kDown}};

}  // namespace

int AlignX(int x, int remainder) { return Align(x, remainder, kCellWidth); }
int AlignY(int y, int remainder) { return Align(y, remainder, kCellHeight); }

void ChangeFrontAction(const char* action) {
  if (strcmp(action, "select") == 0) {
    Select();
    return;
  }
  if (iOnTile < 1 || iOnTile > kObjectTiles) return;
  for (const Move& move : kMoveActions) {
    if (strcmp(action, move.action) == 0) {
      iOnTile = kMoves[iOnTile][move.direction];
      return;
    }
  }
}
