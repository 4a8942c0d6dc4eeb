// The text form of a level: every sample level and a largest random level
// go to text and back to the same level file byte for byte; the layout puts
// one changed cell or object on one changed line; every refusal names the
// line and column or the field and the object, and leaves the level as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "level/format.h"
#include "level/reader.h"
#include "level/tables.h"
#include "level/text_form.h"
#include "level/writer.h"
#include "sample.h"
#include "session/open_levels.h"

namespace {

// A string instead of the image's vector lets the tests compare with ==. It is built from the
// iterators, so zero bytes inside the image are kept and count in the comparison.
std::string Bytes(Level& level) {
  const std::vector<unsigned char> image = LevelFileImage(level);
  return std::string(image.begin(), image.end());
}

// The level file read into a new level.
LevelPointer Read(const std::string& file) {
  LevelPointer level = NewLevel();
  // EXPECT and not ASSERT, because ASSERT returns without a value and this function must hand back
  // a pointer. After a failed read the caller still gets the level and goes on with it.
  EXPECT_EQ(LevelReadBytes(*level, reinterpret_cast<const unsigned char*>(file.data()), file.size(), "test.lvl"), 0);
  return level;
}

// The largest level a file holds, with random values of every field's width
// in every field, random bytes in the text (some not UTF-8) and every list full.
std::string LargestRandomFile() {
  // The fixed seed makes the same file on every run, so a failure can be repeated.
  std::mt19937 random(34);
  Level& level = ShownLevel();
  // Clears what an earlier test left in the shown level. Row 0 and column 0 of the back cells are
  // not filled below and so stay zero.
  memset(static_cast<void*>(&level), 0, sizeof level);
  level.ulWidth = level.ulHeight = kMaxLevelSide;
  for (uint32_t row = 1; row <= kMaxLevelSide; row++) {
    for (uint32_t column = 1; column <= kMaxLevelSide; column++) level.ulBack[row][column] = random() & 0xFF;
  }
  // Walking the format table instead of naming the lists means that a list or field added there is
  // filled here too. The records of other shapes are passed over.
  for (const LevelRecord& record : kLevelFormat) {
    if (record.shape != kCountedList && record.shape != kPair) continue;
    const uint32_t count = record.shape == kPair ? 1 : record.capacity;
    if (record.shape == kCountedList) level.*record.count = count;
    for (uint32_t i = record.shape == kPair ? 0 : 1; i <= count; i++) {
      for (int f = 0; f < record.fields; f++) {
        // The mask keeps each value within the width the file gives the field, 255 for one byte
        // and 65535 otherwise. A larger value would be cut on writing and could not come back
        // equal.
        record.field[f].column.In(level)[i] = random() & (record.field[f].width == 1 ? 0xFFu : 0xFFFFu);
      }
    }
  }
  for (int row = 1; row <= kLevelLines; row++) {
    for (int c = 0; c < kMaxTextLine; c++) {
      // The sum runs from 1 to 255, so no zero byte ends a line early. A backslash becomes 'x'
      // because a line of the level file cannot hold one.
      char byte = static_cast<char>(1 + random() % 255);
      if (byte == '\\') byte = 'x';
      level.arTextLine[row][c] = byte;
    }
  }
  return LevelFileBytes();
}

TEST(LevelTextForm, EveryLevelComesBackByteForByte) {
  struct Case {
    std::string name;
    std::string file;
  };
  std::vector<Case> cases;
  for (int n = 0; n < kSampleLevels; n++) cases.push_back({"sample level " + std::to_string(n), SampleLevelBytes(n)});
  // The bytes are taken right after the fill, because LargestRandomFile overwrites the same shown
  // level.
  FillLevelToCapacity();
  cases.push_back({"every list full", LevelFileBytes()});
  cases.push_back({"largest random level", LargestRandomFile()});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Checks reader and writer alone first, so that a failure further down points to the text
    // form. A failed ASSERT ends the whole test, and the cases after it do not run.
    const LevelPointer level = Read(c.file);
    // The level file as the writer makes it from what was read is the file itself.
    ASSERT_EQ(Bytes(*level), c.file);
    const std::string text = LevelText(*level);
    const LevelPointer back = NewLevel();
    ASSERT_EQ(LevelFromText(text, "level.json", *back), 0) << sError;
    EXPECT_EQ(Bytes(*back), c.file);
    // Writing the text again from the level read back must give the same text, so a load and save
    // without edits leaves no difference.
    EXPECT_EQ(LevelText(*back), text);
  }
}

// The lines of a text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  // Splits at each newline and drops it: "a\nb\n" gives "a" and "b", with no empty line for the
  // end of the text.
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Lines of b that differ from a at the same place; both have as many lines.
std::vector<std::string> ChangedLines(const std::string& a, const std::string& b) {
  // Lines are paired by position, so one inserted line would make the lines after it differ as
  // well. The size check reports that case, and the loop stops at the shorter text.
  const std::vector<std::string> before = Lines(a), after = Lines(b);
  EXPECT_EQ(before.size(), after.size());
  std::vector<std::string> changed;
  for (size_t n = 0; n < before.size() && n < after.size(); n++) {
    if (before[n] != after[n]) changed.push_back(after[n]);
  }
  return changed;
}

TEST(LevelTextForm, OneChangeIsOneChangedLine) {
  FillSampleLevel(1);
  const std::string text = LevelText(ShownLevel());
  // The 52 characters cover the opening brace, the format and version lines, and the start of the
  // width line, which fixes the order of the header.
  EXPECT_EQ(text.substr(0, 52), "{\n  \"format\": \"kelvora level\",\n  \"version\": 1,\n  \"wi");
  EXPECT_NE(text.find("\n  \"back\": [\n    [20, 4, 20],\n    [20, 1, 20]\n  ],\n"), std::string::npos);
  // The change is applied to a fresh sample level. The line is the whole line expected afterwards,
  // with its indent and any comma at its end.
  struct Case {
    const char* name;
    void (*change)(Level&);
    std::string line;
  };
  // Cells count from 1, so ulBack[2][3] is the last cell of the second row in a level 3 wide and 2
  // high. The guard's X takes 65535, the largest value of 16 bits.
  const Case cases[] = {
      {"a cell", [](Level& l) { l.ulBack[2][3] = 7; }, "    [20, 1, 7]"},
      {"a guard's X", [](Level& l) { l.ulGuardX[2] = 65535; },
       "    {\"X\": 65535, \"Y\": 42, \"dir\": 1, \"HP\": 4, \"A\": 2, \"B\": 5, \"C\": 0, \"D\": 3, \"E\": 6, \"F\": 1},"},
      {"the prince", [](Level& l) { l.ulPrinceY = 44; }, "  \"Prince\": {\"X\": 16, \"Y\": 44},"},
      {"a text line", [](Level& l) { strcpy(l.arTextLine[1], "A \"big\" room."); }, "    \"A \\\"big\\\" room.\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the change of the case before, so each text differs from the unchanged one by a
    // single edit.
    FillSampleLevel(1);
    c.change(ShownLevel());
    EXPECT_EQ(ChangedLines(text, LevelText(ShownLevel())), std::vector<std::string>{c.line});
  }
}

TEST(LevelTextForm, TextThatIsNotUtf8GoesAsByteCodes) {
  FillSampleLevel(1);
  // The byte E9 opens a longer UTF-8 sequence, and nothing follows it here. The whole line then
  // becomes an array of codes, the plain letters included: 67, 97, 102 and 233.
  strcpy(ShownLevel().arTextLine[1], "Caf\xE9");
  const std::string text = LevelText(ShownLevel());
  EXPECT_NE(text.find("\"text\": [\n    [67, 97, 102, 233]\n  ]\n}\n"), std::string::npos);
  const LevelPointer back = NewLevel();
  ASSERT_EQ(LevelFromText(text, "level.json", *back), 0) << sError;
  EXPECT_STREQ(back->arTextLine[1], "Caf\xE9");
}

// Replaces the first occurrence of from in text by to; the case fails when
// the text has none.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // With npos, replace would throw and end the test. The failed EXPECT reports the missing text,
  // and the unedited text is returned.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(LevelTextForm, RefusalsNameTheirPlaceAndKeepTheLevel) {
  FillSampleLevel(1);
  const std::string text = LevelText(ShownLevel());
  // Runs as far as "HP" so that it matches one particular guard; an edit of this start leaves the
  // rest of that guard's object in place.
  const std::string guard3 = "{\"X\": 32, \"Y\": 18, \"dir\": 0, \"HP\": 5";
  struct Case {
    std::string text;
    // Only the start of the message is given, so wording that the JSON parser adds after it need
    // not be listed.
    std::string error;
  };
  const Case cases[] = {
      {"{\"format\": 3\n", "level.json: line 2, column 1: not valid JSON (syntax error while parsing object - "
                         "unexpected end of input; expected '}')"},
      {Edited(text, "\"width\": 3,", "\"width\": 3,,"), "level.json: line 4, column 14: not valid JSON"},
      {"[1, 2]", "level.json: the text is not a JSON object"},
      {Edited(text, "kelvora level", "other"), "level.json: \"format\" is not \"kelvora level\""},
      {Edited(text, "\"version\": 1", "\"version\": 2"), "level.json: the text: \"version\" is 2; this editor reads versions 1 to 1"},
      {Edited(text, guard3, "{\"X\": 70000, \"Y\": 18, \"dir\": 0, \"HP\": 5"),
       "level.json: guard 3: \"X\" is 70000; a position is 16 bits"},
      {Edited(text, guard3, "{\"X\": -1, \"Y\": 18, \"dir\": 0, \"HP\": 5"),
       "level.json: guard 3: \"X\" is -1; a position is 16 bits"},
      {Edited(text, guard3, "{\"X\": 32, \"Y\": 18, \"dir\": 0, \"HP\": 256"),
       "level.json: guard 3: \"HP\" is 256; the field is 8 bits"},
      {Edited(text, guard3, "{\"X\": 32, \"Y\": 18, \"dir\": 0, \"HP\": 5.5"),
       "level.json: guard 3: \"HP\" is not a whole number"},
      {Edited(text, guard3, "{\"X\": 32, \"Y\": 18, \"dir\": 0"), "level.json: guard 3 lacks \"HP\""},
      {Edited(text, "\"time open\": 12", "\"time open\": 65536"),
       "level.json: gate 1: \"time open\" is 65536; the field is 16 bits"},
      {Edited(text, "\"Prince\": {\"X\": 16, ", "\"Prince\": {"), "level.json: the prince lacks \"X\""},
      {Edited(text, "{\"A\": 1, \"B\": 0, \"Nr\": 49}", "{\"A\": 1, \"B\": 0}"), "level.json: front type 1 lacks \"Nr\""},
      {Edited(text, "\"gates\"", "\"gatez\""), "level.json: the level lacks \"gates\""},
      {Edited(text, "[20, 1, 20]", "[20, 1]"), "level.json: back row 2 has 2 cells; the level is 3 wide"},
      {Edited(text, "[20, 1, 20]", "[20, 1, 256]"), "level.json: back row 2: \"column 3\" is 256; a cell code is 8 bits"},
      {Edited(text, "\"height\": 2", "\"height\": 3"), "level.json: \"back\" has 2 rows; the level is 3 high"},
      {Edited(text, "\"width\": 3", "\"width\": 256"),
       "level.json: the level: \"width\" is 256; a level is at most 255 cells wide"},
      {Edited(text, "\"A small room.\"", "\"A small room that goes on and on.\""),
       "level.json: text line 1 is 33 bytes long; a line holds at most 24"},
      {Edited(text, "\"A small room.\"", "\"\""), "level.json: text line 1 is empty; the level file holds no empty line"},
      {Edited(text, "\"A small room.\"", "\"A\\\\B\""),
       "level.json: text line 1 holds a backslash or a zero byte, which a line of the level file cannot hold"},
      {Edited(text, "\"A small room.\"", "\"a\", \"b\", \"c\", \"d\", \"e\", \"f\", \"g\", \"h\", \"i\", \"j\", \"k\", \"l\", \"m\""),
       "level.json: \"text\" has 13 lines; a level holds at most 12"},
      {Edited(text, "\"A small room.\"", "7"), "level.json: text line 1 is neither a string nor an array of byte codes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    FillSampleLevel(1);
    const std::string before = LevelFileBytes();
    // The target is a filled level, not an empty one, so that a refusal coming after part of the
    // text was stored would show in the bytes compared below.
    EXPECT_EQ(LevelFromText(c.text, "level.json", ShownLevel()), -1);
    EXPECT_EQ(std::string(sError).substr(0, c.error.size()), c.error);
    EXPECT_EQ(LevelFileBytes(), before);
  }
}

TEST(LevelTextForm, ListLongerThanItsTableIsRefused) {
  FillSampleLevel(1);
  std::string text = LevelText(ShownLevel());
  std::string chompers = "\"chompers\": [\n";
  // The loop includes kListCapacity itself, so the added entries alone are one too many. Each ends
  // in a comma, which is valid JSON because the sample's own entries follow.
  for (uint32_t i = 0; i <= kListCapacity; i++) chompers += "{\"X\": 0, \"Y\": 0, \"A\": 0},";
  text = Edited(text, "\"chompers\": [\n", chompers);
  EXPECT_EQ(LevelFromText(text, "level.json", ShownLevel()), -1);
  // The 1002 entries added and the level's own 3.
  EXPECT_STREQ(sError, "level.json: \"chompers\" has 1005 entries; the list holds at most 1001");
}

}  // namespace
