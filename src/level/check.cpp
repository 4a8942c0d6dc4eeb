// The level check: every place where the tables in memory hold what the game
// may trip over and the editor itself would never have written. The ranges
// are the object editor's (level/level.h), the places those of its snap
// (level/snap.cpp) and the back codes those of the tile sheet (media/).
#include <cstdio>
#include <cstring>

#include "level/level.h"
#include "media/media.h"

namespace {

// A field the object editor sets within a range: 0 to maximum, in steps.
struct ValueRange {
  // The object kind whose list holds the field; CheckObjects compares it with the kind it is
  // walking, so one kind may have several rows in kRanges.
  int kind;
  // The table of the field. CheckValue indexes it with the same 1-based entry number as the
  // object's position tables.
  Column column;
  const char* what;
  // The highest value allowed, itself included. The values are unsigned, so 0 needs no test as the
  // lower bound.
  uint32_t maximum;
  // Must not be 0, since CheckValue takes the remainder by it; 1 lets every value up to the
  // maximum pass.
  uint32_t step;
};
// A kind without a row here gets no value check at all. The gate's time is held in ticks, so its
// maximum is scaled by the same kTicksPerStep that serves as its step.
constexpr ValueRange kRanges[] = {
    {kKindSpikes, ColumnOf(&Level::ulSpikeRight), "side", kMaxSide, 1},
    {kKindGate, ColumnOf(&Level::ulGateTimeOpen), "time open", kMaxEditorValue * kTicksPerStep, kTicksPerStep},
    {kKindGuard, ColumnOf(&Level::ulGuardDir), "direction", kMaxGuardDir, 1},
    {kKindPotion, ColumnOf(&Level::ulPotionType), "potion type", kMaxPotionType, 1},
    {kKindLoose, ColumnOf(&Level::ulLooseRight), "side", kMaxSide, 1},
};

using Problems = std::vector<LevelProblem>;

// Appends a problem with an empty text and hands it back for the caller to fill in. The reference
// points into the vector and the next Add may move its elements, so each caller finishes its
// sentence before adding another. With object kind 0 the position stays unset.
LevelProblem& Add(Level& level, Problems& problems, int kind, const ObjectRef& object) {
  LevelProblem problem = {kind, object, 0, 0, false, 0, 0, {}};
  if (object.kind != 0) {
    problem.placed = true;
    problem.x = MapValue(ObjectX(level, object));
    problem.y = MapValue(ObjectY(level, object));
  }
  problems.push_back(problem);
  return problems.back();
}

// The object's label and position, "raise button 3 at 244, 120".
void Where(const LevelProblem& problem, char* text, size_t size) {
  // The callers pass a buffer of their own as well, not problem.text: they print the result into
  // problem.text afterwards, and snprintf must not read from the buffer it writes.
  char label[kProblemTextSize];
  ObjectLabel(problem.object, label, sizeof label);
  snprintf(text, size, "%s at %d, %d", label, problem.x, problem.y);
}

// The number of entries that may be read. A count above the list's capacity is cut to it, so that
// a walk from 1 to this number stays within the tables; CheckCounts reports the excess.
uint32_t Entries(const ObjectList& kind) {
  return *kind.count < kListCapacity ? *kind.count : kListCapacity;
}

void CheckPlace(Level& level, Problems& problems, const ObjectRef& object) {
  if (PlaceInside(level, object, MapValue(ObjectX(level, object)), MapValue(ObjectY(level, object)))) return;
  LevelProblem& problem = Add(level, problems, kProblemOutside, object);
  char where[kProblemTextSize];
  Where(problem, where, sizeof where);
  snprintf(problem.text, sizeof problem.text, "%s lies outside the level (%lu by %lu cells).", where,
           static_cast<unsigned long>(level.ulWidth), static_cast<unsigned long>(level.ulHeight));
}

// Gate numbers count from 0, so with three gates 0 to 2 pass and 3 is reported; with no gates
// every button is. The sentence shows the number as stored, not as a 1-based list position.
void CheckGate(Level& level, Problems& problems, uint32_t i) {
  if (level.ulRaiseGate[i] < level.ulNrGates) return;
  LevelProblem& problem = Add(level, problems, kProblemNoGate, {kKindRaise, i});
  char where[kProblemTextSize];
  Where(problem, where, sizeof where);
  snprintf(problem.text, sizeof problem.text, "%s opens gate %lu; the level has %lu gate%s.", where,
           static_cast<unsigned long>(level.ulRaiseGate[i]), static_cast<unsigned long>(level.ulNrGates),
           level.ulNrGates == 1 ? "" : "s");
}

// A value fails on either of two grounds. With a maximum of 50 and a step of 5, for example, 45
// passes, 47 is off the steps and 55 is above the maximum. Both get the same sentence, which names
// the whole range.
void CheckValue(Level& level, Problems& problems, const ValueRange& range, uint32_t i) {
  const uint32_t value = range.column.In(level)[i];
  if (value <= range.maximum && value % range.step == 0) return;
  LevelProblem& problem = Add(level, problems, kProblemValue, {range.kind, i});
  char where[kProblemTextSize];
  Where(problem, where, sizeof where);
  // Stays empty for a step of 1, where naming the steps would tell the reader nothing.
  char steps[32] = "";
  if (range.step > 1) snprintf(steps, sizeof steps, " in steps of %lu", static_cast<unsigned long>(range.step));
  snprintf(problem.text, sizeof problem.text, "%s has %s %lu; the object editor allows 0 to %lu%s.", where,
           range.what, static_cast<unsigned long>(value), static_cast<unsigned long>(range.maximum), steps);
}

void CheckFront(Level& level, Problems& problems, uint32_t i) {
  const uint32_t code = FrontCode(level, i);
  if (KnownFrontCode(code)) return;
  LevelProblem& problem = Add(level, problems, kProblemUnknownTile, {kKindFront, i});
  char where[kProblemTextSize];
  Where(problem, where, sizeof where);
  // Here the type leads to no code, so the sentence gives the type and the table's size; in the
  // other case the code exists and is itself the thing to show.
  if (code == kNoFrontCode) {
    snprintf(problem.text, sizeof problem.text, "%s has type %lu; the level's type table holds %lu.", where,
             static_cast<unsigned long>(level.ulFrontType[i]), static_cast<unsigned long>(level.ulFrontTypes));
  } else {
    snprintf(problem.text, sizeof problem.text, "%s has kind code 0x%02lX, which the tile tables do not know.",
             where, static_cast<unsigned long>(code));
  }
}

// Walks kinds, then entries, which gives the problems their list order. One object may add
// several: a raise button outside the level with a bad gate number yields two.
void CheckObjects(Level& level, Problems& problems) {
  for (int k = 1; k <= kAllKinds; k++) {
    const ObjectList kind = ListOf(level, k);
    // A kind without a count is a single object, addressed with index 0, and only its place is
    // checked. This test has to come before Entries, which reads through the count pointer.
    if (kind.count == nullptr) {
      CheckPlace(level, problems, {k, 0});
      continue;
    }
    for (uint32_t i = 1; i <= Entries(kind); i++) {
      CheckPlace(level, problems, {k, i});
      if (k == kKindRaise) CheckGate(level, problems, i);
      if (k == kKindFront) CheckFront(level, problems, i);
      for (const ValueRange& range : kRanges) {
        if (range.kind == k) CheckValue(level, problems, range, i);
      }
    }
  }
}

// Rows and columns count from 1, so the highest usable index is kBackSlots - 1; larger level sizes
// are cut to that to keep the walk inside the grid.
void CheckBack(Level& level, Problems& problems) {
  const uint32_t rows = level.ulHeight < kBackSlots ? level.ulHeight : kBackSlots - 1;
  const uint32_t columns = level.ulWidth < kBackSlots ? level.ulWidth : kBackSlots - 1;
  for (uint32_t r = 1; r <= rows; r++) {
    for (uint32_t c = 1; c <= columns; c++) {
      if (level.ulBack[r][c] < static_cast<uint32_t>(kBackPictures)) continue;
      // No object is concerned, so Add leaves the position unset and it is filled in here from the
      // cell. Row 2, column 3 gives x = 2 * 16 = 32 and y = 1 * 24 = 24.
      LevelProblem& problem = Add(level, problems, kProblemUnknownTile, {0, 0});
      problem.row = static_cast<int>(r);
      problem.column = static_cast<int>(c);
      problem.placed = true;
      problem.x = static_cast<int>(c - 1) * kCellWidth;
      problem.y = static_cast<int>(r - 1) * kCellHeight;
      snprintf(problem.text, sizeof problem.text,
               "the cell in row %lu, column %lu holds back code 0x%02lX, which the tile tables do not know.",
               static_cast<unsigned long>(r), static_cast<unsigned long>(c),
               static_cast<unsigned long>(level.ulBack[r][c]));
    }
  }
}

// Looks at all kLevelLines lines, whatever number the level says it uses. A line can add two
// problems, one for its length and one for its first refused character.
void CheckText(Level& level, Problems& problems) {
  for (int line = 1; line <= kLevelLines; line++) {
    const char* text = level.arTextLine[line];
    // The bound keeps the scan inside the line's array even when no terminator is stored.
    const size_t length = strnlen(text, kTextLineSize);
    if (length > static_cast<size_t>(kTypedLineLimit)) {
      LevelProblem& problem = Add(level, problems, kProblemText, {0, 0});
      snprintf(problem.text, sizeof problem.text, "text line %d has %zu characters; the text editor takes %d.",
               line, length, kTypedLineLimit);
    }
    for (size_t n = 0; n < length; n++) {
      if (IsLineCharacter(text[n])) continue;
      // A plain char may be signed: the byte 0xE9 would then turn negative and print as
      // 0xFFFFFFE9.
      const unsigned char c = static_cast<unsigned char>(text[n]);
      LevelProblem& problem = Add(level, problems, kProblemText, {0, 0});
      // Only visible ASCII is shown as itself; a space, a control byte or one from 0x7F up would
      // be unreadable between the quotes and goes out in hex.
      if (c > ' ' && c < 0x7F) {
        snprintf(problem.text, sizeof problem.text, "text line %d holds '%c', which the text editor refuses.",
                 line, c);
      } else {
        snprintf(problem.text, sizeof problem.text,
                 "text line %d holds the byte 0x%02X, which the text editor refuses.", line, c);
      }
      break;  // one per line: the first character the editor would refuse
    }
  }
}

// Stops at kObjectKinds, not kAllKinds as CheckObjects does, and reads the count without a null
// test: the kinds up to there must all be lists.
void CheckCounts(Level& level, Problems& problems) {
  for (int k = 1; k <= kObjectKinds; k++) {
    const ObjectList kind = ListOf(level, k);
    if (kind.info.kept && *kind.count == 0) {
      LevelProblem& problem = Add(level, problems, kProblemCount, {0, 0});
      snprintf(problem.text, sizeof problem.text, "the level has no %s; the delete command keeps at least one.",
               kind.info.plural);
    } else if (*kind.count > kListCapacity) {
      // Compares the raw count, since the one from Entries is already cut and would hide the
      // excess.
      LevelProblem& problem = Add(level, problems, kProblemCount, {0, 0});
      snprintf(problem.text, sizeof problem.text, "the level holds %lu %s; a list holds at most %lu.",
               static_cast<unsigned long>(*kind.count), kind.info.plural, static_cast<unsigned long>(kListCapacity));
    }
  }
}

}  // namespace

// A single object is named by its name alone and its index is ignored; a list entry gets its
// 1-based index appended.
void ObjectLabel(const ObjectRef& object, char* text, size_t size) {
  const char* name = ObjectName(object.kind);
  if (!IsListKind(object.kind)) {
    snprintf(text, size, "%s", name);
    return;
  }
  // "a guard" becomes "guard 3"; "spikes" stays as it is.
  if (strncmp(name, "a ", 2) == 0) name += 2;
  snprintf(text, size, "%s %lu", name, static_cast<unsigned long>(object.index));
}

// Does not look at the counts, so for an overlong list only the entries within its capacity are
// covered here.
std::vector<LevelProblem> CheckLevelObjects(Level& level) {
  Problems problems;
  CheckObjects(level, problems);
  return problems;
}

std::vector<LevelProblem> CheckLevel(Level& level) {
  Problems problems;
  CheckObjects(level, problems);
  CheckBack(level, problems);
  CheckText(level, problems);
  CheckCounts(level, problems);
  return problems;
}
