// Writing level files: loading and saving unchanged gives the same bytes,
// and the writer's own rules (text rows, field widths, safe replacement).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "sample.h"
#include "session/open_levels.h"
#include "support/testenv.h"

namespace {

class LevelWriter : public testing::Test {
 protected:
  void SetUp() override {
    iDebug = 0;
    ASSERT_EQ(mkdir("uncomp", 0700), 0);
  }
  // The tables written to uncomp/0.lvl, as bytes.
  std::string Written() {
    EXPECT_EQ(LevelWriteFile(ShownLevel(), "uncomp/0.lvl"), 0);
    return ReadFile("uncomp/0.lvl");
  }
  TempWorkDir dir_;
};

std::string Word(unsigned value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// A level of 3 by 2 cells with one record in every list, and its file as
// the layout lays it out, byte by byte (words are little-endian).
void SetSmallLevel() {
  ShownLevel().ulWidth = 3;
  ShownLevel().ulHeight = 2;
  const uint32_t cells[2][3] = {{0x01, 0x02, 0x03}, {0x04, 0x2B, 0xFF}};
  for (uint32_t row = 1; row <= 2; row++) {
    for (uint32_t column = 1; column <= 3; column++) ShownLevel().ulBack[row][column] = cells[row - 1][column - 1];
  }
  ShownLevel().ulNrUnknown = ShownLevel().ulFrontTypes = ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = 1;
  ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions = ShownLevel().ulNrLoose = 1;
  ShownLevel().ulUnknownA[1] = 0xA1, ShownLevel().ulUnknownB[1] = 0xB2, ShownLevel().ulUnknownC[1] = 0xC3, ShownLevel().ulUnknownD[1] = 0xD4;
  ShownLevel().ulFrontTypeA[1] = 1, ShownLevel().ulFrontTypeB[1] = 0, ShownLevel().ulFrontTypeNr[1] = 0x30;
  ShownLevel().ulFrontX[1] = 0x1234, ShownLevel().ulFrontY[1] = 0x0056, ShownLevel().ulFrontType[1] = 1, ShownLevel().ulFrontA[1] = 7, ShownLevel().ulFrontB[1] = 8;
  ShownLevel().ulPrinceX = 0x0140, ShownLevel().ulPrinceY = 0x00A3;
  ShownLevel().ulExitTriggerX = 1, ShownLevel().ulExitTriggerY = 2, ShownLevel().ulSaveTriggerX = 3, ShownLevel().ulSaveTriggerY = 4;
  ShownLevel().ulEntranceImageX = 5, ShownLevel().ulEntranceImageY = 6, ShownLevel().ulExitImageX = 0x0201, ShownLevel().ulExitImageY = 0xFFFF;
  ShownLevel().ulChomperX[1] = 0x10, ShownLevel().ulChomperY[1] = 0x20, ShownLevel().ulChomperA[1] = 9;
  ShownLevel().ulSpikeX[1] = 0x30, ShownLevel().ulSpikeY[1] = 0x40, ShownLevel().ulSpikeRight[1] = 1;
  ShownLevel().ulGateX[1] = 0x50, ShownLevel().ulGateY[1] = 0x60, ShownLevel().ulGateTimeOpen[1] = 300;
  ShownLevel().ulRaiseGate[1] = 1, ShownLevel().ulRaiseX[1] = 0x70, ShownLevel().ulRaiseY[1] = 0x80;
  ShownLevel().ulGuardX[1] = 0x0190, ShownLevel().ulGuardY[1] = 0x12, ShownLevel().ulGuardDir[1] = 1, ShownLevel().ulGuardHP[1] = 5;
  ShownLevel().ulGuardA[1] = 10, ShownLevel().ulGuardB[1] = 11, ShownLevel().ulGuardC[1] = 12, ShownLevel().ulGuardD[1] = 13, ShownLevel().ulGuardE[1] = 14, ShownLevel().ulGuardF[1] = 15;
  ShownLevel().ulPotionType[1] = 3, ShownLevel().ulPotionX[1] = 0x90, ShownLevel().ulPotionY[1] = 0xA0;
  ShownLevel().ulLooseX[1] = 0xB0, ShownLevel().ulLooseY[1] = 0xC0, ShownLevel().ulLooseRight[1] = 0;
  memset(ShownLevel().arTextLine, 0, sizeof ShownLevel().arTextLine);
  strcpy(ShownLevel().arTextLine[1], "Go");
  strcpy(ShownLevel().arTextLine[3], "on!");
}

std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

const std::string kSmallLevel = Bytes({
    3, 2, 0x01, 0x02, 0x03, 0x04, 0x2B, 0xFF,  // width, height, the cells row by row
    1, 0, 0xA1, 0xB2, 0xC3, 0xD4,              // unknown records: count, A B C D
    0, 0,                                      // the ignored word
    1, 0, 1, 0, 0x30,                          // front types: count, A B Nr
    1, 0, 0x34, 0x12, 0x56, 0, 1, 7, 8,        // fronts: count, X Y type A B
    0x40, 0x01, 0xA3, 0,                       // the prince
    1, 0, 2, 0,                                // the exit trigger
    3, 0, 4, 0,                                // the save trigger
    5, 0, 6, 0,                                // the entrance picture
    0x01, 0x02, 0xFF, 0xFF,                    // the exit picture
    1, 0, 0x10, 0, 0x20, 0, 9,                 // chompers: count, X Y A
    1, 0, 0x30, 0, 0x40, 0, 1,                 // spikes: count, X Y right
    1, 0, 0x50, 0, 0x60, 0, 0x2C, 0x01,        // gates: count, X Y time open
    1, 0, 1, 0, 0x70, 0, 0x80, 0,              // raise buttons: count, gate X Y
    1, 0, 0x90, 0x01, 0x12, 0, 1, 5, 10, 11, 12, 13, 14, 15,  // guards: count, X Y dir HP A-F
    1, 0, 3, 0x90, 0, 0xA0, 0,                 // potions: count, type X Y
    1, 0, 0xB0, 0, 0xC0, 0, 0,                 // loose floors: count, X Y right
    0, 0,                                      // the second ignored word
    7, 0, 'G', 'o', '\\', 'o', 'n', '!', '\\',  // the text: length, the rows that hold text
});

TEST_F(LevelWriter, WritesEveryRecordInTheLayout) {
  SetSmallLevel();
  EXPECT_TRUE(Written() == kSmallLevel);
}

TEST_F(LevelWriter, LoadAndSaveGiveTheSameBytes) {
  std::vector<std::string> files = {kSmallLevel};
  for (int level = 0; level < kSampleLevels; level++) files.push_back(SampleLevelBytes(level));
  FillLevelToCapacity();
  files.push_back(LevelFileBytes());
  iCurLevel = 3;
  for (size_t i = 0; i < files.size(); i++) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(files[i].empty());
    ASSERT_TRUE(WriteFile("uncomp/3.lvl", files[i]));
    // Scribble over the tables so that only what was read can be written.
    FillSampleLevel(i == 0 ? 1 : 0);
    LevelLoad(3);
    ASSERT_EQ(LevelWriteFile(ShownLevel(), "uncomp/3.lvl"), 0);
    EXPECT_TRUE(ReadFile("uncomp/3.lvl") == files[i]);
  }
  iCurLevel = 0;
}

TEST_F(LevelWriter, TextRows) {
  struct Case {
    std::vector<const char*> rows;  // rows 1..
    std::string text;               // as written, after the length
  };
  const Case cases[] = {
      {{"abc", "", "def"}, "abc\\def\\"},
      {{}, ""},
      {{"", "", "", "", "", "", "", "", "", "", "", "last"}, "last\\"},
      {{"abcdefghijklmnopqrstuvwx"}, "abcdefghijklmnopqrstuvwx\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FillSampleLevel(2);
    memset(ShownLevel().arTextLine, 0, sizeof ShownLevel().arTextLine);
    for (size_t row = 0; row < c.rows.size(); row++) strcpy(ShownLevel().arTextLine[row + 1], c.rows[row]);
    std::string file = Written();
    EXPECT_EQ(ShownLevel().ulNrText, c.text.size());
    // The second ignored word (0), the length, then the text: nothing after.
    std::string tail = Word(0) + Word(static_cast<unsigned>(c.text.size())) + c.text;
    ASSERT_GE(file.size(), tail.size());
    EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
  }
}

TEST_F(LevelWriter, MissingFinalBackslashIsAdded) {
  // The small level with a text block whose last line has no backslash.
  const std::string body = kSmallLevel.substr(0, kSmallLevel.size() - 9);
  ASSERT_TRUE(WriteFile("uncomp/0.lvl", body + Word(7) + "abc\\def"));
  LevelLoad(0);
  EXPECT_TRUE(Written() == body + Word(8) + "abc\\def\\");
}

TEST_F(LevelWriter, FieldsKeepOnlyTheirWidth) {
  FillSampleLevel(1);
  ShownLevel().ulBack[1][1] = 300;
  ShownLevel().ulFrontA[1] = 300;
  ShownLevel().ulPrinceX = 65536 + 5;
  ShownLevel().ulGateTimeOpen[1] = 0x12345;
  std::string file = Written();
  EXPECT_EQ(static_cast<unsigned char>(file[2]), 44);
  LevelLoad(0);
  EXPECT_EQ(ShownLevel().ulBack[1][1], 44u);
  EXPECT_EQ(ShownLevel().ulFrontA[1], 44u);
  EXPECT_EQ(ShownLevel().ulPrinceX, 5u);
  EXPECT_EQ(ShownLevel().ulGateTimeOpen[1], 0x2345u);
}

TEST_F(LevelWriter, EmptyLevel) {
  FillSampleLevel(0);
  ShownLevel().ulWidth = ShownLevel().ulHeight = 0;
  ShownLevel().ulNrUnknown = ShownLevel().ulFrontTypes = ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = 0;
  ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions = ShownLevel().ulNrLoose = 0;
  ShownLevel().ulPrinceX = ShownLevel().ulPrinceY = ShownLevel().ulExitTriggerX = ShownLevel().ulExitTriggerY = ShownLevel().ulSaveTriggerX = 0;
  ShownLevel().ulSaveTriggerY = ShownLevel().ulEntranceImageX = ShownLevel().ulEntranceImageY = ShownLevel().ulExitImageX = ShownLevel().ulExitImageY = 0;
  memset(ShownLevel().arTextLine, 0, sizeof ShownLevel().arTextLine);
  // Sizes, a count and a word, 2 counts, 10 positions, 7 counts, a word, the length.
  EXPECT_EQ(Written(), std::string(2 + 4 + 4 + 20 + 14 + 2 + 2, '\0'));
}

TEST_F(LevelWriter, SingleWritesAtTheSeekedPlaceAndTheirWarnings) {
  ASSERT_TRUE(WriteFile("uncomp/F.class", "abcdef"));
  int fd = open("uncomp/F.class", O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(lseek(fd, 2, SEEK_SET), 2);
  EXPECT_EQ(WriteByte(fd, 0x100 + 'X'), 0);
  EXPECT_EQ(WriteByte(fd, 'Y'), 0);
  close(fd);
  EXPECT_EQ(ReadFile("uncomp/F.class"), "abXYef");

  // Outside a level file every failed write warns on its own.
  fd = open("uncomp/F.class", O_RDONLY);
  ASSERT_GE(fd, 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(WriteByte(fd, 1), -1);
  EXPECT_EQ(WriteByte(fd, 2), -1);
  close(fd);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ WARN ] Could not write: " + ErrorText(EBADF) + "!\n[ WARN ] Could not write: " + ErrorText(EBADF) +
                "!\n");
  EXPECT_EQ(ReadFile("uncomp/F.class"), "abXYef");
}

TEST_F(LevelWriter, ReplacesTheFileWholeWithOwnerOnlyMode) {
  ASSERT_TRUE(WriteFile("uncomp/0.lvl", "old"));
  ASSERT_EQ(chmod("uncomp/0.lvl", 0644), 0);
  // A temporary file left by an interrupted save is simply reused.
  ASSERT_TRUE(WriteFile("uncomp/0.lvl.kelvora-part", std::string(100000, 'x')));
  SetSmallLevel();
  EXPECT_TRUE(Written() == kSmallLevel);
  struct stat info;
  ASSERT_EQ(stat("uncomp/0.lvl", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists("uncomp/0.lvl.kelvora-part"));
}

}  // namespace
