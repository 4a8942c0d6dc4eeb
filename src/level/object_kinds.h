// The object kinds of a level: the eight lists and the five single
// positions, one row each in kObjectKindTable (level/object_kinds.cpp), and
// the kinds of decoration by their kind code.
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstdint>

#include "level/grid.h"
#include "level/tables.h"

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
// The kind code of front index, or kNoFrontCode. Inline: the map asks it
// for every decoration on every redraw.
inline uint32_t FrontCode(const Level& level, uint32_t index) {
  const uint32_t type = level.ulFrontType[index];
  return type < level.ulFrontTypes && type < kSmallListSlots - 1 ? level.ulFrontTypeNr[type + 1] : kNoFrontCode;
}
// What is known of each kind of decoration, by kind code less
// kFirstFrontCode: its name (the bottom bar's, the dump's) and its snap.
struct FrontKind {
  const char* name;
  Snap snap;
};
extern const FrontKind kFrontKinds[kFrontCodes];
// The name of a known kind code, nullptr for another.
const char* FrontName(uint32_t code);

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

// One value of an object that the object editor sets: the column it fills
// and the editor's range for it, 0 to maximum (the column holds step times
// the value shown); the value the editor offers first; and, for a value the
// game reads as one of a few choices, the word the level check names it by
// when it lies outside that range (nullptr: the check leaves it alone);
// and how the bottom bar says it.
constexpr int kMaxEditorValue = 255;
// The bottom bar says a value as before, the column's number or the word of
// its choice, then after: "opens gate 4", ", 5 hit points". Choices hold the
// word for each choice 0 to maximum, then the word for any other value;
// nullptr says the number.
struct ValueWords {
  const char* before;
  const char* after;
  const char* const* choices;
};
struct KindValue {
  Column column;
  int maximum;
  int step;
  int opening;
  const char* checked;
  ValueWords said;
};
constexpr int kMaxKindValues = 8;

// Everything the game's level knows of one kind of object, in one row: the
// record of the level file layout that holds it (a list: its count, its
// position fields and every field of a record, moved together when an entry
// moves; a single position: a pair), the words that name it, whether a
// level keeps one, the values the object editor sets with their ranges, and
// its snap.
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
  // Whether the bottom bar names an entry by one and its number from 0
  // ("gate 2"), as raise buttons name gates, instead of by name.
  bool numbered;
  KindValue values[kMaxKindValues];  // in the editor's order; column unset past the last
  // Whether the first value picks among the kind's forms (its snaps and
  // pictures: a side, a direction, a potion type); decorations are picked
  // by their kind code instead.
  bool picks;
  Snap snap;             // the kind's snap, or that of a pick past snaps
  const Snap* snaps;     // the snap of each pick, nullptr when one serves all
  uint32_t snapCount;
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
// The number of values the object editor sets for an object of the kind.
int KindValues(int kind);
// The value that picks among the forms of entry index of the kind: a
// decoration's kind code less kFirstFrontCode (past the kinds of decoration
// when the code is unknown), the first value of a kind that picks, 0 for
// the others.
uint32_t PickOf(Level& level, int kind, uint32_t index);
// What picks among one kind's forms in one level, looked up once for a run
// over the kind's entries (the map's redraw) and then read per entry by
// PickAt, which gives what PickOf gives.
struct PickColumn {
  bool front;              // decorations, picked by their kind code
  const uint32_t* values;  // a kind that picks: its first value; else nullptr
};
PickColumn PickColumnOf(Level& level, int kind);
inline uint32_t PickAt(const Level& level, const PickColumn& picks, uint32_t index) {
  if (picks.front) return FrontCode(level, index) - kFirstFrontCode;  // an unknown code wraps past
  return picks.values != nullptr ? picks.values[index] : 0;
}
