// The undo history of the level tables: random edits through the editor's own
// edit functions undone and redone exactly, the saved step, brackets that are
// nested or unmatched, and the bounds on the largest level.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "editors/editors.h"
#include "level/level.h"
#include "sample.h"
#include "session/delete_mark.h"
#include "session/history.h"
#include "session/open_levels.h"
#include "support/events.h"
#include "support/screenenv.h"
#include "support/testenv.h"

namespace {

// Levels are filled with millions of values; this generator is a cheap one.
using Random = std::minstd_rand;

// ---- The used part of every table, as the test reads it -----------------------

using Tables = std::vector<std::pair<std::string, std::vector<uint32_t>>>;

std::vector<uint32_t> Entries(uint32_t count, std::initializer_list<const uint32_t*> fields) {
  std::vector<uint32_t> values{count};
  for (const uint32_t* field : fields) values.insert(values.end(), field + 1, field + 1 + count);
  return values;
}

Tables Snapshot() {
  std::vector<uint32_t> grid{ShownLevel().ulWidth, ShownLevel().ulHeight};
  for (uint32_t r = 1; r <= ShownLevel().ulHeight; r++)
    grid.insert(grid.end(), ShownLevel().ulBack[r] + 1, ShownLevel().ulBack[r] + 1 + ShownLevel().ulWidth);
  std::vector<uint32_t> raw{ShownLevel().ulNrText};
  raw.insert(raw.end(), ShownLevel().sText, ShownLevel().sText + ShownLevel().ulNrText);
  std::vector<uint32_t> rows{static_cast<uint32_t>(ShownLevel().iNrLines)};
  for (const char* row : ShownLevel().arTextLine) rows.insert(rows.end(), row, row + kTextLineSize);
  return {
      {"back grid", grid},
      {"unknown records", Entries(ShownLevel().ulNrUnknown, {ShownLevel().ulUnknownA, ShownLevel().ulUnknownB, ShownLevel().ulUnknownC, ShownLevel().ulUnknownD})},
      {"front types", Entries(ShownLevel().ulFrontTypes, {ShownLevel().ulFrontTypeA, ShownLevel().ulFrontTypeB, ShownLevel().ulFrontTypeNr})},
      {"fronts", Entries(ShownLevel().ulNrFront, {ShownLevel().ulFrontX, ShownLevel().ulFrontY, ShownLevel().ulFrontType, ShownLevel().ulFrontA, ShownLevel().ulFrontB})},
      {"single positions",
       {ShownLevel().ulPrinceX, ShownLevel().ulPrinceY, ShownLevel().ulExitTriggerX, ShownLevel().ulExitTriggerY, ShownLevel().ulSaveTriggerX, ShownLevel().ulSaveTriggerY,
        ShownLevel().ulEntranceImageX, ShownLevel().ulEntranceImageY, ShownLevel().ulExitImageX, ShownLevel().ulExitImageY}},
      {"chompers", Entries(ShownLevel().ulNrChompers, {ShownLevel().ulChomperX, ShownLevel().ulChomperY, ShownLevel().ulChomperA})},
      {"spikes", Entries(ShownLevel().ulNrSpikes, {ShownLevel().ulSpikeX, ShownLevel().ulSpikeY, ShownLevel().ulSpikeRight})},
      {"gates", Entries(ShownLevel().ulNrGates, {ShownLevel().ulGateX, ShownLevel().ulGateY, ShownLevel().ulGateTimeOpen})},
      {"raise buttons", Entries(ShownLevel().ulNrRaise, {ShownLevel().ulRaiseGate, ShownLevel().ulRaiseX, ShownLevel().ulRaiseY})},
      {"guards", Entries(ShownLevel().ulNrGuards, {ShownLevel().ulGuardX, ShownLevel().ulGuardY, ShownLevel().ulGuardDir, ShownLevel().ulGuardHP, ShownLevel().ulGuardA, ShownLevel().ulGuardB,
                                      ShownLevel().ulGuardC, ShownLevel().ulGuardD, ShownLevel().ulGuardE, ShownLevel().ulGuardF})},
      {"potions", Entries(ShownLevel().ulNrPotions, {ShownLevel().ulPotionType, ShownLevel().ulPotionX, ShownLevel().ulPotionY})},
      {"loose floors", Entries(ShownLevel().ulNrLoose, {ShownLevel().ulLooseX, ShownLevel().ulLooseY, ShownLevel().ulLooseRight})},
      {"raw text", raw},
      {"text rows", rows},
  };
}

// The name of the first table that differs, or "" when all are equal.
std::string Difference(const Tables& got, const Tables& want) {
  for (size_t i = 0; i < want.size(); i++) {
    if (got[i] != want[i]) return want[i].first;
  }
  return "";
}

uint32_t Pick(Random& random, uint32_t n) { return random() % n; }

// Every field array of every list, with the largest value the level file
// gives it (words for positions and counters, bytes for the rest).
struct Field {
  Column values;
  uint32_t limit;
};
constexpr uint32_t kWord = 65536, kByte = 256;
const Field kFields[] = {
    {ColumnOf(&Level::ulFrontX), kWord},  {ColumnOf(&Level::ulFrontY), kWord},       {ColumnOf(&Level::ulFrontType), 7},     {ColumnOf(&Level::ulFrontA), kByte},
    {ColumnOf(&Level::ulFrontB), kByte},  {ColumnOf(&Level::ulChomperX), kWord},     {ColumnOf(&Level::ulChomperY), kWord},  {ColumnOf(&Level::ulChomperA), kByte},
    {ColumnOf(&Level::ulSpikeX), kWord},  {ColumnOf(&Level::ulSpikeY), kWord},       {ColumnOf(&Level::ulSpikeRight), 2},    {ColumnOf(&Level::ulGateX), kWord},
    {ColumnOf(&Level::ulGateY), kWord},   {ColumnOf(&Level::ulGateTimeOpen), kWord}, {ColumnOf(&Level::ulRaiseGate), kWord}, {ColumnOf(&Level::ulRaiseX), kWord},
    {ColumnOf(&Level::ulRaiseY), kWord},  {ColumnOf(&Level::ulGuardX), kWord},       {ColumnOf(&Level::ulGuardY), kWord},    {ColumnOf(&Level::ulGuardDir), 2},
    {ColumnOf(&Level::ulGuardHP), kByte}, {ColumnOf(&Level::ulGuardA), kByte},       {ColumnOf(&Level::ulGuardB), kByte},    {ColumnOf(&Level::ulGuardC), kByte},
    {ColumnOf(&Level::ulGuardD), kByte},  {ColumnOf(&Level::ulGuardE), kByte},       {ColumnOf(&Level::ulGuardF), kByte},    {ColumnOf(&Level::ulPotionType), 4},
    {ColumnOf(&Level::ulPotionX), kWord}, {ColumnOf(&Level::ulPotionY), kWord},      {ColumnOf(&Level::ulLooseX), kWord},    {ColumnOf(&Level::ulLooseY), kWord},
    {ColumnOf(&Level::ulLooseRight), 2},
};
uint32_t Level::* const kCounts[] = {&Level::ulNrFront, &Level::ulNrChompers, &Level::ulNrSpikes,  &Level::ulNrGates,
                             &Level::ulNrRaise, &Level::ulNrGuards,   &Level::ulNrPotions, &Level::ulNrLoose};

// Cells of a width by height grid and count entries in every list, at random.
void RandomContent(Random& random, uint32_t width, uint32_t height, uint32_t count) {
  ShownLevel().ulWidth = width;
  ShownLevel().ulHeight = height;
  for (uint32_t r = 1; r <= height; r++)
    for (uint32_t c = 1; c <= width; c++) ShownLevel().ulBack[r][c] = Pick(random, kByte);
  for (uint32_t Level::*n : kCounts) ShownLevel().*n = count;
  for (const Field& field : kFields)
    for (uint32_t i = 1; i <= count; i++) field.values.In(ShownLevel())[i] = Pick(random, field.limit);
}

// A sample level (it has every kind of object, front types, unknown records
// and text) with a random grid and random objects added to its lists.
void RandomLevel(Random& random) {
  FillSampleLevel(static_cast<int>(Pick(random, kSampleLevels)));
  RandomContent(random, 1 + Pick(random, 40), 1 + Pick(random, 30), 2 + Pick(random, 12));
}

// The largest level: 255 by 255 cells, every list full.
void LargestLevel(Random& random) {
  FillLevelToCapacity();
  RandomContent(random, 255, 255, kListSlots - 1);
}

// ---- Edits through the editor's own functions -----------------------------------

struct Edit {
  const char* name;
  std::function<void(Random&)> run;
};

int RandomX(Random& random) { return static_cast<int>(Pick(random, ShownLevel().ulWidth * 16 + 40)) - 20; }
int RandomY(Random& random) { return static_cast<int>(Pick(random, ShownLevel().ulHeight * 24 + 40)) - 20; }

// A paste writes ulBack cells as the main screen does; half of them get the
// tile they hold already.
void Paste(Random& random) {
  for (uint32_t n = 1 + Pick(random, 4); n > 0; n--) {
    uint32_t& cell = ShownLevel().ulBack[1 + Pick(random, ShownLevel().ulHeight)][1 + Pick(random, ShownLevel().ulWidth)];
    if (Pick(random, 2) == 0) cell = Pick(random, kByte);
  }
}

// The main screen's Delete: the nearest object of every kind, then delete it.
void Delete(Random& random) {
  DropDeleteMark();
  const int x = RandomX(random), y = RandomY(random);
  MarkNearest(x, y, x, y);
  Del();
}

void ObjectEditor(Random& random) {
  iCFX = RandomX(random);
  iCFY = RandomY(random);
  iOnTile = 1 + static_cast<int>(Pick(random, 19));
  ChangeFrontAction("select");
}

// A visit to the text editor: the pointer over a line, then letters typed and
// taken back (a full line or an empty one takes nothing).
void TextVisit(Random& random) {
  constexpr int kLineX = 200;
  std::vector<ScreenStep> steps = {{MotionEvent(kLineX, 51 + 42 * static_cast<int>(1 + Pick(random, 12)) + 15)}};
  for (uint32_t n = Pick(random, 4); n > 0; n--) {
    const char letter[] = {static_cast<char>('a' + Pick(random, 26)), '\0'};
    steps.push_back({Pick(random, 3) == 0 ? KeyEvent(SDLK_BACKSPACE) : TextInputEvent(letter)});
  }
  RunScreen(Text, steps);
}

const Edit kEdits[] = {
    {"clear level", [](Random&) { ClearLevel(ShownLevel()); }},
    {"add front",
     [](Random& random) {
       AddFront(ShownLevel(), RandomX(random), RandomY(random), 48 + static_cast<int>(Pick(random, 9)),
                Pick(random, kByte), Pick(random, kByte));
     }},
    {"delete", Delete},
    {"paste", Paste},
    {"object editor", ObjectEditor},
    {"edit text", TextVisit},
};

class LevelHistory : public testing::Test {
 protected:
  void SetUp() override {
    iDebug = 0;
    iNoAudio = 1;
    OpenPlainTestScreen();
    iLine = 0;
    iCurLevel = 0;
    ForgetLevelsInMemory();
  }
  void TearDown() override {
    ForgetLevelsInMemory();
    iCurLevel = 0;
  }
};

// One cell changed to a value it does not hold, as one edit.
void ChangeACell(const char* name) {
  EditBegin(ShownOpen(), name);
  ShownLevel().ulBack[1][1] = (ShownLevel().ulBack[1][1] + 1) % kByte;
  EXPECT_TRUE(EditEnd(ShownOpen()));
}

TEST_F(LevelHistory, RandomEditsAreUndoneAndRedoneExactly) {
  for (unsigned seed = 1; seed <= 8; seed++) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random random(seed);
    RandomLevel(random);
    HistoryReset(ShownOpen());
    // states[k] is the tables after step k; names[k] the name of step k + 1.
    std::vector<Tables> states{Snapshot()};
    std::vector<std::string> names;
    for (int n = 0; n < 40; n++) {
      const Edit& edit = kEdits[Pick(random, sizeof kEdits / sizeof kEdits[0])];
      EditBegin(ShownOpen(), edit.name);
      edit.run(random);
      Tables now = Snapshot();
      const bool changed = Difference(now, states.back()) != "";
      ASSERT_EQ(EditEnd(ShownOpen()), changed) << edit.name;
      if (changed) {
        states.push_back(std::move(now));
        names.push_back(edit.name);
      }
    }
    const size_t steps = names.size();
    ASSERT_GT(steps, 10u);

    for (size_t k = steps; k > 0; k--) {
      ASSERT_STREQ(UndoName(ShownOpen()), names[k - 1].c_str());
      ASSERT_TRUE(Undo(ShownOpen()));
      ASSERT_EQ(Difference(Snapshot(), states[k - 1]), "") << "undo of step " << k;
    }
    EXPECT_EQ(UndoName(ShownOpen()), nullptr);
    EXPECT_FALSE(Undo(ShownOpen()));
    EXPECT_EQ(Difference(Snapshot(), states[0]), "");

    for (size_t k = 1; k <= steps; k++) {
      ASSERT_STREQ(RedoName(ShownOpen()), names[k - 1].c_str());
      ASSERT_TRUE(Redo(ShownOpen()));
      ASSERT_EQ(Difference(Snapshot(), states[k]), "") << "redo of step " << k;
    }
    EXPECT_EQ(RedoName(ShownOpen()), nullptr);
    EXPECT_FALSE(Redo(ShownOpen()));

    // Undo part, edit: the steps that could have been redone are gone, and
    // undo goes back through the new step to the older ones.
    const size_t kept = 1 + Pick(random, static_cast<uint32_t>(steps - 1));
    while (states.size() > kept + 1) {
      ASSERT_TRUE(Undo(ShownOpen()));
      states.pop_back();
    }
    ChangeACell("paste");
    EXPECT_EQ(RedoName(ShownOpen()), nullptr);
    EXPECT_FALSE(Redo(ShownOpen()));
    ASSERT_TRUE(Undo(ShownOpen()));
    EXPECT_EQ(Difference(Snapshot(), states[kept]), "");
    ASSERT_TRUE(Undo(ShownOpen()));
    EXPECT_EQ(Difference(Snapshot(), states[kept - 1]), "");
  }
}

TEST_F(LevelHistory, UndoAfterASaveGivesTheTablesOfBeforeTheEdit) {
  TempWorkDir work;
  Random random(3);
  RandomLevel(random);
  HistoryReset(ShownOpen());
  const Tables before = Snapshot();
  EditBegin(ShownOpen(), "edit text");
  ShownLevel().arTextLine[2][0] = ShownLevel().arTextLine[2][0] == 'Q' ? 'R' : 'Q';
  ASSERT_TRUE(EditEnd(ShownOpen()));
  const Tables after = Snapshot();
  // The writer counts the text afresh into ulNrText, outside any edit.
  ASSERT_EQ(LevelWriteFile(ShownLevel(), "level.lvl"), 0);
  ShownLevel().ulNrText += 1;
  ASSERT_TRUE(Undo(ShownOpen()));
  EXPECT_EQ(Difference(Snapshot(), before), "");
  ASSERT_TRUE(Redo(ShownOpen()));
  EXPECT_EQ(Difference(Snapshot(), after), "");
}

TEST_F(LevelHistory, SavedStateFollowsTheHistory) {
  // e and o: two different edits; s: a save; u: undo; r: redo.
  const struct {
    const char* actions;
    bool saved;
  } cases[] = {
      {"", true},
      {"e", false},
      {"eu", true},
      {"es", true},
      {"esu", false},
      {"esur", true},
      {"euo", false},
      {"eus", true},
      {"eusr", false},
      {"esuo", false},   // the saved step is dropped by the new edit...
      {"esuou", false},  // ...so even the loaded state is not what the file holds
      {"eeseu", true},
      {"eesuuruo", false},
  };
  Random random(5);
  for (const auto& c : cases) {
    RandomLevel(random);
    HistoryReset(ShownOpen());
    for (const char* a = c.actions; *a != '\0'; a++) {
      switch (*a) {
        case 'e':
          ChangeACell("paste");
          break;
        case 'o':
          ChangeACell("other paste");
          break;
        case 's':
          HistoryMarkSaved(ShownOpen());
          break;
        case 'u':
          ASSERT_TRUE(Undo(ShownOpen())) << c.actions;
          break;
        case 'r':
          ASSERT_TRUE(Redo(ShownOpen())) << c.actions;
          break;
      }
    }
    EXPECT_EQ(HistoryAtSaved(ShownOpen()), c.saved) << c.actions;
  }
}

TEST_F(LevelHistory, NestedAndUnmatchedBrackets) {
  Random random(7);
  RandomLevel(random);
  HistoryReset(ShownOpen());
  EXPECT_FALSE(EditEnd(ShownOpen()));  // no edit open
  EXPECT_EQ(UndoName(ShownOpen()), nullptr);
  ChangeACell("paste");
  const Tables start = Snapshot();

  // An inner bracket joins the outer edit: one step, named by the outer one.
  EditBegin(ShownOpen(), "clear level");
  ClearLevel(ShownLevel());
  EditBegin(ShownOpen(), "paste");
  ShownLevel().ulBack[1][1] = 200;
  EXPECT_FALSE(EditEnd(ShownOpen()));
  EXPECT_FALSE(Undo(ShownOpen()));  // refused while the edit is open
  EXPECT_EQ(UndoName(ShownOpen()), nullptr);
  EXPECT_EQ(ShownLevel().ulBack[1][1], 200u);
  EXPECT_TRUE(EditEnd(ShownOpen()));
  EXPECT_STREQ(UndoName(ShownOpen()), "clear level");
  ASSERT_TRUE(Undo(ShownOpen()));
  EXPECT_EQ(Difference(Snapshot(), start), "");
  EXPECT_STREQ(UndoName(ShownOpen()), "paste");

  // A reset drops the open edit.
  EditBegin(ShownOpen(), "paste");
  ShownLevel().ulBack[1][1] = 201;
  HistoryReset(ShownOpen());
  EXPECT_FALSE(EditEnd(ShownOpen()));
  EXPECT_EQ(UndoName(ShownOpen()), nullptr);
  EXPECT_TRUE(HistoryAtSaved(ShownOpen()));
}

TEST_F(LevelHistory, OldestStepsGoBeyondTheStepLimit) {
  Random random(9);
  RandomLevel(random);
  HistoryReset(ShownOpen());
  constexpr int kExtra = 5;
  Tables oldestKept;
  for (int n = 1; n <= kHistorySteps + kExtra; n++) {
    ChangeACell("paste");
    if (n == kExtra) oldestKept = Snapshot();
  }
  int undone = 0;
  while (Undo(ShownOpen())) undone++;
  EXPECT_EQ(undone, kHistorySteps);
  EXPECT_EQ(Difference(Snapshot(), oldestKept), "");
  // The loaded state is gone from the history: the level stays changed.
  EXPECT_FALSE(HistoryAtSaved(ShownOpen()));
}

TEST_F(LevelHistory, ThreeHundredFullClearsOfTheLargestLevelStayUnderTheBound) {
  constexpr size_t kBound = size_t{64} << 20;
  Random random(11);
  LargestLevel(random);
  HistoryReset(ShownOpen());
  Tables afterHundred;
  for (int n = 1; n <= 300; n++) {
    EditBegin(ShownOpen(), n % 2 == 1 ? "clear level" : "refill");
    if (n % 2 == 1) {
      ClearLevel(ShownLevel());
    } else {
      RandomContent(random, 255, 255, kListSlots - 1);
    }
    ASSERT_TRUE(EditEnd(ShownOpen())) << n;
    ASSERT_LT(HistoryBytes(), kBound) << n;
    if (n == 100) afterHundred = Snapshot();
  }
  for (int n = 0; n < 200; n++) ASSERT_TRUE(Undo(ShownOpen())) << n;
  EXPECT_EQ(Difference(Snapshot(), afterHundred), "");
  // What a reset frees is no longer counted.
  HistoryReset(ShownOpen());
  EXPECT_LT(HistoryBytes(), size_t{1} << 20);
}

TEST_F(LevelHistory, OldestStepsGoWhenTheByteBudgetIsReached) {
  // Every step replaces the whole largest level, its raw text included, so
  // each one costs as much as a step can.
  constexpr int kSteps = 400;
  auto fill = [](int n) {
    Random random(static_cast<unsigned>(n) + 1);  // seeds 0 and 1 give the same values
    LargestLevel(random);
    ShownLevel().ulNrText = kTextSlots - 1;
    for (uint32_t i = 0; i < ShownLevel().ulNrText; i++) ShownLevel().sText[i] = static_cast<char>(Pick(random, kByte));
  };
  fill(0);
  HistoryReset(ShownOpen());
  for (int n = 1; n <= kSteps; n++) {
    EditBegin(ShownOpen(), "refill");
    fill(n);
    ASSERT_TRUE(EditEnd(ShownOpen()));
    ASSERT_LE(HistoryBytes(), kHistoryBudget) << n;
  }
  int undone = 0;
  while (Undo(ShownOpen())) undone++;
  EXPECT_GE(undone, 200);
  EXPECT_LT(undone, kSteps);
  const Tables oldest = Snapshot();
  fill(kSteps - undone);
  EXPECT_EQ(Difference(oldest, Snapshot()), "");
}

// Four levels get 100 steps each in turn, each step the whole largest level:
// more than the budget holds. The oldest steps of any level go first (the
// first levels' before the later ones'), and no level's present state goes.
TEST_F(LevelHistory, TheBudgetTakesTheOldestStepsOfAnyLevel) {
  constexpr int kLevelsUsed = 4, kSteps = 100;
  auto fill = [](int seed) {
    Random random(static_cast<unsigned>(seed) + 1);
    LargestLevel(random);
    ShownLevel().ulNrText = kTextSlots - 1;
    for (uint32_t i = 0; i < ShownLevel().ulNrText; i++) ShownLevel().sText[i] = static_cast<char>(Pick(random, kByte));
  };
  std::vector<Tables> present;
  // Each level's history starts with its own tables (no level file read).
  for (int level = 0; level < kLevelsUsed; level++) {
    iCurLevel = level;
    fill(1000 * level);
    HistoryReset(ShownOpen());
    for (int n = 1; n <= kSteps; n++) {
      EditBegin(ShownOpen(), "refill");
      fill(1000 * level + n);
      ASSERT_TRUE(EditEnd(ShownOpen()));
      ASSERT_LE(HistoryBytes(), kHistoryBudget) << level << " " << n;
    }
    present.push_back(Snapshot());
  }
  std::vector<int> kept;
  for (int level = 0; level < kLevelsUsed; level++) {
    SCOPED_TRACE(level);
    ShowLevel(level);
    EXPECT_EQ(Difference(Snapshot(), present[static_cast<size_t>(level)]), "");
    int undone = 0;
    while (Undo(ShownOpen())) undone++;
    kept.push_back(undone);
    // Undone as far as kept, the level is at the oldest state kept.
    const Tables oldest = Snapshot();
    fill(1000 * level + kSteps - undone);
    EXPECT_EQ(Difference(oldest, Snapshot()), "");
  }
  EXPECT_EQ(kept.back(), kSteps);
  EXPECT_LT(kept.front(), kSteps);
  // Once a level kept any step, every later level kept all of its own.
  for (int level = 1; level < kLevelsUsed; level++) {
    if (kept[static_cast<size_t>(level - 1)] > 0) {
      EXPECT_EQ(kept[static_cast<size_t>(level)], kSteps) << level;
    }
  }
}

}  // namespace
