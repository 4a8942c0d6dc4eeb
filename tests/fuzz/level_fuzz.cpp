// Fuzz target of the level file reader.
//
// For any bytes as a level file the reader must not crash or touch memory
// past a table, must refuse exactly the files whose counts do not fit, and a
// level it accepts must survive the writer: saved and read again it gives the
// same tables, and saving those gives the same file.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "fuzz_support.h"
#include "level/level.h"
#include "session/open_levels.h"

namespace {

// The layout of a level file after the back grid: every counted list with
// its capacity and record size, and the fixed fields between them.
struct Step {
  uint32_t capacity;  // 0: a fixed run of bytes, no count
  uint32_t bytes;     // record size, or the size of the fixed run
};
constexpr uint32_t kEntries = kListSlots - 1;
constexpr uint32_t kSmall = kSmallListSlots - 1;
constexpr Step kLayout[] = {
    {kSmall, 4},    // unknown records
    {0, 2},         // ignored word
    {kSmall, 3},    // front types
    {kEntries, 7},  // fronts
    {0, 20},        // prince, triggers and pictures
    {kEntries, 5},  // chompers
    {kEntries, 5},  // spikes
    {kEntries, 6},  // gates
    {kEntries, 6},  // raise buttons
    {kEntries, 12}, // guards
    {kEntries, 5},  // potions
    {kEntries, 5},  // loose floors
    {0, 2},         // ignored word
    {kTextSlots - 1, 1},  // text
};
constexpr int kCounts = 11;  // counted steps in kLayout

// What the reader must make of a file, worked out from the layout alone.
struct Expected {
  bool fits = true;
  uint32_t width = 0, height = 0;
  uint32_t counts[kCounts] = {};
  std::string text;  // the text bytes that are in the file
};

Expected Expect(const uint8_t* data, size_t size) {
  Expected expected;
  size_t at = 0;
  auto byteAt = [&](size_t i) -> uint32_t { return i < size ? data[i] : 0; };
  expected.width = byteAt(0);
  expected.height = byteAt(1);
  at = 2 + static_cast<size_t>(expected.width) * expected.height;
  int counted = 0;
  for (const Step& step : kLayout) {
    if (step.capacity == 0) {
      at += step.bytes;
      continue;
    }
    uint32_t count = byteAt(at) | byteAt(at + 1) << 8;
    at += 2;
    if (count > step.capacity) {
      expected.fits = false;
      return expected;
    }
    expected.counts[counted++] = count;
    at += static_cast<size_t>(count) * step.bytes;
  }
  uint32_t text = expected.counts[kCounts - 1];
  size_t start = at - text;
  if (start < size) expected.text.assign(reinterpret_cast<const char*>(data) + start,
                                         std::min<size_t>(text, size - start));
  return expected;
}

uint32_t* const kCountGlobals[kCounts] = {
    &ShownLevel().ulNrUnknown, &ShownLevel().ulFrontTypes, &ShownLevel().ulNrFront, &ShownLevel().ulNrChompers, &ShownLevel().ulNrSpikes, &ShownLevel().ulNrGates,
    &ShownLevel().ulNrRaise,   &ShownLevel().ulNrGuards,   &ShownLevel().ulNrPotions, &ShownLevel().ulNrLoose, &ShownLevel().ulNrText,
};

// Every list with the fields of its records.
struct List {
  const uint32_t* count;
  std::vector<const uint32_t*> fields;
};
const List kLists[] = {
    {&ShownLevel().ulNrUnknown, {ShownLevel().ulUnknownA, ShownLevel().ulUnknownB, ShownLevel().ulUnknownC, ShownLevel().ulUnknownD}},
    {&ShownLevel().ulFrontTypes, {ShownLevel().ulFrontTypeA, ShownLevel().ulFrontTypeB, ShownLevel().ulFrontTypeNr}},
    {&ShownLevel().ulNrFront, {ShownLevel().ulFrontX, ShownLevel().ulFrontY, ShownLevel().ulFrontType, ShownLevel().ulFrontA, ShownLevel().ulFrontB}},
    {&ShownLevel().ulNrChompers, {ShownLevel().ulChomperX, ShownLevel().ulChomperY, ShownLevel().ulChomperA}},
    {&ShownLevel().ulNrSpikes, {ShownLevel().ulSpikeX, ShownLevel().ulSpikeY, ShownLevel().ulSpikeRight}},
    {&ShownLevel().ulNrGates, {ShownLevel().ulGateX, ShownLevel().ulGateY, ShownLevel().ulGateTimeOpen}},
    {&ShownLevel().ulNrRaise, {ShownLevel().ulRaiseGate, ShownLevel().ulRaiseX, ShownLevel().ulRaiseY}},
    {&ShownLevel().ulNrGuards, {ShownLevel().ulGuardX, ShownLevel().ulGuardY, ShownLevel().ulGuardDir, ShownLevel().ulGuardHP, ShownLevel().ulGuardA, ShownLevel().ulGuardB, ShownLevel().ulGuardC,
                   ShownLevel().ulGuardD, ShownLevel().ulGuardE, ShownLevel().ulGuardF}},
    {&ShownLevel().ulNrPotions, {ShownLevel().ulPotionType, ShownLevel().ulPotionX, ShownLevel().ulPotionY}},
    {&ShownLevel().ulNrLoose, {ShownLevel().ulLooseX, ShownLevel().ulLooseY, ShownLevel().ulLooseRight}},
};
const uint32_t* const kSingles[] = {
    &ShownLevel().ulPrinceX,        &ShownLevel().ulPrinceY,        &ShownLevel().ulExitTriggerX, &ShownLevel().ulExitTriggerY, &ShownLevel().ulSaveTriggerX,
    &ShownLevel().ulSaveTriggerY,   &ShownLevel().ulEntranceImageX, &ShownLevel().ulEntranceImageY, &ShownLevel().ulExitImageX, &ShownLevel().ulExitImageY,
};

// The tables as they are now: every value in use and the text rows that are
// not empty (the writer leaves empty rows out, so they close up on reading).
std::string Snapshot() {
  std::string all;
  auto put = [&all](uint32_t value) { all.append(reinterpret_cast<const char*>(&value), 4); };
  put(ShownLevel().ulWidth);
  put(ShownLevel().ulHeight);
  for (uint32_t row = 1; row <= ShownLevel().ulHeight; row++) {
    for (uint32_t column = 1; column <= ShownLevel().ulWidth; column++) put(ShownLevel().ulBack[row][column]);
  }
  for (const uint32_t* single : kSingles) put(*single);
  for (const List& list : kLists) {
    put(*list.count);
    for (uint32_t i = 1; i <= *list.count; i++) {
      for (const uint32_t* field : list.fields) put(field[i]);
    }
  }
  for (int row = 1; row <= 12; row++) {
    if (ShownLevel().arTextLine[row][0] == '\0') continue;
    all += ShownLevel().arTextLine[row];
    all += '\n';
  }
  return all;
}

void CheckAccepted(const Expected& expected) {
  FUZZ_CHECK(ShownLevel().ulWidth == expected.width && ShownLevel().ulHeight == expected.height,
             "back grid %ux%u, the file says %ux%u", ShownLevel().ulWidth, ShownLevel().ulHeight, expected.width,
             expected.height);
  for (int i = 0; i < kCounts - 1; i++) {
    FUZZ_CHECK(*kCountGlobals[i] == expected.counts[i], "count %d is %u, the file says %u", i,
               *kCountGlobals[i], expected.counts[i]);
  }
  FUZZ_CHECK(ShownLevel().ulNrText == expected.counts[kCounts - 1], "text length %u, the file says %u",
             ShownLevel().ulNrText, expected.counts[kCounts - 1]);

  // The text rows: a backslash ends a row, zero bytes add nothing, a row
  // keeps 24 characters, rows past the twelfth are dropped.
  std::string rows[13];
  int row = 1;
  int backslashes = 0;
  for (char c : expected.text) {
    if (c == '\\') {
      backslashes++;
      row++;
    } else if (c != '\0' && row <= 12 && rows[row].size() < kMaxTextLine) {
      rows[row] += c;
    }
  }
  for (int r = 1; r <= 12; r++) {
    FUZZ_CHECK(rows[r] == ShownLevel().arTextLine[r], "text row %d is \"%s\", the file says \"%s\"", r,
               ShownLevel().arTextLine[r], rows[r].c_str());
  }
  FUZZ_CHECK(ShownLevel().arTextLine[0][0] == '\0' && ShownLevel().arTextLine[13][0] == '\0',
             "text rows outside 1 to 12 were written");
  FUZZ_CHECK(ShownLevel().iNrLines == backslashes, "%d lines counted for %d backslashes", ShownLevel().iNrLines,
             backslashes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FreshWorkDir work;
  if (!WriteBytes("in.lvl", data, size)) FuzzFailure("cannot write in.lvl");
  Expected expected = Expect(data, size);

  sError[0] = '\0';
  int read = LevelReadFile(ShownLevel(), "in.lvl");
  if (!expected.fits) {
    FUZZ_CHECK(read == 1, "a file whose counts do not fit was not refused (%d)", read);
    FUZZ_CHECK(strncmp(sError, "Cannot load \"in.lvl\": ", 22) == 0, "refused with \"%s\"",
               sError);
    return 0;
  }
  FUZZ_CHECK(read == 0, "a file that fits was refused: %s", sError);
  CheckAccepted(expected);

  // The debug dump walks every table the reader filled.
  iDebug = 1;
  LevelDump(ShownLevel());
  iDebug = 0;

  std::string loaded = Snapshot();
  FUZZ_CHECK(LevelWriteFile(ShownLevel(), "out.lvl") == 0, "the accepted level could not be saved");
  FUZZ_CHECK(LevelReadFile(ShownLevel(), "out.lvl") == 0, "the saved level was refused: %s", sError);
  FUZZ_CHECK(Snapshot() == loaded, "the saved level reads back different");
  std::string saved, resaved;
  FUZZ_CHECK(ReadBytes("out.lvl", &saved), "cannot read out.lvl");
  FUZZ_CHECK(LevelWriteFile(ShownLevel(), "again.lvl") == 0 && ReadBytes("again.lvl", &resaved),
             "the reloaded level could not be saved");
  FUZZ_CHECK(saved == resaved, "saving the reloaded level gives other bytes");
  return 0;
}
