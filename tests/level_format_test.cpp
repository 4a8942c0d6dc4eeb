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
      {kCountedList, {1, 1, 1, 1}, ulUnknownA},
      {kZeroWord, {}, nullptr},
      {kCountedList, {1, 1, 1}, ulFrontTypeA},
      {kCountedList, {2, 2, 1, 1, 1}, ulFrontX},
      {kPair, {2, 2}, &ulPrinceX},
      {kPair, {2, 2}, &ulExitTriggerX},
      {kPair, {2, 2}, &ulSaveTriggerX},
      {kPair, {2, 2}, &ulEntranceImageX},
      {kPair, {2, 2}, &ulExitImageX},
      {kCountedList, {2, 2, 1}, ulChomperX},
      {kCountedList, {2, 2, 1}, ulSpikeX},
      {kCountedList, {2, 2, 2}, ulGateX},
      {kCountedList, {2, 2, 2}, ulRaiseGate},
      {kCountedList, {2, 2, 1, 1, 1, 1, 1, 1, 1, 1}, ulGuardX},
      {kCountedList, {1, 2, 2}, ulPotionType},
      {kCountedList, {2, 2, 1}, ulLooseX},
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
      EXPECT_EQ(record.field[0].column, expected[r].first);
    }
  }
}

// The object kinds name the same columns as the file layout: a list kind
// moves every field its record has (a field left out would be torn from its
// entry when one is removed or cut), and a single position is a pair.
TEST(LevelFormat, EveryObjectKindHoldsTheColumnsOfItsRecord) {
  for (int kind = 1; kind <= kAllKinds; kind++) {
    SCOPED_TRACE(kObjectKindTable[kind].name);
    const ObjectKindInfo& info = kObjectKindTable[kind];
    const LevelRecord* found = nullptr;
    for (const LevelRecord& record : kLevelFormat) {
      const bool pair = record.shape == kPair && record.field[0].column == info.x;
      const bool same = info.count != nullptr ? record.count == info.count : pair;
      if (same) found = &record;
    }
    ASSERT_NE(found, nullptr);
    if (info.count == nullptr) {
      EXPECT_EQ(found->field[1].column, info.y);
      EXPECT_EQ(info.fields[0], nullptr);
      continue;
    }
    int fields = 0;
    while (fields < kMaxObjectFields && info.fields[fields] != nullptr) fields++;
    ASSERT_EQ(fields, found->fields);
    for (int f = 0; f < fields; f++) {
      EXPECT_EQ(info.fields[f], found->field[f].column) << "field " << f;
    }
    EXPECT_EQ(info.plural, std::string(found->name));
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
    ASSERT_EQ(LevelWriteFile("uncomp/4.lvl"), 0);
    EXPECT_TRUE(ReadFile("uncomp/4.lvl") == bytes);
    EXPECT_EQ(LoadWithDump(4), dump);
  }
}

}  // namespace
