// The one table of the object kinds: the eight lists and the five single
// positions, each by its record of the level file layout and the words that
// name it.
#include "level/format.h"
#include "level/object_kinds.h"
#include "level/tables.h"

const ObjectKindInfo kObjectKindTable[kAllKinds + 1] = {
    {},
    {kRecordFronts, 0, 1, "a decoration", "fronts", true,
     "Cannot remove: each level must have 1+ front.", "decoration"},
    {kRecordChompers, 0, 1, "a chomper", "chompers", false, nullptr, nullptr},
    {kRecordSpikes, 0, 1, "spikes", "spikes", true, "Cannot remove: each level must have 1+ spikes.",
     "set of spikes"},
    {kRecordGates, 0, 1, "a gate", "gates", true, "Cannot remove: each level must have 1+ gates.",
     "gate"},
    {kRecordRaise, 1, 2, "a raise button", "raise buttons", false, nullptr, nullptr},
    {kRecordGuards, 0, 1, "a guard", "guards", false, nullptr, nullptr},
    {kRecordPotions, 1, 2, "a potion", "potions", true,
     "Cannot remove: each level must have 1+ potions.", "potion"},
    {kRecordLoose, 0, 1, "a loose floor", "loose floors", false, nullptr, nullptr},
    {kRecordPrince, 0, 1, "the prince", nullptr, false, nullptr, nullptr},
    {kRecordPrince + 1, 0, 1, "the exit trigger", nullptr, false, nullptr, nullptr},
    {kRecordPrince + 2, 0, 1, "the save trigger", nullptr, false, nullptr, nullptr},
    {kRecordPrince + 3, 0, 1, "the entrance picture", nullptr, false, nullptr, nullptr},
    {kRecordPrince + 4, 0, 1, "the exit picture", nullptr, false, nullptr, nullptr},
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

uint32_t FrontCode(Level& level, uint32_t index) {
  const uint32_t type = level.ulFrontType[index];
  return type < level.ulFrontTypes && type < kSmallListSlots - 1 ? level.ulFrontTypeNr[type + 1] : kNoFrontCode;
}
