// Making a level's tables.
#include <cstdlib>
#include <new>

#include "level/level.h"

// Matches the calloc in NewLevel, which delete must not release.
void LevelFree::operator()(Level* level) const { std::free(level); }

LevelPointer NewLevel() {
  static_assert(std::is_trivial<Level>::value, "a Level is plain data, all zeros when new");
  void* memory = std::calloc(1, sizeof(Level));
  if (memory == nullptr) throw std::bad_alloc();
  // No parentheses after Level: Level() would zero the whole block again, touching every page.
  return LevelPointer(new (memory) Level);
}

