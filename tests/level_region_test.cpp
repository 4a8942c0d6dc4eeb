// Level regions and size: what a region holds, copy, cut and paste (also
// across a level load), and growing or shrinking a level at each edge.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "level/region.h"
#include "level/resize.h"
#include "sample.h"
#include "session/open_levels.h"
#include "support/level_picture.h"
#include "support/testenv.h"

namespace {

using Picture = LevelPicture;
// A position as the level stores it, unsigned: a negative coordinate appears as a large number
// such as 0xFFFFFFFE.
struct Pos {
  uint32_t x, y;
  bool operator==(const Pos& o) const { return x == o.x && y == o.y; }
};
// Lets GoogleTest print positions when a comparison fails. It stands in the same namespace as Pos,
// which is how the printing code finds it.
std::ostream& operator<<(std::ostream& out, const Pos& p) { return out << "(" << p.x << "," << p.y << ")"; }


// Sets only the counts to 0. The old records stay in their slots but no longer belong to a list,
// and tiles, single positions and the clipboard are untouched.
void EmptyLists() {
  ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions = ShownLevel().ulNrLoose = 0;
  ShownLevel().ulFrontTypes = 0;
}

// Appends one chomper. The count goes up first because slot 0 is not used: the first record is in
// slot 1. The 7 marks it, so a test can see that a paste carries this field along.
void Chomper(uint32_t x, uint32_t y) {
  const uint32_t i = ++ShownLevel().ulNrChompers;
  ShownLevel().ulChomperX[i] = x;
  ShownLevel().ulChomperY[i] = y;
  ShownLevel().ulChomperA[i] = 7;
}

// Returns the positions in slot order, so comparing the result also checks the order of the list.
std::vector<Pos> Chompers() {
  std::vector<Pos> all;
  for (uint32_t i = 1; i <= ShownLevel().ulNrChompers; i++) all.push_back({ShownLevel().ulChomperX[i], ShownLevel().ulChomperY[i]});
  return all;
}

// The open time depends on the slot, 12 for the first gate and 24 for the second, which lets a
// test tell which gate a copied or moved record came from.
void Gate(uint32_t x, uint32_t y) {
  const uint32_t i = ++ShownLevel().ulNrGates;
  ShownLevel().ulGateX[i] = x;
  ShownLevel().ulGateY[i] = y;
  ShownLevel().ulGateTimeOpen[i] = 12 * i;
}

// The gate is a number counted from 0, so gate 1 is the record in slot 2. It is not checked, and
// one test points a button past the end of the list on purpose.
void Raise(uint32_t gate, uint32_t x, uint32_t y) {
  const uint32_t i = ++ShownLevel().ulNrRaise;
  ShownLevel().ulRaiseGate[i] = gate;
  ShownLevel().ulRaiseX[i] = x;
  ShownLevel().ulRaiseY[i] = y;
}

// The type is a place in the type table counted from 0, not the code itself: with the codes {48,
// 51}, type 1 means 51.
void Front(uint32_t type, uint32_t x, uint32_t y, uint32_t a, uint32_t b) {
  const uint32_t i = ++ShownLevel().ulNrFront;
  ShownLevel().ulFrontType[i] = type;
  ShownLevel().ulFrontX[i] = x;
  ShownLevel().ulFrontY[i] = y;
  ShownLevel().ulFrontA[i] = a;
  ShownLevel().ulFrontB[i] = b;
}

// Replaces the whole type table. The fixed 3 and 9 differ from the 1 and 0 that a paste gives to a
// type it adds, so the two can be told apart.
void FrontTypes(const std::vector<uint32_t>& codes) {
  ShownLevel().ulFrontTypes = static_cast<uint32_t>(codes.size());
  for (uint32_t i = 1; i <= ShownLevel().ulFrontTypes; i++) {
    ShownLevel().ulFrontTypeA[i] = 3;
    ShownLevel().ulFrontTypeB[i] = 9;
    ShownLevel().ulFrontTypeNr[i] = codes[i - 1];
  }
}

// The codes in table order, from slot 1 on.
std::vector<uint32_t> TypeCodes() {
  return std::vector<uint32_t>(ShownLevel().ulFrontTypeNr + 1, ShownLevel().ulFrontTypeNr + 1 + ShownLevel().ulFrontTypes);
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

class LevelRegion : public testing::Test {
 protected:
  void SetUp() override { StartFresh(); }

  // The state every test starts from, also for each case of a table.
  void StartFresh() {
    // The clipboard is not reset here. Tests with a table of pastes depend on that: they copy once
    // and start fresh before each paste.
    iDebug = 0;
    SetLevelPicture({"0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
              "0000000000", "0000000000", "0000000000"});  // 10 by 8 cells: 160 by 192 pixels
    EmptyLists();
    // Row 2, column 3: 40 / 16 = 2 and 43 / 24 = 1, each counted from 0.
    ShownLevel().ulPrinceX = 40, ShownLevel().ulPrinceY = 43;
  }
  // Starts from -1 so that a paste that never sets the number of changes cannot pass for one that
  // changed nothing. The rectangle really covered is kept in pasted_ for the test to look at.
  int Paste(int row, int column) {
    int changes = -1;
    pasted_ = RegionPaste(ShownLevel(), row, column, &changes);
    return changes;
  }
  CellRect pasted_{};
};

struct ContentCase {
  const char* what;
  uint32_t x, y;
  // Whether the copy must include an object at this position; if not, the field below is unused.
  bool taken;
  Pos pasted;  // where a paste at the region's own place puts it
};

// A cell is 16 by 24 pixels, and an object belongs to the cell its position lies in. Copying,
// emptying the lists and pasting shows what the clipboard took, as nothing else can be in the list
// afterwards.
TEST_F(LevelRegion, HoldsTheObjectsInsideTheRectanglesPixels) {
  // Rows 2 to 3, columns 3 to 5: x 32 to 79, y 24 to 71.
  const CellRect rect = {2, 3, 3, 5};
  // The first six rows sit on and just beyond the edges. In the next one only the low 16 bits
  // count, so 0x10000 + 40 is 40. The last two are -2, written once in 32 and once in 16 bits.
  const ContentCase cases[] = {
      {"top-left pixel", 32, 24, true, {32, 24}},
      {"bottom-right pixel", 79, 71, true, {79, 71}},
      {"one pixel left", 31, 40, false, {}},
      {"one pixel right", 80, 40, false, {}},
      {"one pixel above", 50, 23, false, {}},
      {"one pixel below", 50, 72, false, {}},
      {"high bits beyond the 16 read", 0x10000 + 40, 0xFFFF0000u + 30, true, {40, 30}},
      {"negative x, 32-bit form", 0xFFFFFFFEu, 30, false, {}},
      {"negative y, 16-bit form", 40, 0xFFFE, false, {}},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyLists();
    Chomper(c.x, c.y);
    ASSERT_TRUE(RegionCopy(ShownLevel(), rect));
    EmptyLists();
    // Pastes at the region's own top-left cell, so nothing is shifted. A position can only change
    // by losing its high bits.
    Paste(2, 3);
    EXPECT_EQ(Chompers(), c.taken ? std::vector<Pos>{c.pasted} : std::vector<Pos>{});
    if (c.taken) {
      EXPECT_EQ(ShownLevel().ulChomperA[1], 7u);
    }
  }
  // The negative positions lie left of and above the level's first cell.
  EmptyLists();
  // Both have a coordinate of -2. Dividing that by the cell size with truncation gives 0, which
  // would wrongly put them into the first row or column; only the chomper at (0, 0) may be taken.
  Chomper(0xFFFFFFFEu, 10);
  Chomper(10, 0xFFFE);
  Chomper(0, 0);
  ASSERT_TRUE(RegionCopy(ShownLevel(), {1, 1, 2, 2}));
  EmptyLists();
  Paste(1, 1);
  EXPECT_EQ(Chompers(), (std::vector<Pos>{{0, 0}}));
}

// The region covers x 0 to 63 and y 0 to 71, so both positions are inside it. They exist once per
// level and can be neither duplicated by a paste nor removed by a cut.
TEST_F(LevelRegion, SinglePositionsAreNeverTaken) {
  ShownLevel().ulExitTriggerX = 20, ShownLevel().ulExitTriggerY = 30;
  ASSERT_TRUE(RegionCopy(ShownLevel(), {1, 1, 3, 4}));  // holds the prince and the exit trigger
  // No changes: the tiles are 0 on both sides and the region holds no object of any list.
  EXPECT_EQ(Paste(5, 6), 0);
  EXPECT_EQ((Pos{ShownLevel().ulPrinceX, ShownLevel().ulPrinceY}), (Pos{40, 43}));
  EXPECT_EQ((Pos{ShownLevel().ulExitTriggerX, ShownLevel().ulExitTriggerY}), (Pos{20, 30}));
  RegionCut(ShownLevel(), {1, 1, 3, 4});
  EXPECT_EQ((Pos{ShownLevel().ulPrinceX, ShownLevel().ulPrinceY}), (Pos{40, 43}));
}

struct PasteCase {
  const char* what;
  int row, column;
  // The part of the level the paste should cover, after clipping at the level's edges.
  CellRect rect;
  Picture level;
  std::vector<Pos> chompers;
};

// The shift is a whole number of cells: pasting the region from row 2, column 2 at row 5, column 7
// adds 5 * 16 = 80 to x and 3 * 24 = 72 to y, so (20, 30) becomes (100, 102).
TEST_F(LevelRegion, PasteMovesByWholeCellsAndDropsWhatLandsOutside) {
  // Tiles 1 to 4 in rows 2 to 3, columns 2 to 3, a chomper at (4, 6) inside each cell.
  ShownLevel().ulBack[2][2] = 1, ShownLevel().ulBack[2][3] = 2, ShownLevel().ulBack[3][2] = 3, ShownLevel().ulBack[3][3] = 4;
  Chomper(20, 30);
  Chomper(36, 30);
  Chomper(20, 54);
  Chomper(36, 54);
  // The corners are given in reverse, bottom right first. The copy must still have tile 1 as its
  // top-left cell.
  ASSERT_TRUE(RegionCopy(ShownLevel(), {3, 3, 2, 2}));
  // When a target lies partly outside, the tiles and objects of the cells outside are dropped
  // together. At row 0, column 0 only tile 4 is left, in cell (1, 1), with its chomper at (36 -
  // 32, 54 - 48) = (4, 6).
  const PasteCase cases[] = {
      {"inside", 5, 7, {5, 7, 6, 8},
       {"0000000000", "0000000000", "0000000000", "0000000000", "0000001200", "0000003400",
        "0000000000", "0000000000"},
       {{100, 102}, {116, 102}, {100, 126}, {116, 126}}},
      {"clipped at the right", 1, 10, {1, 10, 2, 10},
       {"0000000001", "0000000003", "0000000000", "0000000000", "0000000000", "0000000000",
        "0000000000", "0000000000"},
       {{148, 6}, {148, 30}}},
      {"clipped at the bottom", 8, 1, {8, 1, 8, 2},
       {"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
        "0000000000", "1200000000"},
       {{4, 174}, {20, 174}}},
      {"clipped at the top and left", 0, 0, {1, 1, 1, 1},
       {"4000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
        "0000000000", "0000000000"},
       {{4, 6}}},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the last paste from the level, while the region copied before the loop remains on the
    // clipboard.
    StartFresh();
    const int changes = Paste(c.row, c.column);
    EXPECT_EQ((std::vector<int>{pasted_.row1, pasted_.column1, pasted_.row2, pasted_.column2}),
              (std::vector<int>{c.rect.row1, c.rect.column1, c.rect.row2, c.rect.column2}));
    EXPECT_EQ(CurrentPicture(), c.level);
    EXPECT_EQ(Chompers(), c.chompers);
    // One change for the tile and one for the chomper of each cell that lands inside: 8 for the
    // unclipped paste, 4 for two cells, 2 for one.
    EXPECT_EQ(changes, static_cast<int>(2 * c.chompers.size()));  // each pasted cell differs
  }
  StartFresh();
  // Row 9 is below the last of 8 rows, so nothing lands inside: an empty rectangle and no changes.
  EXPECT_EQ(Paste(9, 1), 0);
  EXPECT_TRUE(RectEmpty(pasted_));
  EXPECT_EQ(ShownLevel().ulNrChompers, 0u);
}

// A button refers to its gate by number, and a pasted gate gets a new one at the end of the list.
// A button copied with its gate has to follow it, while one whose gate was left behind has to go
// on opening the old gate.
TEST_F(LevelRegion, RaiseButtonsFollowTheirGateWhenItIsPastedWithThem) {
  Gate(150, 22);   // gate 0, outside the region
  Gate(22, 22);    // gate 1, inside
  Raise(1, 31, 24);  // opens gate 1: pasted with it
  Raise(0, 15, 24);  // opens gate 0: keeps its number
  ASSERT_TRUE(RegionCopy(ShownLevel(), {1, 1, 2, 2}));
  Gate(100, 100);  // gate 2; the pasted gate becomes gate 3
  // Moves by 4 columns and 3 rows, so 64 to the right and 72 down: the gate at (22, 22) comes to
  // (86, 94).
  Paste(4, 5);
  ASSERT_EQ(ShownLevel().ulNrGates, 4u);
  EXPECT_EQ((Pos{ShownLevel().ulGateX[4], ShownLevel().ulGateY[4]}), (Pos{86, 94}));
  // The time of the gate in slot 2, which was the one copied. The gate added after the copy has
  // 36.
  EXPECT_EQ(ShownLevel().ulGateTimeOpen[4], 24u);
  ASSERT_EQ(ShownLevel().ulNrRaise, 4u);
  // The new gate is in slot 4, so its number is 3. The button at (31, 24) was on the last pixel
  // column of the region and is included.
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulRaiseGate[3], ShownLevel().ulRaiseX[3], ShownLevel().ulRaiseY[3]}),
            (std::vector<uint32_t>{3, 95, 96}));
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulRaiseGate[4], ShownLevel().ulRaiseX[4], ShownLevel().ulRaiseY[4]}),
            (std::vector<uint32_t>{0, 79, 96}));
}

// A type's number has a meaning only in its own table. The table is replaced between copy and
// paste, so the clipboard must know the codes: the torch, 48, goes from type 0 to type 1, and 51,
// which the new table lacks, is added as type 2.
TEST_F(LevelRegion, PastedFrontsGetTheirKindInTheLevelsTypeTable) {
  FrontTypes({48, 51});
  Front(0, 10, 5, 1, 2);  // a torch
  Front(1, 20, 5, 7, 8);  // a wall top left slash
  ASSERT_TRUE(RegionCopy(ShownLevel(), {1, 1, 1, 2}));
  EmptyLists();
  FrontTypes({50, 48});
  Paste(2, 1);
  EXPECT_EQ(TypeCodes(), (std::vector<uint32_t>{50, 48, 51}));
  // The added type gets 1 and 0, not the 3 and 9 it had in the table it was copied from.
  EXPECT_EQ(ShownLevel().ulFrontTypeA[3], 1u);
  EXPECT_EQ(ShownLevel().ulFrontTypeB[3], 0u);
  ASSERT_EQ(ShownLevel().ulNrFront, 2u);
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulFrontType[1], ShownLevel().ulFrontX[1], ShownLevel().ulFrontY[1], ShownLevel().ulFrontA[1], ShownLevel().ulFrontB[1]}),
            (std::vector<uint32_t>{1, 10, 29, 1, 2}));
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulFrontType[2], ShownLevel().ulFrontX[2], ShownLevel().ulFrontY[2], ShownLevel().ulFrontA[2], ShownLevel().ulFrontB[2]}),
            (std::vector<uint32_t>{2, 20, 29, 7, 8}));
}

// Each list is judged by itself. Here the chompers have no room and the front's type has none, but
// the guard must still arrive.
TEST_F(LevelRegion, AFullListRefusesOnlyWhatDoesNotFit) {
  FrontTypes({48});
  Front(0, 10, 5, 0, 0);
  Chomper(12, 6);
  Chomper(13, 6);
  ShownLevel().ulNrGuards = 1;
  ShownLevel().ulGuardX[1] = 14, ShownLevel().ulGuardY[1] = 18, ShownLevel().ulGuardHP[1] = 3;
  ASSERT_TRUE(RegionCopy(ShownLevel(), {1, 1, 1, 1}));
  // Only the count is raised; the slots between hold no meaningful records. The two chompers were
  // copied before this, so both are now refused.
  ShownLevel().ulNrChompers = kListSlots - 1;
  // The torch's code is neither in the table nor can it be added. A front without a type would be
  // wrong, so the front is refused as well, although its own list has room.
  FrontTypes(std::vector<uint32_t>(kSmallListSlots - 1, 50));  // full, without the torch
  testing::internal::CaptureStdout();
  const int changes = Paste(3, 3);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(changes, 1);  // the guard; the cell held tile 0 already
  EXPECT_EQ(ShownLevel().ulNrChompers, 1001u);
  EXPECT_EQ(ShownLevel().ulNrFront, 1u);
  ASSERT_EQ(ShownLevel().ulNrGuards, 2u);
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulGuardX[2], ShownLevel().ulGuardY[2], ShownLevel().ulGuardHP[2]}),
            (std::vector<uint32_t>{46, 66, 3}));
  // Two chompers were refused, but a paste warns once for each list.
  EXPECT_EQ(Occurrences(out, "[ WARN ] Cannot add: the level holds 1001 chompers already!"), 1) << out;
  EXPECT_EQ(Occurrences(out, "[ WARN ] Cannot add: the level holds 101 front types already!"), 1) << out;
  EXPECT_EQ(Occurrences(out, "[ WARN ]"), 2) << out;
}

// A cut may not take the last record of a kind that a level must have, and it warns when it keeps
// one. Chompers are no such kind: both go without a warning. The gates lose the one inside without
// a warning, as another is left outside.
TEST_F(LevelRegion, CutKeepsTheKindsALevelMustHave) {
  // Two of these tiles lie in the region and one just outside it. A cut leaves tile 4 in its
  // cells.
  ShownLevel().ulBack[1][1] = 7, ShownLevel().ulBack[2][2] = 7, ShownLevel().ulBack[3][3] = 7;
  FrontTypes({48});
  Front(0, 5, 5, 0, 0);  // the only front, inside
  ShownLevel().ulNrSpikes = 2;        // both inside: the first stays
  ShownLevel().ulSpikeX[1] = 9, ShownLevel().ulSpikeY[1] = 0, ShownLevel().ulSpikeRight[1] = 1;
  ShownLevel().ulSpikeX[2] = 25, ShownLevel().ulSpikeY[2] = 24, ShownLevel().ulSpikeRight[2] = 0;
  Gate(22, 22);   // inside
  Gate(150, 22);  // outside: the gates keep this one
  ShownLevel().ulNrPotions = 1;  // outside
  ShownLevel().ulPotionX[1] = 140, ShownLevel().ulPotionY[1] = 100;
  Chomper(10, 10);
  Chomper(30, 40);
  testing::internal::CaptureStdout();
  // Returns the number of changes: four cells, the second spikes, the gate inside and two
  // chompers. What was kept does not count.
  EXPECT_EQ(RegionCut(ShownLevel(), {1, 1, 2, 2}), 4 + 1 + 1 + 2);  // cells, a spikes, a gate, chompers
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(CurrentPicture()[0], "4400000000");
  EXPECT_EQ(CurrentPicture()[1], "4400000000");
  EXPECT_EQ(CurrentPicture()[2], "0070000000");
  EXPECT_EQ(ShownLevel().ulNrFront, 1u);
  ASSERT_EQ(ShownLevel().ulNrSpikes, 1u);
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulSpikeX[1], ShownLevel().ulSpikeY[1], ShownLevel().ulSpikeRight[1]}), (std::vector<uint32_t>{9, 0, 1}));
  ASSERT_EQ(ShownLevel().ulNrGates, 1u);
  // The record outside moves down from slot 2 to slot 1 and takes its open time of 24 along.
  EXPECT_EQ((Pos{ShownLevel().ulGateX[1], ShownLevel().ulGateY[1]}), (Pos{150, 22}));
  EXPECT_EQ(ShownLevel().ulGateTimeOpen[1], 24u);
  EXPECT_EQ(ShownLevel().ulNrPotions, 1u);
  EXPECT_EQ(ShownLevel().ulNrChompers, 0u);
  EXPECT_EQ(Occurrences(out, "[ WARN ] Cannot remove: each level must have 1+ front.\n"), 1) << out;
  EXPECT_EQ(Occurrences(out, "[ WARN ] Cannot remove: each level must have 1+ spikes.\n"), 1) << out;
  EXPECT_EQ(Occurrences(out, "[ WARN ]"), 2) << out;
  // The clipboard holds everything the region held, the kept objects too.
  EmptyLists();
  // Tiles and objects are copied before the cut changes them, so both spikes and the front come
  // back, and tile 7 rather than 4. The potion was outside the region and is not there.
  Paste(5, 5);
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulNrFront, ShownLevel().ulNrSpikes, ShownLevel().ulNrGates, ShownLevel().ulNrPotions, ShownLevel().ulNrChompers}),
            (std::vector<uint32_t>{1, 2, 1, 0, 2}));
  EXPECT_EQ(CurrentPicture()[4], "0000700000");
  EXPECT_EQ(CurrentPicture()[5], "0000070000");
}

// The clipboard holds its own copy of tiles and objects and does not depend on the level they came
// from. The region is taken from a small drawn level and pasted into a level read from a file.
TEST_F(LevelRegion, TheClipboardSurvivesLoadingAnotherLevel) {
  TempWorkDir work;
  ASSERT_EQ(mkdir("uncomp", 0700), 0);
  ASSERT_TRUE(WriteFile("uncomp/5.lvl", SampleLevelBytes(5)));
  // Noted before StartFresh draws over the shown level; the values are compared with what
  // LevelLoad brings back.
  const uint32_t width = ShownLevel().ulWidth, height = ShownLevel().ulHeight, guards = ShownLevel().ulNrGuards;  // sample level 5
  // The region is one row of two cells and is pasted at row 2, column 2. In a smaller level it
  // would be clipped and the checks below would fail for the wrong reason.
  ASSERT_GE(width, 3u);
  ASSERT_GE(height, 2u);
  StartFresh();
  ShownLevel().ulBack[1][1] = 6, ShownLevel().ulBack[1][2] = 5;
  Chomper(17, 22);
  ASSERT_TRUE(RegionCopy(ShownLevel(), {1, 1, 1, 2}));
  // Makes the level that is about to be loaded the shown one, so that the paste and the checks
  // work on it.
  iCurLevel = 5;
  LevelLoad(5);
  ASSERT_EQ(ShownLevel().ulWidth, width);
  const uint32_t chompers = ShownLevel().ulNrChompers;
  Paste(2, 2);
  EXPECT_EQ(ShownLevel().ulBack[2][2], 6u);
  EXPECT_EQ(ShownLevel().ulBack[2][3], 5u);
  ASSERT_EQ(ShownLevel().ulNrChompers, chompers + 1);
  // One cell right and one down from (17, 22). It is appended behind the level's own chompers.
  EXPECT_EQ((Pos{ShownLevel().ulChomperX[chompers + 1], ShownLevel().ulChomperY[chompers + 1]}), (Pos{33, 46}));
  EXPECT_EQ(ShownLevel().ulNrGuards, guards);
}

// Gates in columns 1, 3, 5 and 10 of row 1; raise buttons in row 8 open
// gates 0 to 3 and 4, past the list. After a removal each button of a gate
// that stays still opens it; a button of a removed gate, and the one past
// the list, keep the number they have among the gates left at each removal.
TEST_F(LevelRegion, CutAndResizeKeepRaiseButtonsOnTheirGates) {
  const struct {
    const char* what;
    bool cut;
    CellRect rect;        // cut
    // The cells to add at the left, top, right and bottom, in this order; a negative number
    // removes cells.
    LevelResize change;   // resize
    std::vector<uint32_t> gateX, raiseGate;
  } cases[] = {
      {"cut columns 2 to 5 of row 1", true, {1, 2, 1, 5}, {}, {8, 152}, {0, 1, 1, 1, 4}},
      {"resize without column 1", false, {}, {-1, 0, 0, 0}, {24, 56, 136}, {0, 0, 1, 2, 4}},
      {"resize without column 10", false, {}, {0, 0, -1, 0}, {8, 40, 72}, {0, 1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();  // the 10 by 8 level, no objects
    // The middle of columns 1, 3, 5 and 10.
    for (uint32_t x : {8, 40, 72, 152}) Gate(x, 10);
    // The buttons stand in columns 2 to 6 of row 8. None of the cases removes these cells, so all
    // five buttons must be left at the end.
    for (uint32_t gate = 0; gate <= 4; gate++) Raise(gate, 20 + 16 * gate, 180);
    // In the cut, gates 1 and 2 go, so gate 3 becomes gate 1 and its button has to change from 3
    // to 1. Without column 1, gate 0 goes and the other three each move down by one.
    if (c.cut) {
      RegionCut(ShownLevel(), c.rect);
    } else {
      ASSERT_EQ(ResizeLevel(ShownLevel(), c.change), 0);
    }
    EXPECT_EQ(std::vector<uint32_t>(ShownLevel().ulGateX + 1, ShownLevel().ulGateX + 1 + ShownLevel().ulNrGates), c.gateX);
    ASSERT_EQ(ShownLevel().ulNrRaise, 5u);
    EXPECT_EQ(std::vector<uint32_t>(ShownLevel().ulRaiseGate + 1, ShownLevel().ulRaiseGate + 6), c.raiseGate);
  }
}

struct ResizeCase {
  const char* what;
  LevelResize change;
  // The number of objects that lie in the removed cells and are dropped.
  int removed;
  Picture level;
  std::vector<Pos> chompers;
  Pos prince;
};

// Adding or removing at the left or top shifts everything that stays; at the right or bottom
// positions keep their values. New cells get tile 4. In the last case the shift is 2 * 16 = 32 to
// the left, so the chomper at 52 comes to 20, the prince at 40 to 8, and the chomper at 4 is gone.
TEST_F(LevelRegion, ResizeAtEachEdge) {
  // A chomper in the first and one in the last cell; the prince in row 2, column 3.
  const ResizeCase cases[] = {
      {"add at the right", {0, 0, 1, 0}, 0, {"12344", "56784", "90124"}, {{4, 6}, {52, 54}}, {40, 40}},
      {"remove at the right", {0, 0, -1, 0}, 1, {"123", "567", "901"}, {{4, 6}}, {40, 40}},
      {"add at the left", {1, 0, 0, 0}, 0, {"41234", "45678", "49012"}, {{20, 6}, {68, 54}}, {56, 40}},
      {"remove at the left", {-1, 0, 0, 0}, 1, {"234", "678", "012"}, {{36, 54}}, {24, 40}},
      {"add at the bottom", {0, 0, 0, 1}, 0, {"1234", "5678", "9012", "4444"}, {{4, 6}, {52, 54}}, {40, 40}},
      {"remove at the bottom", {0, 0, 0, -1}, 1, {"1234", "5678"}, {{4, 6}}, {40, 40}},
      {"add at the top", {0, 1, 0, 0}, 0, {"4444", "1234", "5678", "9012"}, {{4, 30}, {52, 78}}, {40, 64}},
      {"remove at the top", {0, -1, 0, 0}, 1, {"5678", "9012"}, {{52, 30}}, {40, 16}},
      {"two at the left, one back at the right", {-2, 0, 1, 0}, 1, {"344", "784", "124"}, {{20, 54}}, {8, 40}},
  };
  for (const ResizeCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetLevelPicture({"1234", "5678", "9012"});
    EmptyLists();
    Chomper(4, 6);
    Chomper(52, 54);
    ShownLevel().ulPrinceX = 40, ShownLevel().ulPrinceY = 40;
    // ResizeOutcome tells the effect beforehand. It is called first, so the checks behind it can
    // show that it leaves the level as it was.
    const ResizeEffect effect = ResizeOutcome(ShownLevel(), c.change);
    EXPECT_EQ(effect.removed, c.removed);
    // Objects that only shift along with their cells are not counted as moved, even where the
    // prince's position changes.
    EXPECT_EQ(effect.moved, 0);
    EXPECT_EQ(CurrentPicture(), (Picture{"1234", "5678", "9012"}));  // the outcome changes nothing
    EXPECT_EQ(ShownLevel().ulNrChompers, 2u);
    ASSERT_EQ(ResizeLevel(ShownLevel(), c.change), 0);
    EXPECT_EQ(CurrentPicture(), c.level);
    EXPECT_EQ(Chompers(), c.chompers);
    EXPECT_EQ((Pos{ShownLevel().ulPrinceX, ShownLevel().ulPrinceY}), c.prince);
  }
}

// The limit applies to the final size, not to a single edge: from a width of 4, adding 251 gives
// 255 and is accepted, while one more at the left gives 256 and is refused. Likewise -2 at both
// sides would leave 0.
TEST_F(LevelRegion, ResizeKeepsWidthAndHeightWithinOneTo255) {
  struct Limit {
    LevelResize change;
    int result;
    uint32_t width, height;
  };
  const Limit limits[] = {
      {{0, 0, -3, 0}, 0, 1, 3},   {{-2, 0, -2, 0}, -1, 4, 3}, {{0, 0, 251, 0}, 0, 255, 3},
      {{1, 0, 251, 0}, -1, 4, 3}, {{0, -2, 0, 0}, 0, 4, 1},   {{0, -1, 0, -2}, -1, 4, 3},
      {{0, 200, 0, 52}, 0, 4, 255}, {{0, 0, 0, 253}, -1, 4, 3},
  };
  for (const Limit& limit : limits) {
    const LevelResize& c = limit.change;
    SCOPED_TRACE(testing::Message() << c.left << " " << c.top << " " << c.right << " " << c.bottom);
    // Drawn anew for each case, as a successful resize leaves another size behind.
    SetLevelPicture({"1234", "5678", "9012"});
    EXPECT_EQ(ResizeLevel(ShownLevel(), c), limit.result);
    EXPECT_EQ(ShownLevel().ulWidth, limit.width);
    EXPECT_EQ(ShownLevel().ulHeight, limit.height);
    if (limit.result != 0) {
      // A refused change must leave the tiles alone too, not only the size.
      EXPECT_EQ(CurrentPicture(), (Picture{"1234", "5678", "9012"}));
    }
  }
  SetLevelPicture({"1234", "5678", "9012"});
  // Grows both directions to the limit in one step: 4 + 251 and 200 + 3 + 52 are both 255. The old
  // first row is now row 201, its columns are unchanged, and the farthest cell (255, 255) is
  // filled with tile 4.
  ASSERT_EQ(ResizeLevel(ShownLevel(), {0, 200, 251, 52}), 0);
  EXPECT_EQ(ShownLevel().ulBack[255][255], 4u);
  EXPECT_EQ(ShownLevel().ulBack[201][1], 1u);
  EXPECT_EQ(ShownLevel().ulBack[203][4], 2u);
  EXPECT_EQ(ShownLevel().ulBack[203][5], 4u);
}

// Removes column 4, which leaves x 0 to 47. An object there is dropped if another of its kind
// remains, but the last of a kind that a level must have is moved by whole cells until it is
// inside: the gate goes from 54 to 54 - 16 = 38.
TEST_F(LevelRegion, ResizeMovesTheLastOfAKindInsteadOfRemovingIt) {
  SetLevelPicture({"0000", "0000", "0000"});  // 64 by 72 pixels
  EmptyLists();
  Gate(54, 70);        // the only gate, in column 4
  ShownLevel().ulNrSpikes = 2;      // both in column 4: the first moves, the second goes
  ShownLevel().ulSpikeX[1] = 57, ShownLevel().ulSpikeY[1] = 24;
  ShownLevel().ulSpikeX[2] = 60, ShownLevel().ulSpikeY[2] = 48;
  ShownLevel().ulNrPotions = 2;     // one stays inside: the other goes
  ShownLevel().ulPotionX[1] = 61, ShownLevel().ulPotionY[1] = 18;
  ShownLevel().ulPotionX[2] = 13, ShownLevel().ulPotionY[2] = 18;
  // An x of -2 was not inside the level before, so the resize neither drops it nor counts it.
  Chomper(0xFFFFFFFEu, 6);  // outside before the change: left alone
  ShownLevel().ulExitTriggerX = 60, ShownLevel().ulExitTriggerY = 18;  // a single in column 4 moves a cell left
  ShownLevel().ulSaveTriggerX = 7, ShownLevel().ulSaveTriggerY = 100;  // below the level: moves up into row 3
  const ResizeEffect effect = ResizeOutcome(ShownLevel(), {0, 0, -1, 0});
  // Removed are the second spikes and the first potion, moved are the gate and the first spikes.
  // The exit and save triggers change their positions as well, but single positions are not part
  // of this number.
  EXPECT_EQ(effect.removed, 2);
  EXPECT_EQ(effect.moved, 2);
  ASSERT_EQ(ResizeLevel(ShownLevel(), {0, 0, -1, 0}), 0);
  ASSERT_EQ(ShownLevel().ulNrGates, 1u);
  EXPECT_EQ((Pos{ShownLevel().ulGateX[1], ShownLevel().ulGateY[1]}), (Pos{38, 70}));
  ASSERT_EQ(ShownLevel().ulNrSpikes, 1u);
  EXPECT_EQ((Pos{ShownLevel().ulSpikeX[1], ShownLevel().ulSpikeY[1]}), (Pos{41, 24}));
  // The potion that stays was in slot 2 and closes the gap to slot 1.
  ASSERT_EQ(ShownLevel().ulNrPotions, 1u);
  EXPECT_EQ((Pos{ShownLevel().ulPotionX[1], ShownLevel().ulPotionY[1]}), (Pos{13, 18}));
  EXPECT_EQ(Chompers(), (std::vector<Pos>{{0xFFFFFFFEu, 6}}));
  EXPECT_EQ((Pos{ShownLevel().ulExitTriggerX, ShownLevel().ulExitTriggerY}), (Pos{44, 18}));
  // One cell up would be 76, still below the 72 pixels of the level, so it goes two up: 100 - 48 =
  // 52.
  EXPECT_EQ((Pos{ShownLevel().ulSaveTriggerX, ShownLevel().ulSaveTriggerY}), (Pos{7, 52}));
  // Column 3 is now the last column, so the prince is still inside and stays where it was.
  EXPECT_EQ((Pos{ShownLevel().ulPrinceX, ShownLevel().ulPrinceY}), (Pos{40, 43}));
}

}  // namespace
