// Operations on whole object lists: clearing a level, adding decorations,
// and finding and removing the object nearest to a point.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "media/media.h"
#include "sample.h"
#include "screen/screen.h"
#include "session/delete_mark.h"
#include "session/open_levels.h"
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

class LevelLists : public testing::Test {
 protected:
  void SetUp() override {
    iDebug = 0;
    iNoAudio = 1;
    ShownOpen().iChanged = 0;
    FillSampleLevel(3);
    // No objects at all, so that each test places exactly what it needs.
    ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = 0;
    ShownLevel().ulNrPotions = ShownLevel().ulNrLoose = 0;
    DropDeleteMark();
  }
  void TearDown() override {
    ShownOpen().iChanged = 0;
    iDebug = 0;
  }
  // The main loop's search: every kind, nearest first, from the pointer.
  void Search(int x, int y) {
    MarkNearest(x, y, iXPos, iYPos);
  }
};

void Gate(uint32_t x, uint32_t y, uint32_t timeOpen = 12) {
  uint32_t i = ++ShownLevel().ulNrGates;
  ShownLevel().ulGateX[i] = x;
  ShownLevel().ulGateY[i] = y;
  ShownLevel().ulGateTimeOpen[i] = timeOpen;
}

void Chomper(uint32_t x, uint32_t y) {
  uint32_t i = ++ShownLevel().ulNrChompers;
  ShownLevel().ulChomperX[i] = x;
  ShownLevel().ulChomperY[i] = y;
  ShownLevel().ulChomperA[i] = 1;
}

// The bytes each busy sound slot holds, in slot order: every test sound has
// a length of its own, so this tells which sounds played.
std::vector<Uint32> SlotsPlayed() {
  std::vector<Uint32> lengths;
  for (const sound& slot : sounds) {
    if (slot.length != 0) lengths.push_back(slot.length);
  }
  return lengths;
}

TEST_F(LevelLists, ClearingAndDeletingPlayTheirSounds) {
  TempWorkDir work;
  // Frames of 4 bytes at the device's own format.
  WriteTestWav("wav/ok_close.wav", 10);
  WriteTestWav("wav/hum_adj.wav", 20);
  iNoAudio = 0;
  ResetSounds();
  ClearLevel(ShownLevel());
  EXPECT_EQ(SlotsPlayed(), (std::vector<Uint32>{40}));
  Chomper(16, 24);
  Chomper(32, 48);
  deleteMark.what = 2;
  deleteMark.x = 32;
  deleteMark.y = 48;
  Del();
  EXPECT_EQ(SlotsPlayed(), (std::vector<Uint32>{40, 80}));
  Del();  // the chomper is gone: nothing removed, nothing heard
  EXPECT_EQ(SlotsPlayed(), (std::vector<Uint32>{40, 80}));
  EXPECT_EQ(ShownLevel().ulNrChompers, 1u);
  ResetSounds();
  iNoAudio = 1;
}

TEST_F(LevelLists, ClearLevelKeepsTheFirstOfTheKindsALevelNeeds) {
  FillSampleLevel(5);
  ShownLevel().ulNrGuards = 5;
  ShownLevel().ulNrGates = 3;
  ShownLevel().ulNrPotions = 2;
  const uint32_t gate[] = {ShownLevel().ulGateX[1], ShownLevel().ulGateY[1], ShownLevel().ulGateTimeOpen[1]};
  const uint32_t potion[] = {ShownLevel().ulPotionType[1], ShownLevel().ulPotionX[1], ShownLevel().ulPotionY[1]};
  const uint32_t front[] = {ShownLevel().ulFrontX[1], ShownLevel().ulFrontY[1], ShownLevel().ulFrontType[1]};
  const uint32_t spikes[] = {ShownLevel().ulSpikeX[1], ShownLevel().ulSpikeY[1], ShownLevel().ulSpikeRight[1]};
  const uint32_t types = ShownLevel().ulFrontTypes, unknown = ShownLevel().ulNrUnknown, prince = ShownLevel().ulPrinceX, width = ShownLevel().ulWidth;
  const std::string line1 = ShownLevel().arTextLine[1];
  ClearLevel(ShownLevel());
  std::vector<uint32_t> counts = {ShownLevel().ulNrFront, ShownLevel().ulNrChompers, ShownLevel().ulNrSpikes, ShownLevel().ulNrGates,
                                  ShownLevel().ulNrRaise, ShownLevel().ulNrGuards,   ShownLevel().ulNrPotions, ShownLevel().ulNrLoose};
  EXPECT_EQ(counts, (std::vector<uint32_t>{1, 0, 1, 1, 0, 0, 1, 0}));
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulGateX[1], ShownLevel().ulGateY[1], ShownLevel().ulGateTimeOpen[1]}),
            (std::vector<uint32_t>(gate, gate + 3)));
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulPotionType[1], ShownLevel().ulPotionX[1], ShownLevel().ulPotionY[1]}),
            (std::vector<uint32_t>(potion, potion + 3)));
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulFrontX[1], ShownLevel().ulFrontY[1], ShownLevel().ulFrontType[1]}),
            (std::vector<uint32_t>(front, front + 3)));
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulSpikeX[1], ShownLevel().ulSpikeY[1], ShownLevel().ulSpikeRight[1]}),
            (std::vector<uint32_t>(spikes, spikes + 3)));
  for (uint32_t row = 1; row <= ShownLevel().ulHeight; row++) {
    for (uint32_t column = 1; column <= ShownLevel().ulWidth; column++) ASSERT_EQ(ShownLevel().ulBack[row][column], 4u);
  }
  EXPECT_EQ(ShownLevel().ulFrontTypes, types);
  EXPECT_EQ(ShownLevel().ulNrUnknown, unknown);
  EXPECT_EQ(ShownLevel().ulPrinceX, prince);
  EXPECT_EQ(ShownLevel().ulWidth, width);
  EXPECT_EQ(ShownLevel().arTextLine[1], line1);
}

// A level read after one that had every kind, and that has none of a kind a
// level keeps: clearing brings back an entry of zeros, not the earlier one.
TEST_F(LevelLists, ClearingALevelWithoutAKeptKindGivesAnEntryOfZeros) {
  struct Case {
    const char* what;
    uint32_t* count;
    std::vector<uint32_t*> fields;
  } cases[] = {
      {"front", &ShownLevel().ulNrFront, {ShownLevel().ulFrontX, ShownLevel().ulFrontY, ShownLevel().ulFrontType, ShownLevel().ulFrontA, ShownLevel().ulFrontB}},
      {"spikes", &ShownLevel().ulNrSpikes, {ShownLevel().ulSpikeX, ShownLevel().ulSpikeY, ShownLevel().ulSpikeRight}},
      {"gate", &ShownLevel().ulNrGates, {ShownLevel().ulGateX, ShownLevel().ulGateY, ShownLevel().ulGateTimeOpen}},
      {"potion", &ShownLevel().ulNrPotions, {ShownLevel().ulPotionType, ShownLevel().ulPotionX, ShownLevel().ulPotionY}},
  };
  TempWorkDir work;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillSampleLevel(2);
    *c.count = 0;
    ASSERT_EQ(LevelWriteFile(ShownLevel(), "without.lvl"), 0);
    FillSampleLevel(5);
    ASSERT_GT(*c.count, 0u);
    ASSERT_EQ(LevelReadFile(ShownLevel(), "without.lvl"), 0);
    ASSERT_EQ(*c.count, 0u);
    bool left = false;  // the earlier level's entry is still in the tables
    for (uint32_t* field : c.fields) left = left || field[1] != 0;
    ASSERT_TRUE(left);
    ClearLevel(ShownLevel());
    EXPECT_EQ(*c.count, 1u);
    for (uint32_t* field : c.fields) EXPECT_EQ(field[1], 0u);
  }
}

TEST_F(LevelLists, NearestObjectByManhattanDistance) {
  // A chomper and a gate at the same distance: the lower kind wins. Two gates
  // at the same distance: the lower entry wins. A nearer object beats both.
  Chomper(100, 50);  // distance 10
  Gate(110, 60);     // distance 10
  Gate(90, 40);      // distance 10
  iXPos = 321;
  iYPos = 123;
  Search(100, 60);
  EXPECT_EQ(deleteMark.what, 2);
  EXPECT_EQ(deleteMark.x, 100);
  EXPECT_EQ(deleteMark.y, 50);
  EXPECT_EQ(deleteMark.pointerX, 321);
  EXPECT_EQ(deleteMark.pointerY, 123);

  ShownLevel().ulNrChompers = 0;
  Search(100, 60);
  EXPECT_EQ(deleteMark.what, 4);
  EXPECT_EQ(deleteMark.x, 110);

  Gate(103, 64);  // distance 7, last entry
  Search(100, 60);
  EXPECT_EQ(deleteMark.x, 103);

  // Nothing within the starting distance: nothing is marked.
  DropDeleteMark();
  Search(5000, 9000);
  EXPECT_EQ(deleteMark.x, -1);
}

TEST_F(LevelLists, DelRemovesTheEntryWithAllItsFields) {
  struct Kind {
    int number;
    uint32_t* count;
    std::vector<uint32_t*> fields;  // X and Y first
  };
  const Kind kinds[] = {
      {1, &ShownLevel().ulNrFront, {ShownLevel().ulFrontX, ShownLevel().ulFrontY, ShownLevel().ulFrontType, ShownLevel().ulFrontA, ShownLevel().ulFrontB}},
      {2, &ShownLevel().ulNrChompers, {ShownLevel().ulChomperX, ShownLevel().ulChomperY, ShownLevel().ulChomperA}},
      {3, &ShownLevel().ulNrSpikes, {ShownLevel().ulSpikeX, ShownLevel().ulSpikeY, ShownLevel().ulSpikeRight}},
      {4, &ShownLevel().ulNrGates, {ShownLevel().ulGateX, ShownLevel().ulGateY, ShownLevel().ulGateTimeOpen}},
      {5, &ShownLevel().ulNrRaise, {ShownLevel().ulRaiseX, ShownLevel().ulRaiseY, ShownLevel().ulRaiseGate}},
      {6, &ShownLevel().ulNrGuards,
       {ShownLevel().ulGuardX, ShownLevel().ulGuardY, ShownLevel().ulGuardDir, ShownLevel().ulGuardHP, ShownLevel().ulGuardA, ShownLevel().ulGuardB, ShownLevel().ulGuardC, ShownLevel().ulGuardD, ShownLevel().ulGuardE, ShownLevel().ulGuardF}},
      {7, &ShownLevel().ulNrPotions, {ShownLevel().ulPotionX, ShownLevel().ulPotionY, ShownLevel().ulPotionType}},
      {8, &ShownLevel().ulNrLoose, {ShownLevel().ulLooseX, ShownLevel().ulLooseY, ShownLevel().ulLooseRight}},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.number);
    // Four entries; field f of entry e holds 100 * e + f.
    *kind.count = 4;
    for (uint32_t e = 1; e <= 4; e++) {
      for (size_t f = 0; f < kind.fields.size(); f++) kind.fields[f][e] = 100 * e + static_cast<uint32_t>(f);
    }
    deleteMark.what = kind.number;
    deleteMark.x = 200;
    deleteMark.y = 201;
    Del();
    EXPECT_EQ(*kind.count, 3u);
    const uint32_t kept[] = {1, 3, 4};
    for (uint32_t e = 1; e <= 3; e++) {
      for (size_t f = 0; f < kind.fields.size(); f++) {
        EXPECT_EQ(kind.fields[f][e], 100 * kept[e - 1] + f) << "entry " << e << " field " << f;
      }
    }
    *kind.count = 0;
  }
}

TEST_F(LevelLists, DelTakesTheFirstOfTwoAtOnePlace) {
  // Entries 2 and 5 lie at (41, 72); their third field tells them apart.
  const uint32_t spikes[][3] = {{1, 1, 0}, {41, 72, 1}, {3, 3, 0}, {4, 4, 0}, {41, 72, 7}};
  for (const auto& spike : spikes) {
    uint32_t i = ++ShownLevel().ulNrSpikes;
    ShownLevel().ulSpikeX[i] = spike[0];
    ShownLevel().ulSpikeY[i] = spike[1];
    ShownLevel().ulSpikeRight[i] = spike[2];
  }
  deleteMark.what = 3;
  deleteMark.x = 41;
  deleteMark.y = 72;
  Del();
  EXPECT_EQ(ShownLevel().ulNrSpikes, 4u);
  EXPECT_EQ(ShownLevel().ulSpikeX[2], 3u);
  EXPECT_EQ(ShownLevel().ulSpikeX[4], 41u);
  EXPECT_EQ(ShownLevel().ulSpikeRight[4], 7u);
}

// Raise buttons open gates 0, 1 and 2 of three, and 3, past the list. When
// a gate is deleted, the buttons of the later gates still open those gates;
// the button of the deleted gate and the one past the list keep their
// numbers.
TEST_F(LevelLists, DeletingAGateKeepsRaiseButtonsOnTheirGates) {
  const struct {
    const char* what;
    uint32_t x;  // of the gate deleted
    std::vector<uint32_t> gates;
  } cases[] = {
      {"the first", 10, {0, 0, 1, 3}},
      {"a middle one", 20, {0, 1, 1, 3}},
      {"the last", 30, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShownLevel().ulNrGates = 0;
    Gate(10, 10);
    Gate(20, 20);
    Gate(30, 30);
    ShownLevel().ulNrRaise = 4;
    for (uint32_t i = 1; i <= 4; i++) ShownLevel().ulRaiseGate[i] = i - 1;
    deleteMark.what = 4;
    deleteMark.x = deleteMark.y = static_cast<int>(c.x);
    Del();
    ASSERT_EQ(ShownLevel().ulNrGates, 2u);
    EXPECT_EQ(std::vector<uint32_t>(ShownLevel().ulRaiseGate + 1, ShownLevel().ulRaiseGate + 5), c.gates);
  }
}

TEST_F(LevelLists, DelWithNothingAtTheMarkChangesNothing) {
  Gate(10, 10);
  deleteMark.what = 4;
  deleteMark.x = 11;
  deleteMark.y = 10;
  Del();
  EXPECT_EQ(ShownLevel().ulNrGates, 1u);
}

TEST_F(LevelLists, AddFrontFindsOrAddsItsKind) {
  ShownLevel().ulFrontTypes = 2;
  ShownLevel().ulFrontTypeNr[1] = 48;
  ShownLevel().ulFrontTypeNr[2] = 51;
  iFront0401 = 3;
  iFront0402 = 1;
  iFront0501 = 2;
  iFront0502 = 0;
  iDebug = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(AddFront(ShownLevel(), 137, 72, 51, iFront0401, iFront0402), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ INFO ] Will add front type 0x33 to x:137, y:72.\n[ INFO ] Front type 0x33 found as 1.\n");
  EXPECT_EQ(ShownLevel().ulFrontTypes, 2u);
  EXPECT_EQ(ShownLevel().ulNrFront, 1u);
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulFrontX[1], ShownLevel().ulFrontY[1], ShownLevel().ulFrontType[1], ShownLevel().ulFrontA[1], ShownLevel().ulFrontB[1]}),
            (std::vector<uint32_t>{137, 72, 1, 3, 1}));

  testing::internal::CaptureStdout();
  EXPECT_EQ(AddFront(ShownLevel(), 169, 96, 52, iFront0501, iFront0502), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ INFO ] Will add front type 0x34 to x:169, y:96.\n[  OK  ] Added front type 0x34 as 2.\n");
  iDebug = 0;
  EXPECT_EQ(ShownLevel().ulFrontTypes, 3u);
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulFrontTypeA[3], ShownLevel().ulFrontTypeB[3], ShownLevel().ulFrontTypeNr[3]}),
            (std::vector<uint32_t>{1, 0, 52}));
  EXPECT_EQ((std::vector<uint32_t>{ShownLevel().ulFrontType[2], ShownLevel().ulFrontA[2], ShownLevel().ulFrontB[2]}), (std::vector<uint32_t>{2, 2, 0}));

  // The last entry of a kind listed twice is the one used.
  ShownLevel().ulFrontTypeNr[3] = 48;
  EXPECT_EQ(AddFront(ShownLevel(), 0, 0, 48, 0, 0), 0);
  EXPECT_EQ(ShownLevel().ulFrontType[3], 2u);
  // The caller counts the change, not AddFront.
  EXPECT_EQ(ShownOpen().iChanged, 0);

  // An empty type table gets its first kind.
  ShownLevel().ulFrontTypes = 0;
  EXPECT_EQ(AddFront(ShownLevel(), 5, 5, 54, 0, 0), 0);
  EXPECT_EQ(ShownLevel().ulFrontTypes, 1u);
  EXPECT_EQ(ShownLevel().ulFrontType[4], 0u);
}

TEST_F(LevelLists, FullListsRefuseAdditions) {
  FillLevelToCapacity();
  const uint32_t last = ShownLevel().ulFrontX[1001];
  testing::internal::CaptureStdout();
  EXPECT_EQ(AddFront(ShownLevel(), 1, 2, 48, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ WARN ] Cannot add: the level holds 1001 fronts already!\n");
  EXPECT_EQ(ShownLevel().ulNrFront, 1001u);
  EXPECT_EQ(ShownLevel().ulFrontX[1001], last);

  // Room for a front but not for a new kind: refused; a known kind still fits.
  ShownLevel().ulNrFront = 10;
  for (uint32_t i = 1; i <= ShownLevel().ulFrontTypes; i++) ShownLevel().ulFrontTypeNr[i] = 100 + i;
  ShownLevel().ulFrontTypeNr[7] = 50;
  testing::internal::CaptureStdout();
  EXPECT_EQ(AddFront(ShownLevel(), 1, 2, 48, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ WARN ] Cannot add: the level holds 101 front types already!\n");
  EXPECT_EQ(ShownLevel().ulNrFront, 10u);
  EXPECT_EQ(ShownLevel().ulFrontTypes, 101u);
  EXPECT_EQ(AddFront(ShownLevel(), 1, 2, 50, 0, 0), 0);
  EXPECT_EQ(ShownLevel().ulNrFront, 11u);
  EXPECT_EQ(ShownLevel().ulFrontType[11], 6u);
}

}  // namespace
