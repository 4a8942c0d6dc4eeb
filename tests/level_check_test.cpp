// The level check on the tables: each kind of problem found exactly once,
// with its object or cell and position, in an otherwise clean level; the
// sample levels and the largest clean level hold none; the edge places the
// object editor's snap reaches are not called outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "level/level.h"
#include "sample.h"
#include "session/open_levels.h"

namespace {

// One row per run of the table test: spoil changes a freshly filled level, and the fields after it
// say what CheckLevel must then report. The spoil functions capture nothing and fetch ShownLevel()
// only when called, so the table can be built before there is a level to change.
struct Case {
  const char* name;
  std::function<void()> spoil;
  int kind;
  // Stays {0, 0} for a problem that belongs to no object, such as a cell, a text line or a count.
  ObjectRef object;
  int x, y;           // the expected position (placed problems)
  bool placed;
  const char* text;   // the expected sentence, or nullptr for any
};

// Sample level 0 (24 by 10 cells) with one thing spoiled.
const Case kCases[] = {
    {"guard past the right edge", [] { ShownLevel().ulGuardX[1] = 24 * 16 + 20; }, kProblemOutside, {kKindGuard, 1},
     404, 114, true, "guard 1 at 404, 114 lies outside the level (24 by 10 cells)."},
    {"prince above the top", [] { ShownLevel().ulPrinceY = Stored(-30); }, kProblemOutside, {kKindPrince, 0}, 192, -30,
     true, "the prince at 192, -30 lies outside the level (24 by 10 cells)."},
    {"spikes a cell past the left edge", [] { ShownLevel().ulSpikeX[1] = Stored(-7 - 16); }, kProblemOutside,
     {kKindSpikes, 1}, -23, 144, true, nullptr},
    {"raise button past the gates", [] { ShownLevel().ulRaiseGate[1] = 1; }, kProblemNoGate, {kKindRaise, 1}, 255, 72,
     true, "raise button 1 at 255, 72 opens gate 1; the level has 1 gate."},
    {"spikes on side 2", [] { ShownLevel().ulSpikeRight[1] = 2; }, kProblemValue, {kKindSpikes, 1}, 137, 144, true,
     "spikes 1 at 137, 144 has side 2; the object editor allows 0 to 1."},
    {"guard facing 2", [] { ShownLevel().ulGuardDir[2] = 2; }, kProblemValue, {kKindGuard, 2}, 320, 162, true, nullptr},
    {"potion of type 4", [] { ShownLevel().ulPotionType[1] = 4; }, kProblemValue, {kKindPotion, 1}, 60, 114, true, nullptr},
    {"loose floor on side 3", [] { ShownLevel().ulLooseRight[1] = 3; }, kProblemValue, {kKindLoose, 1}, 76, 145, true,
     nullptr},
    {"gate time between steps", [] { ShownLevel().ulGateTimeOpen[1] = 25; }, kProblemValue, {kKindGate, 1}, 150, 70, true,
     "gate 1 at 150, 70 has time open 25; the object editor allows 0 to 3060 in steps of 12."},
    {"gate time past the range", [] { ShownLevel().ulGateTimeOpen[1] = 256 * 12; }, kProblemValue, {kKindGate, 1}, 150,
     70, true, nullptr},
    {"decoration of an unknown kind code", [] { ShownLevel().ulFrontTypeNr[2] = 0x40; }, kProblemUnknownTile,
     {kKindFront, 2}, 68, 69, true, nullptr},
    {"decoration past the type table", [] { ShownLevel().ulFrontType[3] = 9; }, kProblemUnknownTile, {kKindFront, 3},
     103, 61, true, nullptr},
    {"unknown back code", [] { ShownLevel().ulBack[3][4] = 0x38; }, kProblemUnknownTile, {0, 0}, 48, 48, true,
     "the cell in row 3, column 4 holds back code 0x38, which the tile tables do not know."},
    {"text line too long", [] { snprintf(ShownLevel().arTextLine[2], kTextLineSize, "%s", "Abcdefghijklmnopqrstuvw"); },
     kProblemText, {0, 0}, 0, 0, false, "text line 2 has 23 characters; the text editor takes 22."},
    {"refused character", [] { ShownLevel().arTextLine[3][1] = '#'; }, kProblemText, {0, 0}, 0, 0, false,
     "text line 3 holds '#', which the text editor refuses."},
    {"no potion left", [] { ShownLevel().ulNrPotions = 0; }, kProblemCount, {0, 0}, 0, 0, false,
     "the level has no potions; the delete command keeps at least one."},
    {"more chompers than a list holds",
     [] {
       // Slots count from 1, so this fills 1 to 1001 and stops at the last one a list holds. Each
       // chomper gets a place inside the level, so that the count stays the only problem.
       for (uint32_t i = 1; i < kListSlots; i++) {
         ShownLevel().ulChomperX[i] = 96;
         ShownLevel().ulChomperY[i] = 94;
       }
       // One more than the slots filled above: 1002 against the 1001 allowed.
       ShownLevel().ulNrChompers = kListSlots;
     },
     kProblemCount, {0, 0}, 0, 0, false, "the level holds 1002 chompers; a list holds at most 1001."},
};

TEST(LevelCheck, FindsEachProblemOnceWithItsPlace) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The cases share one level, so each must start from a new fill or it would still carry the
    // damage of the case before.
    FillSampleLevel(0);
    // A clean start proves that the problem found afterwards comes from spoil alone.
    ASSERT_TRUE(CheckLevel(ShownLevel()).empty()) << CheckLevel(ShownLevel())[0].text;
    c.spoil();
    const std::vector<LevelProblem> problems = CheckLevel(ShownLevel());
    // Stops before problems[0] is read from an empty list. The message is built only on failure,
    // when the size is 0 or at least 2, so problems[1] exists whenever it is used.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems[1].text);
    const LevelProblem& found = problems[0];
    EXPECT_EQ(found.kind, c.kind);
    EXPECT_EQ(found.object.kind, c.object.kind);
    EXPECT_EQ(found.object.index, c.object.index);
    EXPECT_EQ(found.placed, c.placed);
    // Rows without a place hold 0, 0 merely as filler, which is not compared.
    if (c.placed) {
      EXPECT_EQ(found.x, c.x);
      EXPECT_EQ(found.y, c.y);
    }
    if (c.text != nullptr) {
      EXPECT_EQ(std::string(found.text), c.text);
    }
  }
}

TEST(LevelCheck, CellProblemNamesItsCell) {
  FillSampleLevel(0);
  // Rows and columns count from 1, so in this 24 by 10 level [10][24] is the last cell, at the far
  // corner.
  ShownLevel().ulBack[10][24] = 0x99;
  const std::vector<LevelProblem> problems = CheckLevel(ShownLevel());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].row, 10);
  EXPECT_EQ(problems[0].column, 24);
  // The position is the cell's upper left pixel: column 24 has 23 cells of 16 pixels before it,
  // giving 368, and row 10 has 9 of 24 above it, giving 216.
  EXPECT_EQ(problems[0].x, 23 * 16);
  EXPECT_EQ(problems[0].y, 9 * 24);
}

TEST(LevelCheck, SampleLevelsAndTheLargestCleanLevelHaveNone) {
  for (int level = 0; level < kSampleLevels; level++) {
    FillSampleLevel(level);
    const std::vector<LevelProblem> problems = CheckLevel(ShownLevel());
    EXPECT_TRUE(problems.empty()) << "level " << level << ": " << problems[0].text;
  }
  FillLargestCleanLevel();
  // Makes sure the raise button list really is full, so that the check below runs up to the list's
  // limit.
  ASSERT_EQ(ShownLevel().ulNrRaise, kListCapacity);
  const std::vector<LevelProblem> problems = CheckLevel(ShownLevel());
  EXPECT_TRUE(problems.empty()) << problems[0].text;
}

// Every kind snapped from every pixel of a small level lies inside; one pixel
// beyond the outermost snapped places on each side lies outside.
TEST(LevelCheck, EdgePlacesOfTheEditorsSnapAreInside) {
  FillSampleLevel(0);
  ShownLevel().ulWidth = 3;
  ShownLevel().ulHeight = 2;
  // A kind to snap, with an optional list column whose slot 1 is set to value first; nullptr
  // leaves the sample's own values.
  struct Variant {
    int kind;
    uint32_t* first;
    uint32_t value;
  };
  std::vector<Variant> variants;
  for (int kind = 1; kind <= kAllKinds; kind++) variants.push_back({kind, nullptr, 0});
  // Where a snap ends can depend on the object's value as well as its kind, so potion types, loose
  // floor sides and decoration types are each tried too.
  for (uint32_t type = 0; type <= kMaxPotionType; type++) variants.push_back({kKindPotion, ShownLevel().ulPotionType, type});
  for (uint32_t side = 0; side <= kMaxSide; side++) variants.push_back({kKindLoose, ShownLevel().ulLooseRight, side});
  for (uint32_t type = 0; type < 7; type++) variants.push_back({kKindFront, ShownLevel().ulFrontType, type});
  for (const Variant& v : variants) {
    SCOPED_TRACE(testing::Message() << "kind " << v.kind << " first " << v.value);
    // Kinds kept in a list use their first slot, 1; the others have no list and take index 0.
    const ObjectRef object = {v.kind, !IsListKind(v.kind) ? 0u : 1u};
    if (v.first != nullptr) v.first[1] = v.value;
    // Starts the bounds far beyond any place in this small level, so the first snapped pixel
    // replaces all four.
    int lowX = 1 << 20, highX = -(1 << 20), lowY = 1 << 20, highY = -(1 << 20);
    for (int y = 0; y < 2 * kCellHeight; y++) {
      for (int x = 0; x < 3 * kCellWidth; x++) {
        int sx = 0, sy = 0;
        SnapObject(ShownLevel(), object, x, y, &sx, &sy);
        // The place is passed in and not stored, so the sample's other objects, which may lie
        // outside the shrunken level, do not matter.
        EXPECT_TRUE(PlaceInside(ShownLevel(), object, sx, sy)) << sx << ", " << sy;
        lowX = std::min(lowX, sx), highX = std::max(highX, sx);
        lowY = std::min(lowY, sy), highY = std::max(highY, sy);
      }
    }
    EXPECT_LE(highX - lowX, 3 * kCellWidth);
    // Only one coordinate at a time goes a pixel too far while the other keeps an outermost
    // snapped value, so a failure shows which side's limit is too loose.
    EXPECT_FALSE(PlaceInside(ShownLevel(), object, lowX - 1, lowY));
    EXPECT_FALSE(PlaceInside(ShownLevel(), object, highX + 1, lowY));
    EXPECT_FALSE(PlaceInside(ShownLevel(), object, lowX, lowY - 1));
    EXPECT_FALSE(PlaceInside(ShownLevel(), object, lowX, highY + 1));
  }
}

}  // namespace
