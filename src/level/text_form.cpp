// The text form of a level, written and read by walking the level file
// layout (kLevelFormat): every list is an array under the record's name with
// one object a line whose keys are the record's field labels, every pair an
// object, the back grid one array of cell codes a row. The writer lays the
// text out itself, so that the key order and the line breaks never change;
// the reader takes any JSON and checks every value against its field's width.
//
// A text is read into a new level and written out as a level file, and that
// file is read back as the result: the level then holds exactly what a
// reload of the saved file gives.
#include "level/text_form.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "app/app.h"
#include "level/check.h"
#include "level/format.h"
#include "level/objects_in_box.h"
#include "level/reader.h"
#include "level/tables.h"
#include "level/writer.h"

using nlohmann::json;

namespace {

// ---- Writing ----------------------------------------------------------------

void Number(std::string& out, uint32_t value) {
  char digits[12];
  const int n = snprintf(digits, sizeof digits, "%lu", static_cast<unsigned long>(value));
  out.append(digits, static_cast<size_t>(n));
}

// {"X": 1, "Y": 2}: entry i of a list, or a pair at 0.
void Entry(std::string& out, const Level& level, const LevelRecord& record, uint32_t i) {
  out += '{';
  for (int f = 0; f < record.fields; f++) {
    if (f > 0) out += ", ";
    out += '"';
    out += record.field[f].label;
    out += "\": ";
    Number(out, record.field[f].column.In(level)[i]);
  }
  out += '}';
}

// A key and an array of count lines, line n written by line(n).
template <typename WriteLine>
void Lines(std::string& out, const char* key, uint32_t count, WriteLine line) {
  out += "  \"";
  out += key;
  out += "\": [";
  for (uint32_t n = 0; n < count; n++) {
    out += n == 0 ? "\n    " : ",\n    ";
    line(n);
  }
  out += count == 0 ? "],\n" : "\n  ],\n";
}

// A text line as a JSON string; a line that is not UTF-8 as its byte codes,
// which JSON can hold without change.
void TextLine(std::string& out, const char* line) {
  try {
    out += json(std::string(line)).dump();
  } catch (const json::type_error&) {
    out += '[';
    for (const char* c = line; *c != '\0'; c++) {
      if (c != line) out += ", ";
      Number(out, static_cast<unsigned char>(*c));
    }
    out += ']';
  }
}

void Record(std::string& out, const Level& level, const LevelRecord& record) {
  switch (record.shape) {
    case kBackGrid:
      out += "  \"width\": ";
      Number(out, level.ulWidth);
      out += ",\n  \"height\": ";
      Number(out, level.ulHeight);
      out += ",\n";
      Lines(out, "back", level.ulHeight, [&](uint32_t row) {
        out += '[';
        for (uint32_t column = 1; column <= level.ulWidth; column++) {
          if (column > 1) out += ", ";
          Number(out, level.ulBack[row + 1][column]);
        }
        out += ']';
      });
      break;
    case kCountedList:
      Lines(out, record.name, level.*record.count, [&](uint32_t n) { Entry(out, level, record, n + 1); });
      break;
    case kPair:
      out += "  \"";
      out += record.name;
      out += "\": ";
      Entry(out, level, record, 0);
      out += ",\n";
      break;
    case kZeroWord:
      break;
    case kTextBlock: {
      // The level file holds the lines that are not empty, in order.
      std::vector<const char*> lines;
      for (int row = 1; row <= kLevelLines; row++) {
        if (level.arTextLine[row][0] != '\0') lines.push_back(level.arTextLine[row]);
      }
      Lines(out, "text", static_cast<uint32_t>(lines.size()), [&](uint32_t n) { TextLine(out, lines[n]); });
      break;
    }
  }
}

// ---- Reading ----------------------------------------------------------------

// A refusal: the text of the message after the file's name.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] __attribute__((format(printf, 1, 2))) void Refuse(const char* format, ...) {
  char text[kMessageSize + 1];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  throw Refusal(text);
}

// How an object is named in a refusal: the level check's name of its kind
// ("guard 3", "the prince"), else the record's name as one entry ("front
// type 2").
std::string WhereOf(int recordIndex, uint32_t entry) {
  char text[kMessageSize + 1];
  for (int kind = 1; kind <= kAllKinds; kind++) {
    if (kObjectKindTable[kind].record != recordIndex) continue;
    ObjectLabel({kind, IsListKind(kind) ? entry : 0}, text, sizeof text);
    return text;
  }
  const std::string name = kLevelFormat[recordIndex].name;
  snprintf(text, sizeof text, "%.*s %lu", static_cast<int>(name.size() - 1), name.c_str(),
           static_cast<unsigned long>(entry));
  return text;
}

const json& Member(const json& object, const std::string& where, const char* key) {
  if (!object.is_object()) Refuse("%s is not an object", where.c_str());
  const auto found = object.find(key);
  if (found == object.end()) Refuse("%s lacks \"%s\"", where.c_str(), key);
  return *found;
}

const json& Array(const json& object, const std::string& where, const char* key) {
  const json& value = Member(object, where, key);
  if (!value.is_array()) Refuse("%s: \"%s\" is not an array", where.c_str(), key);
  return value;
}

// A whole number from 0 to max; rule says why in a refusal.
uint32_t Whole(const json& value, const std::string& where, const char* key, uint32_t max, const char* rule) {
  if (!value.is_number_integer()) Refuse("%s: \"%s\" is not a whole number", where.c_str(), key);
  if (value.is_number_unsigned() && value.get<unsigned long long>() <= max) {
    return static_cast<uint32_t>(value.get<unsigned long long>());
  }
  Refuse("%s: \"%s\" is %s; %s", where.c_str(), key, value.dump().c_str(), rule);
}

const char* RuleOf(const LevelField& field) {
  if (field.width == 1) return "the field is 8 bits";
  const bool position = strcmp(field.label, "X") == 0 || strcmp(field.label, "Y") == 0;
  return position ? "a position is 16 bits" : "the field is 16 bits";
}

uint32_t FieldMax(const LevelField& field) { return field.width == 1 ? 0xFFu : 0xFFFFu; }

void ReadEntry(Level& level, const LevelRecord& record, const json& entry, const std::string& where, uint32_t i) {
  for (int f = 0; f < record.fields; f++) {
    const LevelField& field = record.field[f];
    field.column.In(level)[i] = Whole(Member(entry, where, field.label), where, field.label, FieldMax(field), RuleOf(field));
  }
}

void ReadBack(Level& level, const json& root) {
  level.ulWidth = Whole(Member(root, "the level", "width"), "the level", "width", kMaxLevelSide,
                        "a level is at most 255 cells wide");
  level.ulHeight = Whole(Member(root, "the level", "height"), "the level", "height", kMaxLevelSide,
                         "a level is at most 255 cells high");
  const json& back = Array(root, "the level", "back");
  if (back.size() != level.ulHeight) {
    Refuse("\"back\" has %zu rows; the level is %lu high", back.size(), static_cast<unsigned long>(level.ulHeight));
  }
  for (uint32_t row = 1; row <= level.ulHeight; row++) {
    const json& cells = back[row - 1];
    const std::string where = "back row " + std::to_string(row);
    if (!cells.is_array()) Refuse("%s is not an array", where.c_str());
    if (cells.size() != level.ulWidth) {
      Refuse("%s has %zu cells; the level is %lu wide", where.c_str(), cells.size(),
             static_cast<unsigned long>(level.ulWidth));
    }
    for (uint32_t column = 1; column <= level.ulWidth; column++) {
      const std::string key = "column " + std::to_string(column);
      level.ulBack[row][column] = Whole(cells[column - 1], where, key.c_str(), 0xFF, "a cell code is 8 bits");
    }
  }
}

// One text line's bytes: a string or an array of byte codes; the level file
// ends a line with a backslash and holds no empty line.
std::string TextBytes(const json& line, const std::string& where) {
  std::string bytes;
  if (line.is_string()) {
    bytes = line.get<std::string>();
  } else if (line.is_array()) {
    for (const json& code : line) bytes += static_cast<char>(Whole(code, where, "byte", 0xFF, "a byte is 8 bits"));
  } else {
    Refuse("%s is neither a string nor an array of byte codes", where.c_str());
  }
  if (bytes.empty()) Refuse("%s is empty; the level file holds no empty line", where.c_str());
  if (bytes.size() > kMaxTextLine) {
    Refuse("%s is %zu bytes long; a line holds at most %d", where.c_str(), bytes.size(), kMaxTextLine);
  }
  if (bytes.find('\\') != std::string::npos || bytes.find('\0') != std::string::npos) {
    Refuse("%s holds a backslash or a zero byte, which a line of the level file cannot hold", where.c_str());
  }
  return bytes;
}

void ReadText(Level& level, const json& root) {
  const json& lines = Array(root, "the level", "text");
  if (lines.size() > kLevelLines) {
    Refuse("\"text\" has %zu lines; a level holds at most %d", lines.size(), kLevelLines);
  }
  for (size_t n = 0; n < lines.size(); n++) {
    const std::string bytes = TextBytes(lines[n], "text line " + std::to_string(n + 1));
    memcpy(level.arTextLine[n + 1], bytes.data(), bytes.size());
  }
}

void ReadRecord(Level& level, const json& root, int recordIndex) {
  const LevelRecord& record = kLevelFormat[recordIndex];
  switch (record.shape) {
    case kBackGrid:
      ReadBack(level, root);
      break;
    case kCountedList: {
      const json& entries = Array(root, "the level", record.name);
      if (entries.size() > record.capacity) {
        Refuse("\"%s\" has %zu entries; the list holds at most %lu", record.name, entries.size(),
               static_cast<unsigned long>(record.capacity));
      }
      level.*record.count = static_cast<uint32_t>(entries.size());
      for (uint32_t i = 1; i <= level.*record.count; i++) {
        ReadEntry(level, record, entries[i - 1], WhereOf(recordIndex, i), i);
      }
      break;
    }
    case kPair:
      ReadEntry(level, record, Member(root, "the level", record.name), WhereOf(recordIndex, 0), 0);
      break;
    case kZeroWord:
      break;
    case kTextBlock:
      ReadText(level, root);
      break;
  }
}

void ReadFormat(const json& root) {
  if (!root.is_object()) Refuse("the text is not a JSON object");
  const json& format = Member(root, "the text", "format");
  if (!format.is_string() || format.get<std::string>() != kTextFormatName) {
    Refuse("\"format\" is not \"%s\"", kTextFormatName);
  }
  char rule[kMessageSize + 1];
  snprintf(rule, sizeof rule, "this editor reads versions 1 to %d", kTextFormatVersion);
  const uint32_t version = Whole(Member(root, "the text", "version"), "the text", "version", kTextFormatVersion, rule);
  if (version < 1) Refuse("the text: \"version\" is 0; %s", rule);
}

// Line and column (from 1) of the byte at offset.
void LineAndColumn(const std::string& text, size_t offset, size_t* line, size_t* column) {
  *line = 1;
  *column = 1;
  for (size_t i = 0; i < offset && i < text.size(); i++) {
    if (text[i] == '\n') {
      ++*line;
      *column = 1;
    } else {
      ++*column;
    }
  }
}

}  // namespace

std::string LevelText(const Level& level) {
  std::string out;
  out.reserve(64 + static_cast<size_t>(level.ulWidth) * level.ulHeight * 5 + 40000);
  out += "{\n  \"format\": \"";
  out += kTextFormatName;
  out += "\",\n  \"version\": ";
  Number(out, kTextFormatVersion);
  out += ",\n";
  for (const LevelRecord& record : kLevelFormat) Record(out, level, record);
  // The last member of the object takes no comma.
  out.erase(out.size() - 2, 1);
  out += "}\n";
  return out;
}

int LevelFromText(const std::string& text, const char* name, Level& level) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& error) {
    size_t line = 0, column = 0;
    LineAndColumn(text, error.byte > 0 ? error.byte - 1 : 0, &line, &column);
    // The parser's own words follow its place: "syntax error while parsing ...".
    const char* what = error.what();
    const char* place = strstr(what, "column ");
    const char* reason = place != nullptr ? strstr(place, ": ") : nullptr;
    snprintf(sError, sizeof sError, "%s: line %zu, column %zu: not valid JSON (%s)", name, line, column,
             reason != nullptr ? reason + 2 : what);
    return -1;
  }
  const LevelPointer read = NewLevel();
  try {
    ReadFormat(root);
    for (int r = 0; r < kLevelRecords; r++) ReadRecord(*read, root, r);
  } catch (const Refusal& refusal) {
    snprintf(sError, sizeof sError, "%s: %s", name, refusal.what());
    return -1;
  }
  const std::vector<unsigned char> file = LevelFileImage(*read);
  memset(static_cast<void*>(&level), 0, sizeof level);
  // The file was made from counts that fit: it reads whole.
  return LevelReadBytes(level, file.data(), file.size(), name) == 0 ? 0 : -1;
}
