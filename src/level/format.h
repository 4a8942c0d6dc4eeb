// The level file layout: the records of a level file in their order, each
// with its shape and the fields it fills in a Level (level/format.cpp). The
// reader, the writer and the debug dump all walk it.
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstdint>

#include "level/tables.h"

// One field of a record: its width in the file (1 or 2 bytes, little-endian)
// and the table it fills; entry i of a list is column[i], a single value is
// column[0]. The label names it in the debug dump.
struct LevelField {
  const char* label;
  int width;
  Column column;
};
// The shapes of record: the back grid (width and height bytes, then the
// rows of cell bytes), a list (a 2-byte count, then its entries), a pair of
// single 2-byte positions, an ignored 2-byte word (written as 0), and the
// text block (a 2-byte length, then the lines, each ended by a backslash).
enum RecordShape { kBackGrid, kCountedList, kPair, kZeroWord, kTextBlock };
constexpr int kMaxRecordFields = 10;
struct LevelRecord {
  RecordShape shape;
  const char* name;     // list, text: its name in a refusal; pair: in the dump
  const char* heading;  // dump line before the count; nullptr for none
  const char* entry;    // dump label of a list entry; nullptr: the front's kind
  uint32_t Level::*count;  // list, text: its count
  uint32_t capacity;    // list, text: the most the table holds
  int fields;
  LevelField field[kMaxRecordFields];
};
constexpr int kLevelRecords = 19;
// The records of the object lists and of the first single position (the
// prince, the other four following it).
enum LevelRecordIndex {
  kRecordFronts = 4,
  kRecordPrince = 5,
  kRecordChompers = 10,
  kRecordSpikes,
  kRecordGates,
  kRecordRaise,
  kRecordGuards,
  kRecordPotions,
  kRecordLoose,
};
extern const LevelRecord kLevelFormat[kLevelRecords];
// The bytes of one entry of a list or of a pair.
uint32_t EntryBytes(const LevelRecord& record);
