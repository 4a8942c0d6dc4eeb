// The level file layout: every record in file order, each as its fields with
// their width and the table they fill. The reader, the writer, the debug dump
// and the sample generator all walk this one table, so a change to the format
// is made here.
#include <initializer_list>

#include "level/format.h"
#include "level/tables.h"

namespace {

// Entries are stored from slot 1, so a table holds one entry fewer than it has slots.
constexpr uint32_t kMaxEntries = kListSlots - 1;
constexpr uint32_t kMaxSmall = kSmallListSlots - 1;

// Builds the record of a counted list. The fields must be given in the order of their bytes in the
// file, and there may be no more than kMaxRecordFields of them; the guards use all ten.
constexpr LevelRecord List(const char* name, const char* heading, const char* entry,
                           uint32_t Level::*count, uint32_t capacity,
                           std::initializer_list<LevelField> fields) {
  LevelRecord record = {kCountedList, name, heading, entry, count, capacity, 0, {}};
  // The record starts with fields at 0, so the counter serves as the next free place and ends as
  // the number of fields.
  for (const LevelField& field : fields) record.field[record.fields++] = field;
  return record;
}

// Two single values of 2 bytes each, X before Y. There is no count or capacity, and both columns
// are read at index 0, unlike the list entries, which start at 1.
constexpr LevelRecord Pair(const char* name, uint32_t Level::*x, uint32_t Level::*y) {
  return {kPair, name, nullptr, nullptr, nullptr, 0, 2, {{"X", 2, ColumnOf(x)}, {"Y", 2, ColumnOf(y)}}};
}

// Has neither fields nor a count, but must keep its place in the table: without it every later
// record would be taken from a position 2 bytes off.
constexpr LevelRecord kZero = {kZeroWord, nullptr, nullptr, nullptr, nullptr, 0, 0, {}};

}  // namespace

// The position of a record is both its place in the file and its index in LevelRecordIndex: fronts
// at 4, the prince at 5, chompers at 10. Adding, removing or moving one means changing that enum
// and kLevelRecords too. With fewer records than kLevelRecords the array still compiles, and the
// zeroed rest would pass for back grids, the shape with value 0. Field order matters as well:
// raise buttons store the gate and potions the type ahead of X and Y.
const LevelRecord kLevelFormat[kLevelRecords] = {
    {kBackGrid, nullptr, "# Back", nullptr, nullptr, 0, 0, {}},
    List("unknown records", "# Unknown", "(Unknown)", &Level::ulNrUnknown, kMaxSmall,
         {{"A", 1, ColumnOf(&Level::ulUnknownA)}, {"B", 1, ColumnOf(&Level::ulUnknownB)}, {"C", 1, ColumnOf(&Level::ulUnknownC)}, {"D", 1, ColumnOf(&Level::ulUnknownD)}}),
    kZero,
    List("front types", "Front types", "(Front type)", &Level::ulFrontTypes, kMaxSmall,
         {{"A", 1, ColumnOf(&Level::ulFrontTypeA)}, {"B", 1, ColumnOf(&Level::ulFrontTypeB)}, {"Nr", 1, ColumnOf(&Level::ulFrontTypeNr)}}),
    // A front's dump label is the name of its kind, looked up in the type table.
    List("fronts", "# Front", nullptr, &Level::ulNrFront, kMaxEntries,
         {{"X", 2, ColumnOf(&Level::ulFrontX)},
          {"Y", 2, ColumnOf(&Level::ulFrontY)},
          {"type", 1, ColumnOf(&Level::ulFrontType)},
          {"A", 1, ColumnOf(&Level::ulFrontA)},
          {"B", 1, ColumnOf(&Level::ulFrontB)}}),
    Pair("Prince", &Level::ulPrinceX, &Level::ulPrinceY),
    Pair("Exit trigger", &Level::ulExitTriggerX, &Level::ulExitTriggerY),
    Pair("Save trigger", &Level::ulSaveTriggerX, &Level::ulSaveTriggerY),
    Pair("Entrance image", &Level::ulEntranceImageX, &Level::ulEntranceImageY),
    Pair("Exit image", &Level::ulExitImageX, &Level::ulExitImageY),
    List("chompers", "# Chompers", "(Chomper)", &Level::ulNrChompers, kMaxEntries,
         {{"X", 2, ColumnOf(&Level::ulChomperX)}, {"Y", 2, ColumnOf(&Level::ulChomperY)}, {"A", 1, ColumnOf(&Level::ulChomperA)}}),
    List("spikes", "# Spikes", "(Spikes)", &Level::ulNrSpikes, kMaxEntries,
         {{"X", 2, ColumnOf(&Level::ulSpikeX)}, {"Y", 2, ColumnOf(&Level::ulSpikeY)}, {"right", 1, ColumnOf(&Level::ulSpikeRight)}}),
    List("gates", "# Gates", "(Gate)", &Level::ulNrGates, kMaxEntries,
         {{"X", 2, ColumnOf(&Level::ulGateX)}, {"Y", 2, ColumnOf(&Level::ulGateY)}, {"time open", 2, ColumnOf(&Level::ulGateTimeOpen)}}),
    List("raise buttons", "# Raise", "(Raise)", &Level::ulNrRaise, kMaxEntries,
         {{"Gate", 2, ColumnOf(&Level::ulRaiseGate)}, {"X", 2, ColumnOf(&Level::ulRaiseX)}, {"Y", 2, ColumnOf(&Level::ulRaiseY)}}),
    List("guards", "# Guards", "(Guard)", &Level::ulNrGuards, kMaxEntries,
         {{"X", 2, ColumnOf(&Level::ulGuardX)},
          {"Y", 2, ColumnOf(&Level::ulGuardY)},
          {"dir", 1, ColumnOf(&Level::ulGuardDir)},
          {"HP", 1, ColumnOf(&Level::ulGuardHP)},
          {"A", 1, ColumnOf(&Level::ulGuardA)},
          {"B", 1, ColumnOf(&Level::ulGuardB)},
          {"C", 1, ColumnOf(&Level::ulGuardC)},
          {"D", 1, ColumnOf(&Level::ulGuardD)},
          {"E", 1, ColumnOf(&Level::ulGuardE)},
          {"F", 1, ColumnOf(&Level::ulGuardF)}}),
    List("potions", "# Potions (inc. save lamp anim.)", "(Potion)", &Level::ulNrPotions, kMaxEntries,
         {{"Type", 1, ColumnOf(&Level::ulPotionType)}, {"X", 2, ColumnOf(&Level::ulPotionX)}, {"Y", 2, ColumnOf(&Level::ulPotionY)}}),
    List("loose floors", "# Loose", "(Loose)", &Level::ulNrLoose, kMaxEntries,
         {{"X", 2, ColumnOf(&Level::ulLooseX)}, {"Y", 2, ColumnOf(&Level::ulLooseY)}, {"right", 1, ColumnOf(&Level::ulLooseRight)}}),
    kZero,
    {kTextBlock, "text bytes", "Text", nullptr, &Level::ulNrText, kTextSlots - 1, 0, {}},
};

// Adds up the field widths: a front takes 2 + 2 + 1 + 1 + 1 = 7 bytes, a guard 2 + 2 + 8 = 12, a
// pair 4. A list's 2-byte count is not included. The back grid, the zero word and the text block
// have no fields and give 0, so their size can't be taken from here.
uint32_t EntryBytes(const LevelRecord& record) {
  uint32_t bytes = 0;
  for (int f = 0; f < record.fields; f++) bytes += static_cast<uint32_t>(record.field[f].width);
  return bytes;
}
