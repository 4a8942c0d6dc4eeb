// Reading level files: every record layout, short files, the text rules,
// the refusal of counts that do not fit, and the debug dump.
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "screen/screen.h"
#include "session/open_levels.h"
#include "support/testenv.h"

namespace {

// The ten lists of a level file in file order.
enum List { kUnknown, kFrontTypes, kFronts, kChompers, kSpikes, kGates, kRaise, kGuards, kPotions, kLoose, kLists };
// Bytes per record, indexed by List, so the order must match the enum. LevelBytes divides by these
// sizes to get a list's count; a wrong entry shifts every list behind it.
constexpr int kRecordSize[kLists] = {4, 3, 7, 5, 5, 6, 6, 12, 5, 5};

// Low byte first, as the level format stores its 16-bit numbers: 300 becomes 0x2C 0x01. The string
// is built from a list of two chars, so zero bytes are kept.
std::string Word(unsigned value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// A level file of 2 by 1 cells with the given records per list (the count
// is taken from the bytes), the ten single positions 1..20 and the text.
std::string LevelBytes(const std::vector<std::string>& records, const std::string& text = "") {
  // Width 2, height 1, then one byte for each of the two cells. These four bytes are why offsets
  // computed further down start at 4.
  std::string file = std::string("\x02\x01\x21\x22", 4);
  for (int list = 0; list < kLists; list++) {
    // A test may pass fewer than ten strings; the lists it leaves out are empty. The conditional
    // yields a temporary string, which the reference keeps alive for this pass of the loop.
    const std::string& bytes = static_cast<size_t>(list) < records.size() ? records[list] : "";
    // The division rounds down, so bytes of an incomplete last record are written but not counted.
    // ShortFilesReadAsZeros builds on this: 7 chomper bytes give a count of 1.
    file += Word(static_cast<unsigned>(bytes.size() / kRecordSize[list])) + bytes;
    // A second word follows the unknown count, and the reader skips it.
    if (list == kUnknown) file += Word(0);
    if (list == kFronts) {
      // Five x, y pairs sit between the fronts and the chompers, 20 bytes in all. Each value
      // differs, so two swapped fields show up in a comparison.
      for (unsigned v = 1; v <= 10; v++) file += Word(v);
    }
  }
  // One more word lies between the last list and the text length. With an empty text the length is
  // the last two bytes of the file, which the test of oversized counts relies on.
  return file + Word(0) + Word(static_cast<unsigned>(text.size())) + text;
}

// Each test gets its own work folder. The member dir_ is constructed before SetUp runs, so the
// relative path "uncomp" is created after it, and mkdir has to find no such folder yet.
class LevelReader : public testing::Test {
 protected:
  // iDebug is a global that outlives the test. It is cleared here and in TearDown so that a test
  // that sets it cannot put dump lines into the output another test compares.
  void SetUp() override {
    iDebug = 0;
    ASSERT_EQ(mkdir("uncomp", 0700), 0);
  }
  void TearDown() override { iDebug = 0; }
  // Writes the bytes as the level's file and reads them back through LevelLoad. A failed
  // ASSERT_TRUE leaves only this helper: the load is skipped, the test is marked as failed, but
  // its following lines still run.
  void Load(const std::string& bytes, int level = 0) {
    ASSERT_TRUE(WriteFile("uncomp/" + std::to_string(level) + ".lvl", bytes));
    LevelLoad(level);
  }
  TempWorkDir dir_;
};

// The cast keeps the low byte, so values up to 255 can be given as plain numbers, and appending
// char by char keeps zeros.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// The two upper bytes have their top bit set, so a reader that treated them as signed would spoil
// the result. With three bytes the sum is 0x34 + 0x12 * 256 + 0xCD * 65536 = 0xCD1234.
TEST(LevelBytes, LittleEndianOfOneToFourBytes) {
  const unsigned char bytes[] = {0x34, 0x12, 0xCD, 0xAB};
  EXPECT_EQ(BytesAsLU(bytes, 1), 0x34u);
  EXPECT_EQ(BytesAsLU(bytes, 2), 0x1234u);
  EXPECT_EQ(BytesAsLU(bytes, 3), 0xCD1234u);
  EXPECT_EQ(BytesAsLU(bytes, 4), 0xABCD1234u);
}

// Fills one list at a time with a single record and leaves the other nine empty, so a wrong field
// order or size is pinned to one list. The records land in slot 1, as the lists count from 1.
TEST_F(LevelReader, EveryRecordLayout) {
  struct Case {
    List list;
    std::string record;
    // A function and not a value: the fields must be read after Load, long after this table is
    // built.
    std::function<std::vector<uint32_t>()> fields;
    std::vector<uint32_t> expected;
  };
  // The first expected number is the list's count, the rest are the record's fields in file order.
  // Words are unsigned and low byte first: the chomper's y bytes 0x20, 1 are 0x0120 = 288, and
  // 0xFF, 0xFF is 65535, not -1.
  const Case cases[] = {
      {kUnknown, Bytes({1, 2, 3, 4}),
       [] { return std::vector<uint32_t>{ShownLevel().ulNrUnknown, ShownLevel().ulUnknownA[1], ShownLevel().ulUnknownB[1], ShownLevel().ulUnknownC[1], ShownLevel().ulUnknownD[1]}; },
       {1, 1, 2, 3, 4}},
      {kFrontTypes, Bytes({7, 8, 51}),
       [] { return std::vector<uint32_t>{ShownLevel().ulFrontTypes, ShownLevel().ulFrontTypeA[1], ShownLevel().ulFrontTypeB[1], ShownLevel().ulFrontTypeNr[1]}; },
       {1, 7, 8, 51}},
      {kFronts, Bytes({0x34, 0x12, 0x02, 0x01, 5, 6, 7}),
       [] { return std::vector<uint32_t>{ShownLevel().ulNrFront, ShownLevel().ulFrontX[1], ShownLevel().ulFrontY[1], ShownLevel().ulFrontType[1], ShownLevel().ulFrontA[1], ShownLevel().ulFrontB[1]}; },
       {1, 0x1234, 0x0102, 5, 6, 7}},
      {kChompers, Bytes({0x10, 0, 0x20, 1, 9}),
       [] { return std::vector<uint32_t>{ShownLevel().ulNrChompers, ShownLevel().ulChomperX[1], ShownLevel().ulChomperY[1], ShownLevel().ulChomperA[1]}; },
       {1, 16, 288, 9}},
      {kSpikes, Bytes({0xFF, 0xFF, 3, 0, 1}),
       [] { return std::vector<uint32_t>{ShownLevel().ulNrSpikes, ShownLevel().ulSpikeX[1], ShownLevel().ulSpikeY[1], ShownLevel().ulSpikeRight[1]}; },
       {1, 65535, 3, 1}},
      {kGates, Bytes({1, 0, 2, 0, 0x2C, 0x01}),
       [] { return std::vector<uint32_t>{ShownLevel().ulNrGates, ShownLevel().ulGateX[1], ShownLevel().ulGateY[1], ShownLevel().ulGateTimeOpen[1]}; },
       {1, 1, 2, 300}},
      {kRaise, Bytes({3, 0, 4, 0, 5, 0}),
       [] { return std::vector<uint32_t>{ShownLevel().ulNrRaise, ShownLevel().ulRaiseGate[1], ShownLevel().ulRaiseX[1], ShownLevel().ulRaiseY[1]}; },
       {1, 3, 4, 5}},
      {kGuards, Bytes({0x00, 0x01, 0x02, 0x00, 1, 5, 10, 11, 12, 13, 14, 15}),
       [] {
         // Two words and eight single bytes make up the 12 bytes of a guard.
         return std::vector<uint32_t>{ShownLevel().ulNrGuards, ShownLevel().ulGuardX[1], ShownLevel().ulGuardY[1], ShownLevel().ulGuardDir[1], ShownLevel().ulGuardHP[1], ShownLevel().ulGuardA[1],
                                      ShownLevel().ulGuardB[1], ShownLevel().ulGuardC[1], ShownLevel().ulGuardD[1], ShownLevel().ulGuardE[1], ShownLevel().ulGuardF[1]};
       },
       {1, 256, 2, 1, 5, 10, 11, 12, 13, 14, 15}},
      {kPotions, Bytes({3, 0x40, 0, 0x50, 0}),
       [] { return std::vector<uint32_t>{ShownLevel().ulNrPotions, ShownLevel().ulPotionType[1], ShownLevel().ulPotionX[1], ShownLevel().ulPotionY[1]}; },
       {1, 3, 64, 80}},
      {kLoose, Bytes({0x0C, 0, 0x19, 0, 1}),
       [] { return std::vector<uint32_t>{ShownLevel().ulNrLoose, ShownLevel().ulLooseX[1], ShownLevel().ulLooseY[1], ShownLevel().ulLooseRight[1]}; },
       {1, 12, 25, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::vector<std::string> records(kLists);
    // The list's enum value is also its place in the records, so the one filled string ends up in
    // the right part of the file.
    records[c.list] = c.record;
    Load(LevelBytes(records, "ok\\"));
    EXPECT_EQ(c.fields(), c.expected);
    // The fields after the list still land where they belong.
    EXPECT_EQ(ShownLevel().ulExitImageY, 10u);
    // The text lies behind all ten lists. It is the check that catches a wrong record size in the
    // lists after the fronts, as the exit image is read before those.
    EXPECT_STREQ(ShownLevel().arTextLine[1], "ok");
  }
}

TEST_F(LevelReader, BackGridAndSinglePositions) {
  std::string file = Bytes({3, 2, 1, 2, 3, 4, 5, 6});
  // Drops the 2 by 1 header with its two cells, so that the 3 by 2 grid above can take its place.
  std::string rest = LevelBytes({}).substr(4);
  Load(file + rest);
  EXPECT_EQ(ShownLevel().ulWidth, 3u);
  EXPECT_EQ(ShownLevel().ulHeight, 2u);
  // The grid is indexed by row, then column, both from 1, and stored row by row: cell (2, 1) of a
  // level 3 wide is the fourth byte.
  EXPECT_EQ(ShownLevel().ulBack[1][1], 1u);
  EXPECT_EQ(ShownLevel().ulBack[1][3], 3u);
  EXPECT_EQ(ShownLevel().ulBack[2][1], 4u);
  EXPECT_EQ(ShownLevel().ulBack[2][3], 6u);
  std::vector<uint32_t> singles = {ShownLevel().ulPrinceX,       ShownLevel().ulPrinceY,       ShownLevel().ulExitTriggerX, ShownLevel().ulExitTriggerY,
                                   ShownLevel().ulSaveTriggerX,  ShownLevel().ulSaveTriggerY,  ShownLevel().ulEntranceImageX,
                                   ShownLevel().ulEntranceImageY, ShownLevel().ulExitImageX,    ShownLevel().ulExitImageY};
  EXPECT_EQ(singles, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(LevelReader, ShortFilesReadAsZeros) {
  // Leftovers of an earlier level must not show through the new counts.
  ShownLevel().ulNrGuards = 5;
  // The file below holds no text length at all, so this 9 can only go away if the load writes a 0
  // for it.
  ShownLevel().ulNrText = 9;
  // Only width and height are there, both 0. Every count after them is read past the end of the
  // file.
  Load(std::string(2, '\0'));
  EXPECT_EQ(ShownLevel().ulWidth, 0u);
  EXPECT_EQ(ShownLevel().ulHeight, 0u);
  for (uint32_t count : {ShownLevel().ulNrUnknown, ShownLevel().ulFrontTypes, ShownLevel().ulNrFront, ShownLevel().ulNrChompers, ShownLevel().ulNrSpikes, ShownLevel().ulNrGates, ShownLevel().ulNrRaise,
                         ShownLevel().ulNrGuards, ShownLevel().ulNrPotions, ShownLevel().ulNrLoose, ShownLevel().ulNrText}) {
    EXPECT_EQ(count, 0u);
  }
  EXPECT_EQ(ShownLevel().iNrLines, 0);
  for (int row = 1; row <= 12; row++) EXPECT_STREQ(ShownLevel().arTextLine[row], "");

  // A file that stops inside a record: the bytes that are there count, the
  // missing ones read as 0, and every later field is 0.
  std::vector<std::string> records(kLists);
  // One whole record of 5 bytes and the x of a second one.
  records[kChompers] = Bytes({1, 0, 2, 0, 3, 0x34, 0x12});
  // Back 4, unknown count and ignored word 4, two counts 4, singles 20.
  constexpr size_t kChomperCount = 32;
  // Keeps the 32 bytes before the chompers, their count word and the 7 record bytes, 41 in all.
  // Everything after that, from the second chomper's y on, is missing.
  std::string cut = LevelBytes(records).substr(0, kChomperCount + 2 + 7);
  // LevelBytes has written 1 here. Only the low byte needs changing, as the high byte is 0
  // already.
  cut[kChomperCount] = 2;  // two chompers announced, one and a half there
  iDebug = 1;
  testing::internal::CaptureStdout();
  Load(cut);
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(ShownLevel().ulNrChompers, 2u);
  EXPECT_EQ(ShownLevel().ulChomperX[1], 1u);
  EXPECT_EQ(ShownLevel().ulChomperA[1], 3u);
  // The half record still counts: its x comes from the last two bytes, while its y reads as 0.
  EXPECT_EQ(ShownLevel().ulChomperX[2], 0x1234u);
  EXPECT_EQ(ShownLevel().ulChomperY[2], 0u);
  EXPECT_EQ(ShownLevel().ulNrSpikes, 0u);
  EXPECT_EQ(ShownLevel().ulNrText, 0u);
  // Searched for, not compared as a whole, because with iDebug set the log holds the dump of the
  // level too.
  EXPECT_NE(log.find("[ INFO ] End of file\n"), std::string::npos);
}

// A backslash ends a row. The row count and the line count can differ: "abc\def" fills two rows
// but has one backslash, so it counts as one line.
TEST_F(LevelReader, TextSplitting) {
  struct Case {
    std::string text;
    std::vector<std::string> rows;  // rows 1.. (the rest empty)
    // The number of backslashes in the text, whether or not characters follow the last one.
    int lines;
  };
  const Case cases[] = {
      {"Hello\\Wor\\", {"Hello", "Wor"}, 2},
      {"abc\\def\\", {"abc", "def"}, 2},
      {"abc\\def", {"abc", "def"}, 1},
      {"\\\\", {"", ""}, 2},
      {"", {}, 0},
      {std::string("a\0b\\", 4), {"ab"}, 1},
      {std::string(30, 'x') + "\\y\\", {std::string(24, 'x'), "y"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Earlier rows must be emptied, not kept.
    for (int row = 1; row <= 12; row++) strcpy(ShownLevel().arTextLine[row], "old");
    Load(LevelBytes({}, c.text));
    // Counts the bytes as they are in the file, including backslashes, the dropped zero byte and
    // what is cut from a long row: the last case has 33.
    EXPECT_EQ(ShownLevel().ulNrText, c.text.size());
    EXPECT_EQ(ShownLevel().iNrLines, c.lines);
    for (int row = 1; row <= 12; row++) {
      std::string expected = static_cast<size_t>(row) <= c.rows.size() ? c.rows[row - 1] : "";
      EXPECT_EQ(ShownLevel().arTextLine[row], expected) << "row " << row;
      // A row keeps at most 24 characters, so 30 become 24. Both bytes behind them must be 0, also
      // after a full row.
      EXPECT_EQ(ShownLevel().arTextLine[row][24], '\0');
      EXPECT_EQ(ShownLevel().arTextLine[row][25], '\0');
    }
  }
}

TEST_F(LevelReader, TextAfterTwelfthLineIsDroppedWithOneWarning) {
  std::string text;
  for (int line = 1; line <= 14; line++) text += "line" + std::to_string(line) + "\\";
  testing::internal::CaptureStdout();
  // Level 4 is not the one shown, so the result is read through OpenLevelOf(4), and the warning
  // has to name that level's own file.
  Load(LevelBytes({}, text), 4);
  std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(log, "[ WARN ] Text after line 12 of \"uncomp/4.lvl\" is dropped.\n");
  const Level& level = *OpenLevelOf(4).level;
  EXPECT_STREQ(level.arTextLine[12], "line12");
  EXPECT_STREQ(level.arTextLine[13], "");
  // Dropped lines still count here, so this number can be larger than the number of rows stored.
  EXPECT_EQ(level.iNrLines, 14);

  // Exactly twelve lines lose nothing and warn about nothing.
  text = text.substr(0, text.find("line13"));
  // The text now ends with the twelfth backslash. That closing mark must not count as the start of
  // a thirteenth row.
  testing::internal::CaptureStdout();
  Load(LevelBytes({}, text));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// Loads level 2 while level 5 is the current one. Neither the choice of level nor the shown
// level's change count may be touched by that.
TEST_F(LevelReader, LoadLeavesTheEditingStateAlone) {
  iCurLevel = 5;
  ShownOpen().iChanged = 3;
  Load(LevelBytes({}), 2);
  EXPECT_EQ(iCurLevel, 5);
  EXPECT_EQ(ShownOpen().iChanged, 3);
  iCurLevel = 0;
  ShownOpen().iChanged = 0;
}

using LevelReaderDeathTest = LevelReader;

// The suite's name ends in DeathTest, which makes GoogleTest run it before the other suites. Each
// EXPECT_EXIT runs its statement in a child process, so the exit does not end the test program.
TEST_F(LevelReaderDeathTest, MissingFileEndsTheProgram) {
  // Reports go to standard output; the child sends them to standard error
  // where the death test can see them.
  EXPECT_EXIT((dup2(2, 1), LevelLoad(3)), testing::ExitedWithCode(1),
              "\\[FAILED\\] Could not open \"uncomp/3.lvl\": " + ErrorText(ENOENT) + "!");
}

TEST_F(LevelReaderDeathTest, ReadErrorEndsTheProgramWithoutABox) {
  // A folder opens for reading, but reading it fails.
  ASSERT_EQ(mkdir("uncomp/5.lvl", 0700), 0);
  // The pattern is anchored at both ends, so this line must be all that the child writes.
  EXPECT_EXIT((dup2(2, 1), LevelLoad(5)), testing::ExitedWithCode(1),
              "^\\[FAILED\\] Could not read \\(1\\): Is a directory!\n$");
}

// A count above the table size must end the load with a message. The files hold no records for the
// counts they announce, so this also shows that the count itself is judged, before missing records
// could be read as zeros.
TEST_F(LevelReaderDeathTest, CountsBeyondTheTablesRefuseTheFile) {
  struct Case {
    List list;
    unsigned count;
    const char* message;
  };
  // Each count is one more than fits, except the guards' 65535, the largest number a count word
  // can hold.
  const Case cases[] = {
      {kUnknown, 102, "102 unknown records do not fit \\(at most 101\\)"},
      {kFrontTypes, 102, "102 front types do not fit \\(at most 101\\)"},
      {kFronts, 1002, "1002 fronts do not fit \\(at most 1001\\)"},
      {kGuards, 65535, "65535 guards do not fit \\(at most 1001\\)"},
      {kLoose, 1002, "1002 loose floors do not fit \\(at most 1001\\)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::string file = LevelBytes({});
    // Put the count into the list's count field of the empty level.
    size_t at = 4;
    // Each earlier list of the empty level takes 2 bytes for its count, the unknown list 2 more
    // and the fronts 20 more. For the fronts this gives 4 + 4 + 2 = 10, for the guards 4 + 4 + 2 +
    // 22 + 8 = 40.
    for (int list = 0; list < c.list; list++) at += 2 + (list == kUnknown ? 2 : 0) + (list == kFronts ? 20 : 0);
    std::string count = Word(c.count);
    // Two bytes replace two, so the rest of the file stays in place.
    file.replace(at, 2, count);
    ASSERT_TRUE(WriteFile("uncomp/1.lvl", file));
    EXPECT_EXIT((dup2(2, 1), LevelLoad(1)), testing::ExitedWithCode(1),
                std::string("\\[FAILED\\] Cannot load \"uncomp/1.lvl\": ") + c.message);
  }
  std::string text = LevelBytes({});
  text.replace(text.size() - 2, 2, Word(65002));
  // The announced 65002 bytes are really there, so the refusal comes from the size of the text and
  // not from a short file.
  ASSERT_TRUE(WriteFile("uncomp/1.lvl", text + std::string(65002, 'a')));
  EXPECT_EXIT((dup2(2, 1), LevelLoad(1)), testing::ExitedWithCode(1),
              "Cannot load \"uncomp/1.lvl\": 65002 text bytes do not fit \\(at most 65001\\)");
}

TEST_F(LevelReader, DebugDumpOfASmallLevel) {
  std::vector<std::string> records(kLists);
  records[kUnknown] = Bytes({1, 2, 3, 4});
  records[kFrontTypes] = Bytes({1, 0, 48}) + Bytes({1, 0, 55});
  // A front names its type by a number counted from 0. The first has type 0, code 48, which the
  // dump shows as a torch; the second has type 1, code 55, which it shows as a number.
  records[kFronts] = Bytes({16, 0, 24, 0, 0, 2, 3}) + Bytes({32, 0, 48, 0, 1, 0, 1});
  records[kChompers] = Bytes({5, 0, 6, 0, 1});
  records[kSpikes] = Bytes({7, 0, 8, 0, 0});
  records[kGates] = Bytes({9, 0, 10, 0, 24, 0});
  records[kRaise] = Bytes({0, 0, 11, 0, 12, 0});
  records[kGuards] = Bytes({13, 0, 14, 0, 1, 3, 0, 1, 2, 3, 4, 5});
  records[kPotions] = Bytes({2, 15, 0, 16, 0});
  records[kLoose] = Bytes({17, 0, 18, 0, 1});
  // 9 text bytes: two letters, a backslash, five letters, a backslash.
  std::string file = LevelBytes(records, "Hi\\there\\");
  // Replaces the first cell by a value below 16, so the dump has to show the leading zero of "0A".
  file[2] = 0x0A;
  file[3] = 0x37;
  iDebug = 1;
  testing::internal::CaptureStdout();
  Load(file);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ INFO ] # Back: 2x1\n"
            "0A 37 \n"
            "[ INFO ] # Unknown: 1\n"
            "(Unknown) A: 1, B: 2, C: 3, D: 4\n"
            "[ INFO ] Front types: 2\n"
            "(Front type) A: 1, B: 0, Nr: 48\n"
            "(Front type) A: 1, B: 0, Nr: 55\n"
            "[ INFO ] # Front: 2\n"
            "(Torch) X: 16, Y: 24, type: 0, A: 2, B: 3\n"
            "(55 (0x37)) X: 32, Y: 48, type: 1, A: 0, B: 1\n"
            "[ INFO ] Prince X: 1, Y: 2\n"
            "[ INFO ] Exit trigger X: 3, Y: 4\n"
            "[ INFO ] Save trigger X: 5, Y: 6\n"
            "[ INFO ] Entrance image X: 7, Y: 8\n"
            "[ INFO ] Exit image X: 9, Y: 10\n"
            "[ INFO ] # Chompers: 1\n"
            "(Chomper) X: 5, Y: 6, A: 1\n"
            "[ INFO ] # Spikes: 1\n"
            "(Spikes) X: 7, Y: 8, right: 0\n"
            "[ INFO ] # Gates: 1\n"
            "(Gate) X: 9, Y: 10, time open: 24\n"
            "[ INFO ] # Raise: 1\n"
            "(Raise) Gate: 0, X: 11, Y: 12\n"
            "[ INFO ] # Guards: 1\n"
            "(Guard) X: 13, Y: 14, dir: 1, HP: 3, A: 0, B: 1, C: 2, D: 3, E: 4, F: 5\n"
            "[ INFO ] # Potions (inc. save lamp anim.): 1\n"
            "(Potion) Type: 2, X: 15, Y: 16\n"
            "[ INFO ] # Loose: 1\n"
            "(Loose) X: 17, Y: 18, right: 1\n"
            "[ INFO ] Text: 9 chars; 2 lines\n"
            "(Text) >Hi<\n"
            "(Text) >there<\n");
}

}  // namespace
