// The undo history of each level: the level tables cut into sections (the grid's size, bands
// of grid rows, each list, the single positions, the raw text, the text rows),
// each kept as a compact copy of its used part. A state of the tables is one
// copy per section; a section that did not change is shared with the state
// before it, so a step costs only what it changed. Undo and redo write every
// section of the state they go to, so the tables end up exactly as recorded
// even when something changed them outside an edit (a save recounts the text).
#include "session/history.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include "level/level.h"
#include "session/open_levels.h"

namespace {

// ---- The tables a state holds ------------------------------------------------

// Grid rows go in bands, so that painting a few cells copies one band.
constexpr uint32_t kGridRows = kBackSlots - 1;
constexpr uint32_t kBandRows = kGridBandRows;
constexpr int kBands = static_cast<int>((kGridRows + kBandRows - 1) / kBandRows);

// ---- Compact copies ------------------------------------------------------------
//
// A copy is a sequence of chunks, each a header (a variable-length number:
// the number of values times 4 plus the chunk's kind) and its values: a run
// of one repeated value, or literal values at the smallest width (1, 2 or 4
// bytes) that holds every one of them. Chunks never cross from one call of
// Values to the next, so that a field keeps its own width.

enum ChunkKind : uint32_t { kRun = 0, kLiteral1 = 1, kLiteral2 = 2, kLiteral4 = 3 };
constexpr size_t kMinRun = 4;

uint32_t AsValue(uint32_t v) { return v; }
uint32_t AsValue(int v) { return static_cast<uint32_t>(v); }
uint32_t AsValue(char v) { return static_cast<unsigned char>(v); }
void FromValue(uint32_t v, uint32_t* out) { *out = v; }
void FromValue(uint32_t v, int* out) { *out = static_cast<int>(v); }
void FromValue(uint32_t v, char* out) { *out = static_cast<char>(v); }

class Encoder {
 public:
  std::vector<uint8_t> bytes;

  template <typename T>
  void Values(const T* values, size_t n) {
    size_t i = 0;
    while (i < n) {
      size_t run = RunAt(values, i, n);
      if (run >= kMinRun) {
        Number(run << 2 | kRun);
        Number(AsValue(values[i]));
        i += run;
        continue;
      }
      size_t end = i + run;
      while (end < n && (run = RunAt(values, end, n)) < kMinRun) end += run;
      Literal(values + i, end - i);
      i = end;
    }
  }

 private:
  template <typename T>
  static size_t RunAt(const T* values, size_t i, size_t n) {
    size_t j = i + 1;
    while (j < n && values[j] == values[i]) j++;
    return j - i;
  }

  template <typename T>
  void Literal(const T* values, size_t n) {
    uint32_t widest = 0;
    for (size_t i = 0; i < n; i++) widest |= AsValue(values[i]);
    const uint32_t kind = widest <= 0xFF ? kLiteral1 : widest <= 0xFFFF ? kLiteral2 : kLiteral4;
    const int width = kind == kLiteral4 ? 4 : static_cast<int>(kind);
    Number(n << 2 | kind);
    const size_t start = bytes.size();
    bytes.resize(start + n * static_cast<size_t>(width));
    uint8_t* out = bytes.data() + start;
    for (size_t i = 0; i < n; i++) {
      uint32_t v = AsValue(values[i]);
      for (int b = 0; b < width; b++) *out++ = static_cast<uint8_t>(v >> (8 * b));
    }
  }

  void Number(uint64_t v) {
    while (v >= 0x80) {
      bytes.push_back(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    bytes.push_back(static_cast<uint8_t>(v));
  }
};

class Decoder {
 public:
  explicit Decoder(const std::vector<uint8_t>& bytes) : at_(bytes.data()) {}

  template <typename T>
  void Values(T* out, size_t n) {
    size_t done = 0;
    while (done < n) {
      const uint64_t header = Number();
      const size_t count = static_cast<size_t>(header >> 2);
      const uint32_t kind = static_cast<uint32_t>(header & 3);
      if (kind == kRun) {
        const uint32_t v = static_cast<uint32_t>(Number());
        for (size_t i = 0; i < count; i++) FromValue(v, out + done + i);
      } else {
        const int width = kind == kLiteral4 ? 4 : static_cast<int>(kind);
        for (size_t i = 0; i < count; i++) {
          uint32_t v = 0;
          for (int b = 0; b < width; b++) v |= static_cast<uint32_t>(*at_++) << (8 * b);
          FromValue(v, out + done + i);
        }
      }
      done += count;
    }
  }

 private:
  uint64_t Number() {
    uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
      const uint8_t b = *at_++;
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (b < 0x80) return v;
    }
  }
  const uint8_t* at_;
};

// ---- Sections ---------------------------------------------------------------------

uint32_t UsedRows(const Level& level) { return std::min(level.ulHeight, kGridRows); }
uint32_t UsedColumns(const Level& level) { return std::min(level.ulWidth, kGridRows); }

// Rows first to last of band b that the grid uses (none when first > last).
uint32_t BandFirst(int b) { return static_cast<uint32_t>(b) * kBandRows + 1; }
uint32_t BandLast(const Level& level, int b) {
  return std::min(BandFirst(b) + kBandRows - 1, UsedRows(level));
}

// Each section is one function over the tables, run with an Encoder to copy
// them and with a Decoder to restore them: both pass the same values in the
// same order, and a count is restored before the values it counts.
template <typename Coder>
void Size(Level& level, int, Coder& c) {
  c.Values(&level.ulWidth, 1);
  c.Values(&level.ulHeight, 1);
}

// Bands are restored after the size, so the rows and columns they cover are
// those they were copied with.
template <typename Coder>
void Band(Level& level, int b, Coder& c) {
  for (uint32_t row = BandFirst(b); row <= BandLast(level, b); row++)
    c.Values(&level.ulBack[row][1], UsedColumns(level));
}

// The lists and the single positions are those of the level file's records
// (kLevelFormat): one section per record, empty for the records that have
// sections of their own (the grid, the text) or hold nothing (ignored words).
template <typename Coder>
void Record(Level& level, int r, Coder& c) {
  const LevelRecord& record = kLevelFormat[r];
  if (record.shape == kPair) {
    for (int f = 0; f < record.fields; f++) c.Values(record.field[f].column.In(level), 1);
  } else if (record.shape == kCountedList) {
    c.Values(&(level.*record.count), 1);
    const uint32_t used = std::min(level.*record.count, record.capacity);
    for (int f = 0; f < record.fields; f++) c.Values(record.field[f].column.In(level) + 1, used);
  }
}

uint32_t UsedText(const Level& level) { return std::min<uint32_t>(level.ulNrText, kTextSlots); }

template <typename Coder>
void RawText(Level& level, int, Coder& c) {
  c.Values(&level.ulNrText, 1);
  c.Values(level.sText, UsedText(level));
}

// The rows are small: each is copied whole, bytes after its end included.
template <typename Coder>
void TextRows(Level& level, int, Coder& c) {
  c.Values(&level.iNrLines, 1);
  for (char* row : level.arTextLine) c.Values(row, kTextLineSize);
}

struct SectionKind {
  int copies;
  void (*put)(Level& level, int copy, Encoder& e);
  void (*get)(Level& level, int copy, Decoder& d);
};

// In the order of restoring: the grid's size before its bands.
constexpr SectionKind kSectionKinds[] = {
    {1, Size<Encoder>, Size<Decoder>},
    {kBands, Band<Encoder>, Band<Decoder>},
    {kLevelRecords, Record<Encoder>, Record<Decoder>},
    {1, RawText<Encoder>, RawText<Decoder>},
    {1, TextRows<Encoder>, TextRows<Decoder>},
};

constexpr int SectionCount() {
  int n = 0;
  for (const SectionKind& kind : kSectionKinds) n += kind.copies;
  return n;
}
static_assert(SectionCount() == kHistorySections, "history.h counts the sections as the table does");

// ---- States and steps ---------------------------------------------------------------

// Live bytes of every section copy, counted as they are made and freed.
size_t iSectionBytes = 0;

// The allocation of a shared section holds its reference counts besides it.
constexpr size_t kSharedCountBytes = 16;

}  // namespace

struct HistorySection {
  explicit HistorySection(const std::vector<uint8_t>& from)
      : bytes(from), cost(sizeof(HistorySection) + kSharedCountBytes + bytes.capacity()) {
    iSectionBytes += cost;
  }
  ~HistorySection() { iSectionBytes -= cost; }
  HistorySection(const HistorySection&) = delete;
  HistorySection& operator=(const HistorySection&) = delete;
  const std::vector<uint8_t> bytes;
  const size_t cost;
};

namespace {

using State = HistoryState;
using Step = HistoryStep;

size_t iAllSteps = 0;       // steps kept over every level
unsigned long iSerial = 0;  // of the step recorded last
Encoder encoder;  // kept between captures for its buffer

// The tables now; a section equal to the one of reference is shared with it.
State Capture(Level& level, const State& reference) {
  State state;
  int s = 0;
  for (const SectionKind& kind : kSectionKinds) {
    for (int copy = 0; copy < kind.copies; copy++, s++) {
      encoder.bytes.clear();
      kind.put(level, copy, encoder);
      const std::shared_ptr<const HistorySection>& old = reference[s];
      state[s] = old != nullptr && old->bytes == encoder.bytes
                     ? old
                     : std::make_shared<const HistorySection>(encoder.bytes);
    }
  }
  return state;
}

void Restore(Level& level, History& h, const State& state) {
  int s = 0;
  for (const SectionKind& kind : kSectionKinds) {
    for (int copy = 0; copy < kind.copies; copy++, s++) {
      Decoder decoder(state[s]->bytes);
      kind.get(level, copy, decoder);
    }
  }
  h.now = state;
}

void DropOldest(History& h) {
  h.steps.pop_front();
  iAllSteps--;
  h.step--;
  h.savedStep = h.savedStep > 0 ? h.savedStep - 1 : -1;
}

void DropSteps(History& h, size_t from) {
  iAllSteps -= h.steps.size() - from;
  h.steps.erase(h.steps.begin() + static_cast<std::ptrdiff_t>(from), h.steps.end());
}

// The history whose first step is the oldest of all, leaving the step just
// recorded in keep; nullptr when no other step is kept.
History* OldestSteps(const History& keep) {
  History* oldest = nullptr;
  for (int level = 0; level < kLevels; level++) {
    History& h = OpenLevelOf(level).history;
    const size_t spare = &h == &keep ? 1 : 0;
    if (h.steps.size() <= spare) continue;
    if (oldest == nullptr || h.steps.front().serial < oldest->steps.front().serial) oldest = &h;
  }
  return oldest;
}

void Record(History& h, const State& after) {
  if (h.savedStep > h.step) h.savedStep = -1;
  DropSteps(h, static_cast<size_t>(h.step));
  Step step;
  snprintf(step.name, sizeof step.name, "%s", h.pendingName);
  step.serial = ++iSerial;
  step.before = h.pending;
  step.after = after;
  h.steps.push_back(std::move(step));
  iAllSteps++;
  h.step++;
  h.now = after;
  while (h.steps.size() > 1 && h.steps.size() > static_cast<size_t>(kHistorySteps)) DropOldest(h);
  while (HistoryBytes() > kHistoryBudget) {
    History* oldest = OldestSteps(h);
    if (oldest == nullptr) break;
    DropOldest(*oldest);
  }
}

}  // namespace

void HistoryReset(OpenLevel& open) {
  History& h = open.history;
  DropSteps(h, 0);
  h.pending = State();
  h.depth = 0;
  h.step = 0;
  h.savedStep = 0;
  h.now = Capture(*open.level, State());
}

void EditBegin(OpenLevel& open, const char* name) {
  History& h = open.history;
  if (h.depth++ > 0) return;
  snprintf(h.pendingName, sizeof h.pendingName, "%s", name);
  h.pending = Capture(*open.level, h.now);
}

bool EditEnd(OpenLevel& open) {
  History& h = open.history;
  if (h.depth == 0 || --h.depth > 0) return false;
  const State after = Capture(*open.level, h.pending);
  const bool changed = after != h.pending;
  if (changed) Record(h, after);
  h.pending = State();
  return changed;
}

bool Undo(OpenLevel& open) {
  History& h = open.history;
  if (h.depth > 0 || h.step == 0) return false;
  h.step--;
  Restore(*open.level, h, h.steps[static_cast<size_t>(h.step)].before);
  return true;
}

bool Redo(OpenLevel& open) {
  History& h = open.history;
  if (h.depth > 0 || h.step == static_cast<int>(h.steps.size())) return false;
  Restore(*open.level, h, h.steps[static_cast<size_t>(h.step)].after);
  h.step++;
  return true;
}

const char* UndoName(const OpenLevel& open) {
  const History& h = open.history;
  return h.depth > 0 || h.step == 0 ? nullptr : h.steps[static_cast<size_t>(h.step - 1)].name;
}

const char* RedoName(const OpenLevel& open) {
  const History& h = open.history;
  return h.depth > 0 || h.step == static_cast<int>(h.steps.size())
             ? nullptr
             : h.steps[static_cast<size_t>(h.step)].name;
}

void HistoryMarkSaved(OpenLevel& open) { open.history.savedStep = open.history.step; }

bool HistoryAtSaved(const OpenLevel& open) { return open.history.savedStep == open.history.step; }

int HistoryStepsFromSaved(const OpenLevel& open) {
  const History& h = open.history;
  if (h.savedStep < 0) return static_cast<int>(h.steps.size()) + 1;
  return h.savedStep > h.step ? h.savedStep - h.step : h.step - h.savedStep;
}

bool HistoryKept(const OpenLevel& open) { return open.history.now[0] != nullptr; }

void HistoryKeep(OpenLevel& open) {
  History& h = open.history;
  h.now = Capture(*open.level, h.now);
}

void HistoryRestore(OpenLevel& open) {
  History& h = open.history;
  if (h.now[0] != nullptr) Restore(*open.level, h, h.now);
}

void HistoryForget(OpenLevel& open) {
  History& h = open.history;
  DropSteps(h, 0);
  h = History();
}

size_t HistoryBytes() { return iSectionBytes + iAllSteps * sizeof(Step); }

namespace {
State arAside;  // the tables kept aside by TablesAside
}  // namespace

void TablesAside() { arAside = Capture(ShownLevel(), ShownOpen().history.now); }

// The history's own record of the tables stays as it was.
void TablesBack() {
  if (arAside[0] == nullptr) return;
  History& h = ShownOpen().history;
  const State now = h.now;
  Restore(ShownLevel(), h, arAside);
  h.now = now;
  arAside = State();
}
