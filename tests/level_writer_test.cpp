// Writing level files: loading and saving unchanged gives the same bytes,
// and the writer's own rules (text rows, field widths, safe replacement).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/level.h"
#include "sample.h"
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
    EXPECT_EQ(LevelWriteFile("uncomp/0.lvl"), 0);
    return ReadFile("uncomp/0.lvl");
  }
  TempWorkDir dir_;
};

std::string Word(unsigned value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

TEST_F(LevelWriter, LoadAndSaveGiveTheSameBytes) {
  std::vector<std::string> files;
  for (int level = 0; level < kSampleLevels; level++) files.push_back(SampleLevelBytes(level));
  FillLevelToCapacity();
  files.push_back(LevelFileBytes());
  for (size_t i = 0; i < files.size(); i++) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(files[i].empty());
    ASSERT_TRUE(WriteFile("uncomp/3.lvl", files[i]));
    // Scribble over the tables so that only what was read can be written.
    FillSampleLevel(i == 0 ? 1 : 0);
    LevelLoad(3);
    ASSERT_EQ(LevelWriteFile("uncomp/3.lvl"), 0);
    EXPECT_TRUE(ReadFile("uncomp/3.lvl") == files[i]);
  }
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
    memset(arTextLine, 0, sizeof arTextLine);
    for (size_t row = 0; row < c.rows.size(); row++) strcpy(arTextLine[row + 1], c.rows[row]);
    std::string file = Written();
    EXPECT_EQ(ulNrText, c.text.size());
    // The second ignored word (0), the length, then the text: nothing after.
    std::string tail = Word(0) + Word(static_cast<unsigned>(c.text.size())) + c.text;
    ASSERT_GE(file.size(), tail.size());
    EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
  }
}

TEST_F(LevelWriter, MissingFinalBackslashIsAdded) {
  FillSampleLevel(1);
  memset(arTextLine, 0, sizeof arTextLine);
  ulNrText = 0;
  std::string file = Written();
  // Replace the empty text block with one whose last line has no backslash.
  file = file.substr(0, file.size() - 2) + Word(7) + "abc\\def";
  ASSERT_TRUE(WriteFile("uncomp/0.lvl", file));
  LevelLoad(0);
  std::string saved = Written();
  EXPECT_EQ(saved.substr(saved.size() - 10), Word(8) + "abc\\def\\");
}

TEST_F(LevelWriter, FieldsKeepOnlyTheirWidth) {
  FillSampleLevel(1);
  ulBack[1][1] = 300;
  ulFrontA[1] = 300;
  ulPrinceX = 65536 + 5;
  ulGateTimeOpen[1] = 0x12345;
  std::string file = Written();
  EXPECT_EQ(static_cast<unsigned char>(file[2]), 44);
  LevelLoad(0);
  EXPECT_EQ(ulBack[1][1], 44u);
  EXPECT_EQ(ulFrontA[1], 44u);
  EXPECT_EQ(ulPrinceX, 5u);
  EXPECT_EQ(ulGateTimeOpen[1], 0x2345u);
}

TEST_F(LevelWriter, EmptyLevel) {
  FillSampleLevel(0);
  ulWidth = ulHeight = 0;
  ulNrUnknown = ulFrontTypes = ulNrFront = ulNrChompers = ulNrSpikes = ulNrGates = 0;
  ulNrRaise = ulNrGuards = ulNrPotions = ulNrLoose = 0;
  ulPrinceX = ulPrinceY = ulExitTriggerX = ulExitTriggerY = ulSaveTriggerX = 0;
  ulSaveTriggerY = ulEntranceImageX = ulEntranceImageY = ulExitImageX = ulExitImageY = 0;
  memset(arTextLine, 0, sizeof arTextLine);
  // Sizes, a count and a word, 2 counts, 10 positions, 7 counts, a word, the length.
  EXPECT_EQ(Written(), std::string(2 + 4 + 4 + 20 + 14 + 2 + 2, '\0'));
}

TEST_F(LevelWriter, SingleWritesAtTheSeekedPlaceAndTheirWarnings) {
  ASSERT_TRUE(WriteFile("uncomp/F.class", "abcdef"));
  int fd = open("uncomp/F.class", O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(lseek(fd, 2, SEEK_SET), 2);
  EXPECT_EQ(WriteByte(fd, 0x100 + 'X'), 0);
  EXPECT_EQ(WriteWord(fd, 0x10000 + 'Z' * 256 + 'Y'), 0);
  close(fd);
  EXPECT_EQ(ReadFile("uncomp/F.class"), "abXYZf");

  // Outside a level file every failed write warns on its own.
  fd = open("uncomp/F.class", O_RDONLY);
  ASSERT_GE(fd, 0);
  testing::internal::CaptureStdout();
  EXPECT_EQ(WriteByte(fd, 1), -1);
  EXPECT_EQ(WriteWord(fd, 1), -1);
  close(fd);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "[ WARN ] Could not write: Bad file descriptor!\n[ WARN ] Could not write: Bad file descriptor!\n");
  EXPECT_EQ(ReadFile("uncomp/F.class"), "abXYZf");
}

TEST_F(LevelWriter, ReplacesTheFileWholeWithOwnerOnlyMode) {
  ASSERT_TRUE(WriteFile("uncomp/0.lvl", "old"));
  ASSERT_EQ(chmod("uncomp/0.lvl", 0644), 0);
  // A temporary file left by an interrupted save is simply reused.
  ASSERT_TRUE(WriteFile("uncomp/0.lvl.kelvora-part", std::string(100000, 'x')));
  std::string expected = SampleLevelBytes(4);
  EXPECT_EQ(Written(), expected);
  struct stat info;
  ASSERT_EQ(stat("uncomp/0.lvl", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists("uncomp/0.lvl.kelvora-part"));
}

}  // namespace
