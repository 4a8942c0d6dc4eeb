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
#include "support/sounds.h"
#include "support/testenv.h"

namespace {

class LevelLists : public testing::Test {
 protected:
  void SetUp() override {
    iDebug = 0;
    iNoAudio = 1;
    iChanged = 0;
    FillSampleLevel(3);
    // No objects at all, so that each test places exactly what it needs.
    ulNrFront = ulNrChompers = ulNrSpikes = ulNrGates = ulNrRaise = ulNrGuards = 0;
    ulNrPotions = ulNrLoose = 0;
    DropDeleteMark();
  }
  void TearDown() override {
    iChanged = 0;
    iDebug = 0;
  }
  // The main loop's search: every kind, nearest first, from the pointer.
  void Search(int x, int y) {
    MarkNearest(x, y, iXPos, iYPos);
  }
};

void Gate(uint32_t x, uint32_t y, uint32_t timeOpen = 12) {
  uint32_t i = ++ulNrGates;
  ulGateX[i] = x;
  ulGateY[i] = y;
  ulGateTimeOpen[i] = timeOpen;
}

void Chomper(uint32_t x, uint32_t y) {
  uint32_t i = ++ulNrChompers;
  ulChomperX[i] = x;
  ulChomperY[i] = y;
  ulChomperA[i] = 1;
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
  ClearLevel();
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
  EXPECT_EQ(ulNrChompers, 1u);
  ResetSounds();
  iNoAudio = 1;
}

TEST_F(LevelLists, ClearLevelKeepsTheFirstOfTheKindsALevelNeeds) {
  FillSampleLevel(5);
  ulNrGuards = 5;
  ulNrGates = 3;
  ulNrPotions = 2;
  const uint32_t gate[] = {ulGateX[1], ulGateY[1], ulGateTimeOpen[1]};
  const uint32_t potion[] = {ulPotionType[1], ulPotionX[1], ulPotionY[1]};
  const uint32_t front[] = {ulFrontX[1], ulFrontY[1], ulFrontType[1]};
  const uint32_t spikes[] = {ulSpikeX[1], ulSpikeY[1], ulSpikeRight[1]};
  const uint32_t types = ulFrontTypes, unknown = ulNrUnknown, prince = ulPrinceX, width = ulWidth;
  const std::string line1 = arTextLine[1];
  ClearLevel();
  std::vector<uint32_t> counts = {ulNrFront, ulNrChompers, ulNrSpikes, ulNrGates,
                                  ulNrRaise, ulNrGuards,   ulNrPotions, ulNrLoose};
  EXPECT_EQ(counts, (std::vector<uint32_t>{1, 0, 1, 1, 0, 0, 1, 0}));
  EXPECT_EQ((std::vector<uint32_t>{ulGateX[1], ulGateY[1], ulGateTimeOpen[1]}),
            (std::vector<uint32_t>(gate, gate + 3)));
  EXPECT_EQ((std::vector<uint32_t>{ulPotionType[1], ulPotionX[1], ulPotionY[1]}),
            (std::vector<uint32_t>(potion, potion + 3)));
  EXPECT_EQ((std::vector<uint32_t>{ulFrontX[1], ulFrontY[1], ulFrontType[1]}),
            (std::vector<uint32_t>(front, front + 3)));
  EXPECT_EQ((std::vector<uint32_t>{ulSpikeX[1], ulSpikeY[1], ulSpikeRight[1]}),
            (std::vector<uint32_t>(spikes, spikes + 3)));
  for (uint32_t row = 1; row <= ulHeight; row++) {
    for (uint32_t column = 1; column <= ulWidth; column++) ASSERT_EQ(ulBack[row][column], 4u);
  }
  EXPECT_EQ(ulFrontTypes, types);
  EXPECT_EQ(ulNrUnknown, unknown);
  EXPECT_EQ(ulPrinceX, prince);
  EXPECT_EQ(ulWidth, width);
  EXPECT_EQ(arTextLine[1], line1);
}

// A level read after one that had every kind, and that has none of a kind a
// level keeps: clearing brings back an entry of zeros, not the earlier one.
TEST_F(LevelLists, ClearingALevelWithoutAKeptKindGivesAnEntryOfZeros) {
  struct Case {
    const char* what;
    uint32_t* count;
    std::vector<uint32_t*> fields;
  } cases[] = {
      {"front", &ulNrFront, {ulFrontX, ulFrontY, ulFrontType, ulFrontA, ulFrontB}},
      {"spikes", &ulNrSpikes, {ulSpikeX, ulSpikeY, ulSpikeRight}},
      {"gate", &ulNrGates, {ulGateX, ulGateY, ulGateTimeOpen}},
      {"potion", &ulNrPotions, {ulPotionType, ulPotionX, ulPotionY}},
  };
  TempWorkDir work;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillSampleLevel(2);
    *c.count = 0;
    ASSERT_EQ(LevelWriteFile("without.lvl"), 0);
    FillSampleLevel(5);
    ASSERT_GT(*c.count, 0u);
    ASSERT_EQ(LevelReadFile("without.lvl"), 0);
    ASSERT_EQ(*c.count, 0u);
    bool left = false;  // the earlier level's entry is still in the tables
    for (uint32_t* field : c.fields) left = left || field[1] != 0;
    ASSERT_TRUE(left);
    ClearLevel();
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

  ulNrChompers = 0;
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
      {1, &ulNrFront, {ulFrontX, ulFrontY, ulFrontType, ulFrontA, ulFrontB}},
      {2, &ulNrChompers, {ulChomperX, ulChomperY, ulChomperA}},
      {3, &ulNrSpikes, {ulSpikeX, ulSpikeY, ulSpikeRight}},
      {4, &ulNrGates, {ulGateX, ulGateY, ulGateTimeOpen}},
      {5, &ulNrRaise, {ulRaiseX, ulRaiseY, ulRaiseGate}},
      {6, &ulNrGuards,
       {ulGuardX, ulGuardY, ulGuardDir, ulGuardHP, ulGuardA, ulGuardB, ulGuardC, ulGuardD, ulGuardE, ulGuardF}},
      {7, &ulNrPotions, {ulPotionX, ulPotionY, ulPotionType}},
      {8, &ulNrLoose, {ulLooseX, ulLooseY, ulLooseRight}},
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
    uint32_t i = ++ulNrSpikes;
    ulSpikeX[i] = spike[0];
    ulSpikeY[i] = spike[1];
    ulSpikeRight[i] = spike[2];
  }
  deleteMark.what = 3;
  deleteMark.x = 41;
  deleteMark.y = 72;
  Del();
  EXPECT_EQ(ulNrSpikes, 4u);
  EXPECT_EQ(ulSpikeX[2], 3u);
  EXPECT_EQ(ulSpikeX[4], 41u);
  EXPECT_EQ(ulSpikeRight[4], 7u);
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
    ulNrGates = 0;
    Gate(10, 10);
    Gate(20, 20);
    Gate(30, 30);
    ulNrRaise = 4;
    for (uint32_t i = 1; i <= 4; i++) ulRaiseGate[i] = i - 1;
    deleteMark.what = 4;
    deleteMark.x = deleteMark.y = static_cast<int>(c.x);
    Del();
    ASSERT_EQ(ulNrGates, 2u);
    EXPECT_EQ(std::vector<uint32_t>(ulRaiseGate + 1, ulRaiseGate + 5), c.gates);
  }
}

TEST_F(LevelLists, DelWithNothingAtTheMarkChangesNothing) {
  Gate(10, 10);
  deleteMark.what = 4;
  deleteMark.x = 11;
  deleteMark.y = 10;
  Del();
  EXPECT_EQ(ulNrGates, 1u);
}

TEST_F(LevelLists, AddFrontFindsOrAddsItsKind) {
  ulFrontTypes = 2;
  ulFrontTypeNr[1] = 48;
  ulFrontTypeNr[2] = 51;
  iFront0401 = 3;
  iFront0402 = 1;
  iFront0501 = 2;
  iFront0502 = 0;
  iDebug = 1;
  testing::internal::CaptureStdout();
  EXPECT_EQ(AddFront(137, 72, 51, iFront0401, iFront0402), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ INFO ] Will add front type 0x33 to x:137, y:72.\n[ INFO ] Front type 0x33 found as 1.\n");
  EXPECT_EQ(ulFrontTypes, 2u);
  EXPECT_EQ(ulNrFront, 1u);
  EXPECT_EQ((std::vector<uint32_t>{ulFrontX[1], ulFrontY[1], ulFrontType[1], ulFrontA[1], ulFrontB[1]}),
            (std::vector<uint32_t>{137, 72, 1, 3, 1}));

  testing::internal::CaptureStdout();
  EXPECT_EQ(AddFront(169, 96, 52, iFront0501, iFront0502), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ INFO ] Will add front type 0x34 to x:169, y:96.\n[  OK  ] Added front type 0x34 as 2.\n");
  iDebug = 0;
  EXPECT_EQ(ulFrontTypes, 3u);
  EXPECT_EQ((std::vector<uint32_t>{ulFrontTypeA[3], ulFrontTypeB[3], ulFrontTypeNr[3]}),
            (std::vector<uint32_t>{1, 0, 52}));
  EXPECT_EQ((std::vector<uint32_t>{ulFrontType[2], ulFrontA[2], ulFrontB[2]}), (std::vector<uint32_t>{2, 2, 0}));

  // The last entry of a kind listed twice is the one used.
  ulFrontTypeNr[3] = 48;
  EXPECT_EQ(AddFront(0, 0, 48, 0, 0), 0);
  EXPECT_EQ(ulFrontType[3], 2u);
  // The caller counts the change, not AddFront.
  EXPECT_EQ(iChanged, 0);

  // An empty type table gets its first kind.
  ulFrontTypes = 0;
  EXPECT_EQ(AddFront(5, 5, 54, 0, 0), 0);
  EXPECT_EQ(ulFrontTypes, 1u);
  EXPECT_EQ(ulFrontType[4], 0u);
}

TEST_F(LevelLists, FullListsRefuseAdditions) {
  FillLevelToCapacity();
  const uint32_t last = ulFrontX[1001];
  testing::internal::CaptureStdout();
  EXPECT_EQ(AddFront(1, 2, 48, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[ WARN ] Cannot add: the level holds 1001 fronts already!\n");
  EXPECT_EQ(ulNrFront, 1001u);
  EXPECT_EQ(ulFrontX[1001], last);

  // Room for a front but not for a new kind: refused; a known kind still fits.
  ulNrFront = 10;
  for (uint32_t i = 1; i <= ulFrontTypes; i++) ulFrontTypeNr[i] = 100 + i;
  ulFrontTypeNr[7] = 50;
  testing::internal::CaptureStdout();
  EXPECT_EQ(AddFront(1, 2, 48, 0, 0), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ WARN ] Cannot add: the level holds 101 front types already!\n");
  EXPECT_EQ(ulNrFront, 10u);
  EXPECT_EQ(ulFrontTypes, 101u);
  EXPECT_EQ(AddFront(1, 2, 50, 0, 0), 0);
  EXPECT_EQ(ulNrFront, 11u);
  EXPECT_EQ(ulFrontType[11], 6u);
}

}  // namespace
