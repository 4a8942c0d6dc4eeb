// The object kinds of a level: the eight lists and the five single
// positions, one row each in kObjectKindTable (level/object_kinds.cpp), and
// the kinds of decoration by their kind code.
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstdint>

#include "level/tables.h"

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
// The kind code of front index, or kNoFrontCode.
uint32_t FrontCode(Level& level, uint32_t index);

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
