// The game's level, one Level (level/tables.h) at a time: the values and
// ranges of its fields, the object kinds, the level file layout with its
// reader and writer, the operations on object lists, the snap of objects and
// the level check. Every function takes the Level it works on.
//
// Layer rule: a folder includes only folders below it. level/ sits above
// app/, package/ and media/ and knows nothing of the editing session or of
// any screen: callers pass in what it needs.
//
// Every value is an unsigned 32-bit number, whatever its width in the file.
// Object lists are 1-based: entry i of a list is at index i for i from 1 to its
// count; index 0 is never used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/app.h"
#include "level/tables.h"

// What the level text editor takes: a line grows while it is shorter than
// kTypedLineLimit, by the characters the game's font has glyphs for (letters
// and a few marks).
constexpr int kTypedLineLimit = 22;
constexpr bool IsLineCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '!' || c == '\'' ||
         c == '.';
}

// The ranges the object editor gives the values of an object: every value
// runs from 0 to kMaxEditorValue but the sides (spikes and loose floors: 0
// left, 1 right), the guard's direction and the potion type; a gate's time
// open is set in steps of kTicksPerStep ticks.
constexpr int kMaxEditorValue = 255;
constexpr int kMaxSide = 1;
constexpr int kMaxGuardDir = 1;
constexpr int kMaxPotionType = 3;
constexpr int kTicksPerStep = 12;

// The kinds of decoration: front kind codes kFirstFrontCode and the six
// after it (torch, ...); kNoFrontCode stands for a front whose type lies
// past the level's type table.
constexpr uint32_t kFirstFrontCode = 0x30;
constexpr int kFrontCodes = 7;
constexpr uint32_t kNoFrontCode = 0xFFFFFFFFu;
// The one rule for a decoration the game and the tile tables know: the
// check, the object editor and the map all ask it.
constexpr bool KnownFrontCode(uint32_t code) {
  return code >= kFirstFrontCode && code < kFirstFrontCode + kFrontCodes;
}

// The object kinds, in the order the nearest-object search takes them.
enum ObjectKind {
  kKindFront = 1,
  kKindChomper,
  kKindSpikes,
  kKindGate,
  kKindRaise,
  kKindGuard,
  kKindPotion,
  kKindLoose,
};
constexpr int kObjectKinds = kKindLoose;
// Whether the kind is one of the eight lists (not a single position).
constexpr bool IsListKind(int kind) { return kind >= 1 && kind <= kObjectKinds; }

// The five single positions, as kinds after the lists, in the order the
// level file holds them.
enum PositionKind {
  kKindPrince = kObjectKinds + 1,
  kKindExitTrigger,
  kKindSaveTrigger,
  kKindEntranceImage,
  kKindExitImage,
};
constexpr int kAllKinds = kKindExitImage;

// A map position as it is placed on the screen or measured: the signed value
// of its low 16 bits, the width it has in the level file. Small negative
// positions are legitimate near the edges.
constexpr int MapValue(uint32_t v) {
  const int low = static_cast<int>(v & 0xFFFF);
  return low >= 0x8000 ? low - 0x10000 : low;
}
// A map position (or a field value) as the tables hold it: the 16-bit word
// the level file holds, a negative position as its two's complement in 16
// bits. An edit stores it in the form a reload gives, so that putting an
// object back where it was changes nothing, before a save or after it.
constexpr uint32_t Stored(int v) { return static_cast<uint32_t>(v) & 0xFFFF; }

// ---- The object kinds (level/object_kinds.cpp) ----------------------------

// What every user knows of one kind of object: the record of the level
// file layout that holds it (a list: its count, its position fields and every
// field of a record, moved together when an entry moves; a single position:
// a pair) and the words that name it.
constexpr int kMaxObjectFields = 10;
struct ObjectKindInfo {
  int record;  // in kLevelFormat
  int x, y;    // the record's fields of the position
  const char* name;    // the phrase "a guard", "the prince"
  const char* plural;  // lists: "guards", in the message of a full list
  // Whether a level keeps one of the kind (its first entry stays when it
  // would go), with the refusal shown when its last one would be deleted and
  // the kind as the status line names one ("Each level keeps at least one
  // gate"); both nullptr for kinds a level may lack.
  bool kept;
  const char* refusal;
  const char* one;
};
// Indexed by ObjectKind and PositionKind; entry 0 is no kind.
extern const ObjectKindInfo kObjectKindTable[kAllKinds + 1];
// One kind's columns in one level: count nullptr for a single position
// (whose x and y are at [0]); the fields of a list's record in order, the
// rest nullptr.
struct ObjectList {
  const ObjectKindInfo& info;
  uint32_t* count;
  uint32_t* x;
  uint32_t* y;
  uint32_t* fields[kMaxObjectFields];
};
ObjectList ListOf(Level& level, int kind);


// ---- The level file layout (level/format.cpp) ----------------------------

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

// Reader. The level file of level n in the work folder: uncomp/<n>.lvl.
void LevelFilePath(int level, char* path, size_t size);
// Reads the level file at path into the tables. Returns 0 when read, -1
// with the reason in sError when the file cannot be opened, or 1 with the
// reason in sError when a count does not fit its table (the tables then hold
// a partly read level). Neither ends the program nor prints the debug dump;
// LevelLoad does both.
int LevelReadFile(Level& level, const char* path);
uint32_t ReadFromFile(int fd, int count, unsigned char* buffer);
uint32_t BytesAsLU(const unsigned char* buffer, int count);
// Prints the tables to the console in the order of the level file (--debug).
void LevelDump(const Level& level);

// Writes one byte at the file's place and warns when it fails; returns 0, or
// -1 when the write failed.
int WriteByte(int fd, int value);
// The level file of the tables as they are now; also sets ulNrText to the
// length of the text block.
std::vector<unsigned char> LevelFileImage(Level& level);
// Writes the tables in the level file layout to path. The file at path is
// replaced only once the new one has been written whole and flushed (through
// its temporary file); on any failure it stays as it was. Reports through
// Warning, one message box at most. Returns 0 when written, -1 otherwise.
int LevelWriteFile(Level& level, const char* path);
// Writes the level file into path's temporary file only (package.h), for the
// save to pack and then rename; on failure no temporary file is left.
// Reports and returns as LevelWriteFile.
int LevelWriteTemporary(Level& level, const char* path);

// Object list operations. They count no change: their callers bracket them.
void ClearLevel(Level& level);
// Returns 0 when the front was added, -1 when a full list refused it (after a Warning).
// a and b are the new front's values.
int AddFront(Level& level, int x, int y, int code, uint32_t a, uint32_t b);
// To be called by every removal of a gate, with the gate's 0-based number
// and the number of gates the list held before it left: the raise buttons of
// the later gates are lowered by one, so that each still opens the gate it
// opened. Several gates removed at once are told one by one, each by its
// number and the list's length at that moment.
void GateRemoved(Level& level, uint32_t gate, uint32_t gates);

// ---- Objects by reference (level/objects.cpp) ----------------------------

// One object of the level: entry index (1-based) of the list of its kind, or
// index 0 for a single position; kind 0 is no object.
struct ObjectRef {
  int kind;
  uint32_t index;
};
// The object nearest to map point (x, y), measured as the delete mark's
// search measures (the sum of the distances along x and y, the first of
// equals kept), over the kinds 1 to lastKind in order: the lists, then the
// single positions. Its distance goes to *distance when that is given.
ObjectRef NearestObject(Level& level, int x, int y, int lastKind = kAllKinds, long* distance = nullptr);
// Whether the reference names an entry the lists hold.
bool ObjectExists(Level& level, const ObjectRef& object);
// The position columns of an existing object.
uint32_t& ObjectX(Level& level, const ObjectRef& object);
uint32_t& ObjectY(Level& level, const ObjectRef& object);
// The object's kind as a phrase, "a guard", "the prince".
const char* ObjectName(int kind);

// ---- Where the object editor puts objects (level/snap.cpp) ---------------

constexpr int kCellWidth = 16, kCellHeight = 24;  // a back cell in map pixels
// The remainders, modulo a cell's width and height, at which an object sits;
// kAsIs for an axis on which it sits wherever it was put.
constexpr int kAsIs = -1;
struct Snap {
  int x, y;
};
// The nearest point of the remainder on each axis.
int AlignX(int x, int remainder);
int AlignY(int y, int remainder);
// The snapped coordinate: as is on a kAsIs axis.
int SnapX(int x, const Snap& snap);
int SnapY(int y, const Snap& snap);
// The snap of an object of the kind: a front's by its kind code (first),
// a potion's by its type and a loose floor's by its side (first); first is
// not used for the other kinds. A code or value the editor has no tile for
// is placed as is.
Snap SnapOf(int kind, uint32_t first);
// The kind code of front index, or kNoFrontCode.
uint32_t FrontCode(Level& level, uint32_t index);
// Where the object editor would put the object at map point (x, y).
void SnapObject(Level& level, const ObjectRef& object, int x, int y, int* snappedX, int* snappedY);
// Whether (x, y) is a place for the object inside the level: the snap of a
// point of the level's pixels, which may lie up to half a cell past an edge.
bool PlaceInside(Level& level, const ObjectRef& object, int x, int y);
// The same for a level of width by height cells.
bool PlaceInsideSize(Level& level, const ObjectRef& object, int x, int y, int width, int height);
// Moves an object that lies outside the level to the snapped place of the
// nearest pixel inside it; leaves one inside as it is.
void PlaceIntoLevel(Level& level, const ObjectRef& object);

// ---- The level check (level/check.cpp) -------------------------------------

// What the game may trip over in a level: an object outside the level's
// cells (beyond the places the object editor's snap reaches), a raise button
// whose gate number (counted from 0) names no gate, a value outside the
// object editor's range, a decoration or back code the tile tables do not
// know, a text line the text editor would not take, a list shorter than the
// delete command keeps or longer than a list holds.
enum ProblemKind {
  kProblemOutside = 1,
  kProblemNoGate,
  kProblemValue,
  kProblemUnknownTile,
  kProblemText,
  kProblemCount,
};
constexpr int kProblemTextSize = 120;
struct LevelProblem {
  int kind;          // a ProblemKind
  ObjectRef object;  // kind 0 when no one object is concerned
  int row, column;   // the back cell (1-based) of an unknown back code; 0 otherwise
  bool placed;       // whether x, y is a map position (text lines and counts have none)
  int x, y;          // the object's position, the cell's top-left pixel
  char text[kProblemTextSize];  // one sentence, without the level's number
};
// Every problem of the tables in memory, objects in list order, then the
// back grid row by row, the text lines and the counts.
std::vector<LevelProblem> CheckLevel(Level& level);
// The objects' part of the check alone: their places, gate numbers, values
// and decoration codes.
std::vector<LevelProblem> CheckLevelObjects(Level& level);
// Each entry of a list as the check names it: "raise button 3", "the prince".
void ObjectLabel(const ObjectRef& object, char* text, size_t size);

// The object's kind with its values, as the bottom bar names the object
// under the pointer: "gate 2: open 120", "a raise button: opens gate 2",
// "spikes: right side"; a single position by its name alone
// (level/object_values.cpp).
void DescribeObject(Level& level, const ObjectRef& object, char* text, size_t size);

