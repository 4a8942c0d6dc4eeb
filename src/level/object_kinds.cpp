// The one table of the object kinds: the eight lists and the five single
// positions, each in one row (its record of the level file layout, the words
// that name it, whether a level keeps one, the values the object editor sets
// with their ranges, its snap), and the kinds of decoration by kind code.
#include "level/object_kinds.h"

#include "level/format.h"
#include "level/grid.h"

namespace {

constexpr Snap kFree = {kAsIs, kAsIs};

}  // namespace

constexpr FrontKind kFrontKinds[kFrontCodes] = {
    {"torch", kFree},
    {"pillar", {4, 21}},
    {"skeleton", {kAsIs, 13}},
    {"wall top /", {9, 0}},
    {"wall top :", {9, 0}},
    {"wall bottom", {11, 22}},
    {"climbable floor", {3, 3}},
};

namespace {

// The sides of spikes and loose floors (0 left, 1 right), the guard's
// direction and the potion type are the values the game reads as one of a
// few choices; a gate's time open is set in steps of kTicksPerStep ticks.
constexpr int kMaxSide = 1, kMaxGuardDir = 1, kMaxPotionType = 3, kTicksPerStep = 12;

constexpr Snap kPotionSnaps[kMaxPotionType + 1] = {{13, 18}, {12, 18}, {12, 18}, {8, 22}};
constexpr Snap kLooseSnaps[kMaxSide + 1] = {{12, 1}, {14, 1}};

struct FrontSnaps {
  Snap snap[kFrontCodes];
};
constexpr FrontSnaps MakeFrontSnaps() {
  FrontSnaps made{};
  for (int n = 0; n < kFrontCodes; n++) made.snap[n] = kFrontKinds[n].snap;
  return made;
}
constexpr FrontSnaps kFrontSnaps = MakeFrontSnaps();

// The words of the sides and directions, each with the word for a value
// past the choices.
constexpr const char* kSides[kMaxSide + 2] = {"left side", "right side", "unknown side"};
constexpr const char* kDirections[kMaxGuardDir + 2] = {"left", "right", "?"};

// A value the editor sets from 0 to 255 and the check leaves alone.
constexpr KindValue Byte(uint32_t (Level::*column)[kListSlots], ValueWords said, int opening = 0) {
  return {ColumnOf(column), kMaxEditorValue, 1, opening, nullptr, said};
}
// A value the game reads as one of the choices 0 to maximum.
constexpr KindValue Choice(uint32_t (Level::*column)[kListSlots], int maximum, const char* what,
                           ValueWords said) {
  return {ColumnOf(column), maximum, 1, 0, what, said};
}
// The guard's values A to F, said in a row after "A-F".
constexpr ValueWords kGuardLetter = {" ", "", nullptr};

}  // namespace

const ObjectKindInfo kObjectKindTable[kAllKinds + 1] = {
    {},
    {kRecordFronts, 0, 1, "a decoration", "fronts", true, "Cannot remove: each level must have 1+ front.",
     "decoration", false, {Byte(&Level::ulFrontA, {", A ", "", nullptr}), Byte(&Level::ulFrontB, {" B ", "", nullptr})}, false, kFree, kFrontSnaps.snap,
     kFrontCodes},
    {kRecordChompers, 0, 1, "a chomper", "chompers", false, nullptr, nullptr, false, {Byte(&Level::ulChomperA, {"A ", "", nullptr})}, false,
     {kAsIs, 22}, nullptr, 0},
    {kRecordSpikes, 0, 1, "spikes", "spikes", true, "Cannot remove: each level must have 1+ spikes.",
     "set of spikes", false, {Choice(&Level::ulSpikeRight, kMaxSide, "side", {"", "", kSides})}, true, {9, 0}, nullptr, 0},
    {kRecordGates, 0, 1, "a gate", "gates", true, "Cannot remove: each level must have 1+ gates.", "gate",
     true, {{ColumnOf(&Level::ulGateTimeOpen), kMaxEditorValue, kTicksPerStep, 0, "time open", {"open ", "", nullptr}}}, false, {6, 22},
     nullptr, 0},
    {kRecordRaise, 1, 2, "a raise button", "raise buttons", false, nullptr, nullptr, false, {Byte(&Level::ulRaiseGate, {"opens gate ", "", nullptr})},
     false, {15, 0}, nullptr, 0},
    {kRecordGuards, 0, 1, "a guard", "guards", false, nullptr, nullptr,
     false,
     {Choice(&Level::ulGuardDir, kMaxGuardDir, "direction", {"facing ", "", kDirections}),
      Byte(&Level::ulGuardHP, {", ", " hit points", nullptr}, 3), Byte(&Level::ulGuardA, {", A-F ", "", nullptr}),
      Byte(&Level::ulGuardB, kGuardLetter, 5), Byte(&Level::ulGuardC, kGuardLetter),
      Byte(&Level::ulGuardD, kGuardLetter, 6), Byte(&Level::ulGuardE, kGuardLetter),
      Byte(&Level::ulGuardF, kGuardLetter, 8)},
     true, {kAsIs, 18}, nullptr, 0},
    {kRecordPotions, 1, 2, "a potion", "potions", true, "Cannot remove: each level must have 1+ potions.",
     "potion", false, {Choice(&Level::ulPotionType, kMaxPotionType, "potion type", {"type ", "", nullptr})}, true, kFree, kPotionSnaps,
     kMaxPotionType + 1},
    {kRecordLoose, 0, 1, "a loose floor", "loose floors", false, nullptr, nullptr, false,
     {Choice(&Level::ulLooseRight, kMaxSide, "side", {"", "", kSides})}, true, kFree, kLooseSnaps, kMaxSide + 1},
    {kRecordPrince, 0, 1, "the prince", nullptr, false, nullptr, nullptr, false, {}, false, {kAsIs, 19}, nullptr, 0},
    {kRecordPrince + 1, 0, 1, "the exit trigger", nullptr, false, nullptr, nullptr, false, {}, false, {kAsIs, 18},
     nullptr, 0},
    {kRecordPrince + 2, 0, 1, "the save trigger", nullptr, false, nullptr, nullptr, false, {}, false, {7, 19}, nullptr,
     0},
    {kRecordPrince + 3, 0, 1, "the entrance picture", nullptr, false, nullptr, nullptr, false, {}, false, {kAsIs, 9},
     nullptr, 0},
    {kRecordPrince + 4, 0, 1, "the exit picture", nullptr, false, nullptr, nullptr, false, {}, false, {kAsIs, 9},
     nullptr, 0},
};

ObjectList ListOf(Level& level, int kind) {
  const ObjectKindInfo& info = kObjectKindTable[kind];
  const LevelRecord& record = kLevelFormat[info.record];
  ObjectList list = {info, nullptr, record.field[info.x].column.In(level),
                     record.field[info.y].column.In(level), {}};
  if (record.shape != kCountedList) return list;
  list.count = &(level.*record.count);
  for (int f = 0; f < record.fields; f++) list.fields[f] = record.field[f].column.In(level);
  return list;
}

const char* FrontName(uint32_t code) {
  return KnownFrontCode(code) ? kFrontKinds[code - kFirstFrontCode].name : nullptr;
}

int KindValues(int kind) {
  int n = 0;
  while (n < kMaxKindValues && kObjectKindTable[kind].values[n].column.list != nullptr) n++;
  return n;
}

PickColumn PickColumnOf(Level& level, int kind) {
  const ObjectKindInfo& info = kObjectKindTable[kind];
  return {kind == kKindFront, info.picks ? info.values[0].column.In(level) : nullptr};
}

uint32_t PickOf(Level& level, int kind, uint32_t index) { return PickAt(level, PickColumnOf(level, kind), index); }
