// What a choice in the object editor writes into the level, the grid snapping
// and the cursor moves among the 19 object tiles.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "editors/editors.h"
#include "level/level.h"
#include "session/open_levels.h"

namespace {

// Drives ChangeFrontAction directly, without the editor's modal loop, and checks what it leaves in
// the shown level, the change count and the editor's open flag. All of these are globals that
// outlive a test, so a case first calls EmptyLevel, then sets the editor values it needs, then
// calls OpenEditorAt, and only then runs the action. A "select" reads the map point and the cursor
// tile set there, snaps the point and stores the object. The snapping itself is also tested on its
// own through AlignX and AlignY.
void EmptyLevel() {
  ShownLevel().ulFrontTypes = 0;
  // Only the counts are cleared, and old entries stay in the arrays. A slot therefore means
  // something only once a select has raised its count to cover it.
  ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = 0;
  ShownLevel().ulNrGuards = ShownLevel().ulNrPotions = ShownLevel().ulNrLoose = 0;
  ShownLevel().ulPrinceX = ShownLevel().ulPrinceY = ShownLevel().ulExitTriggerX = ShownLevel().ulExitTriggerY = 0;
  ShownLevel().ulSaveTriggerX = ShownLevel().ulSaveTriggerY = 0;
  ShownLevel().ulEntranceImageX = ShownLevel().ulEntranceImageY = ShownLevel().ulExitImageX = ShownLevel().ulExitImageY = 0;
  ShownOpen().iChanged = 0;
}

// Puts the editor in the state it has while open: the map point the object will go to, the tile
// under the cursor, and the open flag, which a finished select sets back to 0.
void OpenEditorAt(int x, int y, int tile) {
  iCFX = x;
  iCFY = y;
  iOnTile = tile;
  iChangeFront = 1;
}

// Unsigned like the level's own fields, so list entries and single positions can be compared in
// the same way.
struct Placed {
  uint32_t x, y;
};

}  // namespace

TEST(ObjectActions, AlignSnapsToTheNearestRemainder) {
  const struct {
    // The result is the nearest coordinate that leaves the given remainder, modulo 16 across and
    // modulo 24 down. With r = v % 16 and d = remainder - r, AlignX(2, 12) has d = 10, which is
    // past half a cell, so it gives 2 + 10 - 16 = -4. In C++ the % of a negative number is
    // negative or zero, so d can exceed a whole cell, which is why the negative rows are here.
    int v, remainder, x, y;  // AlignX(v, remainder), AlignY(v, remainder)
  } cases[] = {
      {100, 4, 100, 100},   // remainder already right (x); y: 100 % 24 = 4
      {0, 8, -8, 8},        // x tie below: moves down; y: d = 8 < 12
      {8, 0, 16, 0},        // x tie above: moves up; y: d = 8 < 12
      {0, 12, -4, -12},     // y tie below: moves down
      {12, 0, 16, 24},      // y tie above: moves up
      {7, 0, 0, 0},         // d = 7 still goes back
      {2, 12, -4, 12},      // x: d = 10 wraps to the cell before
      {-3, 0, 0, 0},        // negative: r = -3 moves up to 0
      {-3, 9, -7, -15},     // negative: r = -3, d = 12 across, 12 down (tie)
      {-20, 5, -27, -19},   // x: r = -4, d = 9; y: r = -20, d = 25 > 12 wraps
      {-16, 0, -16, -24},   // x: exactly on; y: r = -16, d = 16 wraps
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AlignX(c.v, c.remainder), c.x) << "AlignX(" << c.v << ", " << c.remainder << ")";
    EXPECT_EQ(AlignY(c.v, c.remainder), c.y) << "AlignY(" << c.v << ", " << c.remainder << ")";
  }
}

TEST(ObjectActions, EveryTilePlacesFromOneHundred) {
  const struct {
    int tile;
    int value;  // the one editor value that decides the place (potion, loose)
    // A function rather than a stored value, because the list index is the count and that is known
    // only after the select. Lists are filled from slot 1, so the count is also the index of the
    // newest entry.
    Placed (*where)();
    // Each pair is (100, 100) snapped to that tile's own remainders. For tile 8, y needs remainder
    // 19: 100 % 24 = 4, so d = 15 is over 12 and y becomes 100 + 15 - 24 = 91.
    Placed at;
  } cases[] = {
      {1, 0, [] { return Placed{ShownLevel().ulFrontX[ShownLevel().ulNrFront], ShownLevel().ulFrontY[ShownLevel().ulNrFront]}; }, {100, 100}},
      {2, 0, [] { return Placed{ShownLevel().ulFrontX[ShownLevel().ulNrFront], ShownLevel().ulFrontY[ShownLevel().ulNrFront]}; }, {100, 93}},
      {3, 0, [] { return Placed{ShownLevel().ulFrontX[ShownLevel().ulNrFront], ShownLevel().ulFrontY[ShownLevel().ulNrFront]}; }, {100, 109}},
      {4, 0, [] { return Placed{ShownLevel().ulFrontX[ShownLevel().ulNrFront], ShownLevel().ulFrontY[ShownLevel().ulNrFront]}; }, {105, 96}},
      {5, 0, [] { return Placed{ShownLevel().ulFrontX[ShownLevel().ulNrFront], ShownLevel().ulFrontY[ShownLevel().ulNrFront]}; }, {105, 96}},
      {6, 0, [] { return Placed{ShownLevel().ulFrontX[ShownLevel().ulNrFront], ShownLevel().ulFrontY[ShownLevel().ulNrFront]}; }, {107, 94}},
      {7, 0, [] { return Placed{ShownLevel().ulFrontX[ShownLevel().ulNrFront], ShownLevel().ulFrontY[ShownLevel().ulNrFront]}; }, {99, 99}},
      {8, 0, [] { return Placed{ShownLevel().ulPrinceX, ShownLevel().ulPrinceY}; }, {100, 91}},
      {9, 0, [] { return Placed{ShownLevel().ulExitTriggerX, ShownLevel().ulExitTriggerY}; }, {100, 90}},
      {10, 0, [] { return Placed{ShownLevel().ulSaveTriggerX, ShownLevel().ulSaveTriggerY}; }, {103, 91}},
      {11, 0, [] { return Placed{ShownLevel().ulEntranceImageX, ShownLevel().ulEntranceImageY}; }, {100, 105}},
      {12, 0, [] { return Placed{ShownLevel().ulExitImageX, ShownLevel().ulExitImageY}; }, {100, 105}},
      {13, 0, [] { return Placed{ShownLevel().ulChomperX[ShownLevel().ulNrChompers], ShownLevel().ulChomperY[ShownLevel().ulNrChompers]}; }, {100, 94}},
      {14, 0, [] { return Placed{ShownLevel().ulSpikeX[ShownLevel().ulNrSpikes], ShownLevel().ulSpikeY[ShownLevel().ulNrSpikes]}; }, {105, 96}},
      {15, 0, [] { return Placed{ShownLevel().ulGateX[ShownLevel().ulNrGates], ShownLevel().ulGateY[ShownLevel().ulNrGates]}; }, {102, 94}},
      {16, 0, [] { return Placed{ShownLevel().ulRaiseX[ShownLevel().ulNrRaise], ShownLevel().ulRaiseY[ShownLevel().ulNrRaise]}; }, {95, 96}},
      {17, 0, [] { return Placed{ShownLevel().ulGuardX[ShownLevel().ulNrGuards], ShownLevel().ulGuardY[ShownLevel().ulNrGuards]}; }, {100, 90}},
      {18, 0, [] { return Placed{ShownLevel().ulPotionX[ShownLevel().ulNrPotions], ShownLevel().ulPotionY[ShownLevel().ulNrPotions]}; }, {93, 90}},
      {18, 1, [] { return Placed{ShownLevel().ulPotionX[ShownLevel().ulNrPotions], ShownLevel().ulPotionY[ShownLevel().ulNrPotions]}; }, {92, 90}},
      {18, 2, [] { return Placed{ShownLevel().ulPotionX[ShownLevel().ulNrPotions], ShownLevel().ulPotionY[ShownLevel().ulNrPotions]}; }, {92, 90}},
      {18, 3, [] { return Placed{ShownLevel().ulPotionX[ShownLevel().ulNrPotions], ShownLevel().ulPotionY[ShownLevel().ulNrPotions]}; }, {104, 94}},
      {19, 0, [] { return Placed{ShownLevel().ulLooseX[ShownLevel().ulNrLoose], ShownLevel().ulLooseY[ShownLevel().ulNrLoose]}; }, {92, 97}},
      {19, 1, [] { return Placed{ShownLevel().ulLooseX[ShownLevel().ulNrLoose], ShownLevel().ulLooseY[ShownLevel().ulNrLoose]}; }, {94, 97}},
  };
  for (const auto& c : cases) {
    // Starting empty for each row makes the new entry number 1 and lets the change count be
    // compared with exactly 1.
    EmptyLevel();
    // Both values are written for every row, so a type chosen for an earlier potion or loose floor
    // cannot carry over.
    iFront1801 = c.tile == 18 ? c.value : 0;
    iFront1901 = c.tile == 19 ? c.value : 0;
    OpenEditorAt(100, 100, c.tile);
    ChangeFrontAction("select");
    Placed got = c.where();
    EXPECT_EQ(got.x, c.at.x) << "tile " << c.tile << " value " << c.value;
    EXPECT_EQ(got.y, c.at.y) << "tile " << c.tile << " value " << c.value;
    EXPECT_EQ(ShownOpen().iChanged, 1) << "tile " << c.tile;
    EXPECT_EQ(iChangeFront, 0) << "tile " << c.tile;
  }
}

TEST(ObjectActions, FrontsGetTheirKindAndEditorValues) {
  // Indexed by tile - 1, with the value stored as A first and the one stored as B second.
  int* const values[][2] = {{&iFront0101, &iFront0102}, {&iFront0201, &iFront0202},
                            {&iFront0301, &iFront0302}, {&iFront0401, &iFront0402},
                            {&iFront0501, &iFront0502}, {&iFront0601, &iFront0602},
                            {&iFront0701, &iFront0702}};
  EmptyLevel();
  // The level is not emptied between tiles, so tile n becomes front entry n and the tile number
  // serves as the index below. The values differ by tile and by field (13 and 203 for tile 3), so
  // a swap or a neighbour's value would show.
  for (int tile = 1; tile <= 7; tile++) {
    *values[tile - 1][0] = 10 + tile;
    *values[tile - 1][1] = 200 + tile;
    OpenEditorAt(100, 100, tile);
    ChangeFrontAction("select");
    ASSERT_EQ(ShownLevel().ulNrFront, static_cast<uint32_t>(tile));
    // The kind is reached in two steps: the entry holds a position counted from 0, while the table
    // of kinds is filled from slot 1, hence the + 1. Tile 6 must lead to kind 0x35.
    EXPECT_EQ(ShownLevel().ulFrontTypeNr[ShownLevel().ulFrontType[tile] + 1], static_cast<uint32_t>(0x30 + tile - 1));
    EXPECT_EQ(ShownLevel().ulFrontA[tile], static_cast<uint32_t>(10 + tile));
    EXPECT_EQ(ShownLevel().ulFrontB[tile], static_cast<uint32_t>(200 + tile));
  }
  EXPECT_EQ(ShownOpen().iChanged, 7);
}

TEST(ObjectActions, ListEntriesCopyTheEditorValues) {
  EmptyLevel();
  // Starting from two guards shows that the values go to the entry after the last one and not to a
  // fixed slot.
  ShownLevel().ulNrGuards = 2;  // the new guard is entry 3
  iFront1701 = 1;
  // All seven differ, so two fields copied in the wrong order would be noticed.
  int guard[] = {9, 11, 12, 13, 14, 15, 16};  // HP, then A to F
  int* slots[] = {&iFront1702, &iFront1703, &iFront1704, &iFront1705,
                  &iFront1706, &iFront1707, &iFront1708};
  for (int i = 0; i < 7; i++) *slots[i] = guard[i];
  OpenEditorAt(100, 100, 17);
  ChangeFrontAction("select");
  ASSERT_EQ(ShownLevel().ulNrGuards, 3u);
  const uint32_t stored[] = {ShownLevel().ulGuardHP[3], ShownLevel().ulGuardA[3], ShownLevel().ulGuardB[3], ShownLevel().ulGuardC[3],
                             ShownLevel().ulGuardD[3],  ShownLevel().ulGuardE[3], ShownLevel().ulGuardF[3]};
  for (int i = 0; i < 7; i++) EXPECT_EQ(stored[i], static_cast<uint32_t>(guard[i])) << i;
  EXPECT_EQ(ShownLevel().ulGuardDir[3], 1u);

  iFront1501 = 5;
  iFront1601 = 2;
  iFront1301 = 77;
  iFront1401 = 1;
  // These four lists are still empty, so each object becomes entry 1 of its own list.
  for (int tile : {13, 14, 15, 16}) {
    OpenEditorAt(100, 100, tile);
    ChangeFrontAction("select");
  }
  EXPECT_EQ(ShownLevel().ulChomperA[1], 77u);
  EXPECT_EQ(ShownLevel().ulSpikeRight[1], 1u);
  // Unlike the other values here, the gate's is converted on the way: the editor's 5 is stored as
  // 60.
  EXPECT_EQ(ShownLevel().ulGateTimeOpen[1], 60u);
  EXPECT_EQ(ShownLevel().ulRaiseGate[1], 2u);
  // One guard and four further objects, each counted once.
  EXPECT_EQ(ShownOpen().iChanged, 5);
}

// In the form of the level file, as a reload gives them.
TEST(ObjectActions, NegativePlacesAreStoredAsTheFileWord) {
  EmptyLevel();
  iFront1901 = 0;
  // A loose floor of value 0 needs x remainder 12, so x = 2 snaps to -4. Kept in 16 bits that is
  // 0xFFFC, where a plain conversion to the 32-bit field would give 0xFFFFFFFC.
  OpenEditorAt(2, 50, 19);
  ChangeFrontAction("select");
  EXPECT_EQ(ShownLevel().ulLooseX[1], 0xFFFCu);
  // The chomper's y needs remainder 22: from 0 that is over half of 24, so it goes back to 22 - 24
  // = -2, or 0xFFFE.
  OpenEditorAt(50, 0, 13);
  ChangeFrontAction("select");
  EXPECT_EQ(ShownLevel().ulChomperY[1], 0xFFFEu);
}

TEST(ObjectActions, SinglePositionsMoveInsteadOfAdding) {
  EmptyLevel();
  // A place that neither select below can produce, so the old position must have been overwritten.
  ShownLevel().ulPrinceX = 5;
  ShownLevel().ulPrinceY = 7;
  OpenEditorAt(300, 200, 8);
  ChangeFrontAction("select");
  EXPECT_EQ(ShownLevel().ulPrinceX, 300u);
  EXPECT_EQ(ShownLevel().ulPrinceY, 211u);  // the nearest y with y % 24 == 19: 211 lies 11 away, 187 13
  OpenEditorAt(40, 40, 8);
  ChangeFrontAction("select");
  EXPECT_EQ(ShownLevel().ulPrinceX, 40u);
  EXPECT_EQ(ShownOpen().iChanged, 2);
  // To the place it snaps to already (from another point of the same snap):
  // the level is as it was, so nothing is counted.
  const uint32_t y = ShownLevel().ulPrinceY;
  // Both 40 and 41 snap to y = 43, the nearest value with remainder 19, so this select writes
  // nothing new.
  OpenEditorAt(40, 41, 8);
  ChangeFrontAction("select");
  EXPECT_EQ(ShownLevel().ulPrinceX, 40u);
  EXPECT_EQ(ShownLevel().ulPrinceY, y);
  EXPECT_EQ(ShownOpen().iChanged, 2);
  EXPECT_EQ(iChangeFront, 0);  // the editor still closes
}

TEST(ObjectActions, FullListsRefuseAdditions) {
  const struct {
    int tile;
    // Points into the shown level, so the loop can fill any list and read its count back through
    // the same pointer.
    uint32_t* count;
    const char* name;
  } cases[] = {
      {13, &ShownLevel().ulNrChompers, "chompers"},    {14, &ShownLevel().ulNrSpikes, "spikes"},
      {15, &ShownLevel().ulNrGates, "gates"},          {16, &ShownLevel().ulNrRaise, "raise buttons"},
      {17, &ShownLevel().ulNrGuards, "guards"},        {18, &ShownLevel().ulNrPotions, "potions"},
      {19, &ShownLevel().ulNrLoose, "loose floors"},
  };
  for (const auto& c : cases) {
    // Has to come before the count is set to 1001, since it would clear it again.
    EmptyLevel();
    *c.count = 1001;
    // EmptyLevel leaves the arrays alone, so the last slot of each list is cleared by hand.
    ShownLevel().ulChomperX[1001] = ShownLevel().ulSpikeX[1001] = ShownLevel().ulGateX[1001] = ShownLevel().ulRaiseX[1001] = 0;
    ShownLevel().ulGuardX[1001] = ShownLevel().ulPotionX[1001] = ShownLevel().ulLooseX[1001] = 0;
    OpenEditorAt(100, 100, c.tile);
    testing::internal::CaptureStdout();
    ChangeFrontAction("select");
    std::string out = testing::internal::GetCapturedStdout();
    // The whole output is compared, so a second message or a different list name fails too.
    EXPECT_EQ(out, std::string("[ WARN ] Cannot add: the level holds 1001 ") + c.name +
                       " already!\n");
    EXPECT_EQ(*c.count, 1001u) << c.name;
    EXPECT_EQ(ShownOpen().iChanged, 0) << c.name;
    EXPECT_EQ(iChangeFront, 0) << "the editor still closes";
  }
  // One below the capacity still takes the entry at the last slot.
  EmptyLevel();
  // The new guard takes slot 1001, the highest index in use, because slots are counted from 1.
  ShownLevel().ulNrGuards = 1000;
  OpenEditorAt(100, 100, 17);
  ChangeFrontAction("select");
  EXPECT_EQ(ShownLevel().ulNrGuards, 1001u);
  EXPECT_EQ(ShownLevel().ulGuardX[1001], 100u);
  EXPECT_EQ(ShownOpen().iChanged, 1);
}

TEST(ObjectActions, RefusedFrontDoesNotCount) {
  EmptyLevel();
  ShownLevel().ulNrFront = 1001;
  OpenEditorAt(100, 100, 1);
  testing::internal::CaptureStdout();
  ChangeFrontAction("select");
  std::string out = testing::internal::GetCapturedStdout();
  // Only the warning's prefix is required here, not its wording.
  EXPECT_NE(out.find("[ WARN ] "), std::string::npos) << "a refusal is reported";
  EXPECT_EQ(ShownLevel().ulNrFront, 1001u);
  EXPECT_EQ(ShownOpen().iChanged, 0);
  EXPECT_EQ(iChangeFront, 0);
}

TEST(ObjectActions, CursorMovesWrapWithinColumnsAndRows) {
  // Tiles 1 to 7, 8 to 14 and 15 to 19 form the three columns. The third has five tiles for seven
  // rows because tile 17 covers rows 3 to 5: it is reached from tile 4 in row 4 and from tile 12
  // in row 5. Tile 18 is in row 6, between 13 and 6. The last three rows show that an unknown
  // action or a cursor outside 1 to 19 leaves the cursor where it is.
  const struct {
    int from;
    const char* action;
    int to;
  } cases[] = {
      {8, "up", 14},    {19, "down", 15}, {18, "left", 13}, {18, "right", 6},
      {1, "left", 15},  {1, "up", 7},     {7, "down", 1},   {15, "right", 1},
      {4, "left", 17},  {12, "right", 17}, {17, "up", 16},  {17, "down", 18},
      {3, "sideways", 3}, {0, "up", 0},   {20, "left", 20},
  };
  for (const auto& c : cases) {
    EmptyLevel();
    OpenEditorAt(100, 100, c.from);
    ChangeFrontAction(c.action);
    EXPECT_EQ(iOnTile, c.to) << c.from << " " << c.action;
    EXPECT_EQ(iChangeFront, 1) << "a move does not close";
    EXPECT_EQ(ShownOpen().iChanged, 0);
  }
}

TEST(ObjectActions, SelectOutsideTheTilesDoesNothing) {
  // The values just below and just above the valid range, and a negative one. The editor stays
  // open here, whereas a select refused by a full list closes it.
  for (int tile : {0, 20, -1}) {
    EmptyLevel();
    OpenEditorAt(100, 100, tile);
    ChangeFrontAction("select");
    EXPECT_EQ(ShownOpen().iChanged, 0);
    EXPECT_EQ(iChangeFront, 1);
  }
}
