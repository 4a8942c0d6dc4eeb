// The words for an object's values, as the bottom bar shows them while the
// pointer rests near it: "gate 2: open 120", "a guard: facing right, 3 hit
// points, A-F 0 5 0 6 0 8". Each kind's row (level/object_kinds.cpp) says
// how it names an entry and how each of its values is said.
#include <cstdio>

#include "level/object_kinds.h"
#include "level/object_values.h"
#include "level/objects.h"
#include "level/tables.h"

namespace {

// Adds to text at *used what snprintf makes of the arguments, as far as size
// allows.
template <typename... Args>
void Add(char* text, size_t size, size_t* used, const char* format, Args... args) {
  if (*used >= size) return;
  const int made = snprintf(text + *used, size - *used, format, args...);
  if (made > 0) *used += static_cast<size_t>(made);
}

// A decoration's kind as the level check reads its code: its name, or why
// it has none.
void FrontKindWords(Level& level, uint32_t i, char* text, size_t size, size_t* used) {
  const uint32_t code = FrontCode(level, i);
  if (FrontName(code) != nullptr) {
    Add(text, size, used, "%s", FrontName(code));
  } else if (code == kNoFrontCode) {
    Add(text, size, used, "type %lu past the type table", static_cast<unsigned long>(level.ulFrontType[i]));
  } else {
    Add(text, size, used, "code 0x%02lX", static_cast<unsigned long>(code));
  }
}

void ValueSaid(Level& level, const KindValue& value, uint32_t i, char* text, size_t size, size_t* used) {
  const uint32_t v = value.column.In(level)[i];
  const ValueWords& said = value.said;
  if (said.choices != nullptr) {
    const uint32_t past = static_cast<uint32_t>(value.maximum) + 1;
    Add(text, size, used, "%s%s%s", said.before, said.choices[v < past ? v : past], said.after);
  } else {
    Add(text, size, used, "%s%lu%s", said.before, static_cast<unsigned long>(v), said.after);
  }
}

}  // namespace

void DescribeObject(Level& level, const ObjectRef& object, char* text, size_t size) {
  if (size == 0) return;
  text[0] = '\0';
  size_t used = 0;
  if (!IsListKind(object.kind)) {
    Add(text, size, &used, "%s", ObjectName(object.kind));
    return;
  }
  const ObjectKindInfo& info = kObjectKindTable[object.kind];
  const uint32_t i = object.index;
  if (info.numbered) {
    // The map labels gates from 0, as raise buttons name them.
    Add(text, size, &used, "%s %lu: ", info.one, static_cast<unsigned long>(i - 1));
  } else {
    Add(text, size, &used, "%s: ", info.name);
  }
  if (object.kind == kKindFront) FrontKindWords(level, i, text, size, &used);
  for (int n = 0; n < KindValues(object.kind); n++) ValueSaid(level, info.values[n], i, text, size, &used);
}
