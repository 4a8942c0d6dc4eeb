// The level file layout: every record in file order, each as its fields with
// their width and the table they fill. The reader, the writer, the debug dump
// and the sample generator all walk this one table, so a change to the format
// is made here.
#include <initializer_list>

#include "level/level.h"

namespace {

constexpr uint32_t kMaxEntries = kListSlots - 1;
constexpr uint32_t kMaxSmall = kSmallListSlots - 1;

constexpr LevelRecord List(const char* name, const char* heading, const char* entry,
                           uint32_t* count, uint32_t capacity,
                           std::initializer_list<LevelField> fields) {
  LevelRecord record = {kCountedList, name, heading, entry, count, capacity, 0, {}};
  for (const LevelField& field : fields) record.field[record.fields++] = field;
  return record;
}

constexpr LevelRecord Pair(const char* name, uint32_t* x, uint32_t* y) {
  return {kPair, name, nullptr, nullptr, nullptr, 0, 2, {{"X", 2, x}, {"Y", 2, y}}};
}

constexpr LevelRecord kZero = {kZeroWord, nullptr, nullptr, nullptr, nullptr, 0, 0, {}};

}  // namespace

const LevelRecord kLevelFormat[kLevelRecords] = {
    {kBackGrid, nullptr, "# Back", nullptr, nullptr, 0, 0, {}},
    List("unknown records", "# Unknown", "(Unknown)", &ulNrUnknown, kMaxSmall,
         {{"A", 1, ulUnknownA}, {"B", 1, ulUnknownB}, {"C", 1, ulUnknownC}, {"D", 1, ulUnknownD}}),
    kZero,
    List("front types", "Front types", "(Front type)", &ulFrontTypes, kMaxSmall,
         {{"A", 1, ulFrontTypeA}, {"B", 1, ulFrontTypeB}, {"Nr", 1, ulFrontTypeNr}}),
    // A front's dump label is the name of its kind, looked up in the type table.
    List("fronts", "# Front", nullptr, &ulNrFront, kMaxEntries,
         {{"X", 2, ulFrontX},
          {"Y", 2, ulFrontY},
          {"type", 1, ulFrontType},
          {"A", 1, ulFrontA},
          {"B", 1, ulFrontB}}),
    Pair("Prince", &ulPrinceX, &ulPrinceY),
    Pair("Exit trigger", &ulExitTriggerX, &ulExitTriggerY),
    Pair("Save trigger", &ulSaveTriggerX, &ulSaveTriggerY),
    Pair("Entrance image", &ulEntranceImageX, &ulEntranceImageY),
    Pair("Exit image", &ulExitImageX, &ulExitImageY),
    List("chompers", "# Chompers", "(Chomper)", &ulNrChompers, kMaxEntries,
         {{"X", 2, ulChomperX}, {"Y", 2, ulChomperY}, {"A", 1, ulChomperA}}),
    List("spikes", "# Spikes", "(Spikes)", &ulNrSpikes, kMaxEntries,
         {{"X", 2, ulSpikeX}, {"Y", 2, ulSpikeY}, {"right", 1, ulSpikeRight}}),
    List("gates", "# Gates", "(Gate)", &ulNrGates, kMaxEntries,
         {{"X", 2, ulGateX}, {"Y", 2, ulGateY}, {"time open", 2, ulGateTimeOpen}}),
    List("raise buttons", "# Raise", "(Raise)", &ulNrRaise, kMaxEntries,
         {{"Gate", 2, ulRaiseGate}, {"X", 2, ulRaiseX}, {"Y", 2, ulRaiseY}}),
    List("guards", "# Guards", "(Guard)", &ulNrGuards, kMaxEntries,
         {{"X", 2, ulGuardX},
          {"Y", 2, ulGuardY},
          {"dir", 1, ulGuardDir},
          {"HP", 1, ulGuardHP},
          {"A", 1, ulGuardA},
          {"B", 1, ulGuardB},
          {"C", 1, ulGuardC},
          {"D", 1, ulGuardD},
          {"E", 1, ulGuardE},
          {"F", 1, ulGuardF}}),
    List("potions", "# Potions (inc. save lamp anim.)", "(Potion)", &ulNrPotions, kMaxEntries,
         {{"Type", 1, ulPotionType}, {"X", 2, ulPotionX}, {"Y", 2, ulPotionY}}),
    List("loose floors", "# Loose", "(Loose)", &ulNrLoose, kMaxEntries,
         {{"X", 2, ulLooseX}, {"Y", 2, ulLooseY}, {"right", 1, ulLooseRight}}),
    kZero,
    {kTextBlock, "text bytes", "Text", nullptr, &ulNrText, kTextSlots - 1, 0, {}},
};

uint32_t EntryBytes(const LevelRecord& record) {
  uint32_t bytes = 0;
  for (int f = 0; f < record.fields; f++) bytes += static_cast<uint32_t>(record.field[f].width);
  return bytes;
}
