// The one description of the level file: its records and field widths match
// the file layout, the object kinds name the columns of their records, and
// every sample level goes through reading, the debug dump and writing
// unchanged.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "sample.h"
#include "session/open_levels.h"
#include "support/testenv.h"

namespace {

// The layout of a level file, record by record in file order: the shape and
// the width in bytes of each field of an entry (lists and pairs), with the
// table the first field fills.
struct ExpectedRecord {
  RecordShape shape;
  std::vector<int> widths;
  const uint32_t* first;
};

TEST(LevelFormat, RecordsAndWidthsFollowTheFileLayout) {
  const ExpectedRecord expected[] = {
      {kBackGrid, {}, nullptr},
      {kCountedList, {1, 1, 1, 1}, ShownLevel().ulUnknownA},
      {kZeroWord, {}, nullptr},
      {kCountedList, {1, 1, 1}, ShownLevel().ulFrontTypeA},
      {kCountedList, {2, 2, 1, 1, 1}, ShownLevel().ulFrontX},
      {kPair, {2, 2}, &ShownLevel().ulPrinceX},
      {kPair, {2, 2}, &ShownLevel().ulExitTriggerX},
      {kPair, {2, 2}, &ShownLevel().ulSaveTriggerX},
      {kPair, {2, 2}, &ShownLevel().ulEntranceImageX},
      {kPair, {2, 2}, &ShownLevel().ulExitImageX},
      {kCountedList, {2, 2, 1}, ShownLevel().ulChomperX},
      {kCountedList, {2, 2, 1}, ShownLevel().ulSpikeX},
      {kCountedList, {2, 2, 2}, ShownLevel().ulGateX},
      {kCountedList, {2, 2, 2}, ShownLevel().ulRaiseGate},
      {kCountedList, {2, 2, 1, 1, 1, 1, 1, 1, 1, 1}, ShownLevel().ulGuardX},
      {kCountedList, {1, 2, 2}, ShownLevel().ulPotionType},
      {kCountedList, {2, 2, 1}, ShownLevel().ulLooseX},
      {kZeroWord, {}, nullptr},
      {kTextBlock, {}, nullptr},
  };
  ASSERT_EQ(std::size(expected), static_cast<size_t>(kLevelRecords));
  for (int r = 0; r < kLevelRecords; r++) {
    SCOPED_TRACE(r);
    const LevelRecord& record = kLevelFormat[r];
    EXPECT_EQ(record.shape, expected[r].shape);
    ASSERT_EQ(record.fields, static_cast<int>(expected[r].widths.size()));
    for (int f = 0; f < record.fields; f++) {
      EXPECT_EQ(record.field[f].width, expected[r].widths[f]) << "field " << f;
    }
    if (expected[r].first != nullptr) {
      EXPECT_EQ(record.field[0].column.In(ShownLevel()), expected[r].first);
    }
  }
}

// Each object kind is its record of the file layout: a list kind moves
// every field its record has (a field left out would be torn from its entry
// when one is removed or cut), and a single position is a pair. Its columns
// in a level are that level's.
TEST(LevelFormat, EveryObjectKindHoldsTheColumnsOfItsRecord) {
  Level& level = ShownLevel();
  struct Expected {
    int kind;
    const uint32_t* x;
    const uint32_t* y;
    const uint32_t* count;
  };
  const Expected expected[] = {
      {kKindFront, level.ulFrontX, level.ulFrontY, &level.ulNrFront},
      {kKindChomper, level.ulChomperX, level.ulChomperY, &level.ulNrChompers},
      {kKindSpikes, level.ulSpikeX, level.ulSpikeY, &level.ulNrSpikes},
      {kKindGate, level.ulGateX, level.ulGateY, &level.ulNrGates},
      {kKindRaise, level.ulRaiseX, level.ulRaiseY, &level.ulNrRaise},
      {kKindGuard, level.ulGuardX, level.ulGuardY, &level.ulNrGuards},
      {kKindPotion, level.ulPotionX, level.ulPotionY, &level.ulNrPotions},
      {kKindLoose, level.ulLooseX, level.ulLooseY, &level.ulNrLoose},
      {kKindPrince, &level.ulPrinceX, &level.ulPrinceY, nullptr},
      {kKindExitTrigger, &level.ulExitTriggerX, &level.ulExitTriggerY, nullptr},
      {kKindSaveTrigger, &level.ulSaveTriggerX, &level.ulSaveTriggerY, nullptr},
      {kKindEntranceImage, &level.ulEntranceImageX, &level.ulEntranceImageY, nullptr},
      {kKindExitImage, &level.ulExitImageX, &level.ulExitImageY, nullptr},
  };
  ASSERT_EQ(std::size(expected), static_cast<size_t>(kAllKinds));
  for (const Expected& e : expected) {
    SCOPED_TRACE(kObjectKindTable[e.kind].name);
    const LevelRecord& record = kLevelFormat[kObjectKindTable[e.kind].record];
    const ObjectList list = ListOf(level, e.kind);
    EXPECT_EQ(list.x, e.x);
    EXPECT_EQ(list.y, e.y);
    EXPECT_EQ(list.count, e.count);
    EXPECT_EQ(record.shape, e.count != nullptr ? kCountedList : kPair);
    if (e.count == nullptr) {
      EXPECT_EQ(list.fields[0], nullptr);
      continue;
    }
    for (int f = 0; f < kMaxObjectFields; f++) {
      EXPECT_EQ(list.fields[f], f < record.fields ? record.field[f].column.In(level) : nullptr)
          << "field " << f;
    }
    EXPECT_EQ(kObjectKindTable[e.kind].plural, std::string(record.name));
  }
}

std::string LoadWithDump(int level) {
  iDebug = 1;
  testing::internal::CaptureStdout();
  LevelLoad(level);
  iDebug = 0;
  return testing::internal::GetCapturedStdout();
}

// Read with the dump, write, read again: the bytes and the dump stay the same.
TEST(LevelFormat, EverySampleLevelRoundTripsThroughReadDumpAndWrite) {
  TempWorkDir dir;
  ASSERT_EQ(mkdir("uncomp", 0700), 0);
  for (int level = 0; level < kSampleLevels; level++) {
    SCOPED_TRACE(level);
    const std::string bytes = SampleLevelBytes(level);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(WriteFile("uncomp/4.lvl", bytes));
    const std::string dump = LoadWithDump(4);
    EXPECT_NE(dump.find("# Back"), std::string::npos);
    ASSERT_EQ(LevelWriteFile(ShownLevel(), "uncomp/4.lvl"), 0);
    EXPECT_TRUE(ReadFile("uncomp/4.lvl") == bytes);
    EXPECT_EQ(LoadWithDump(4), dump);
  }
}

}  // namespace
