// The level tables: the one level held in memory.
#include <cstdlib>
#include <new>

#include "level/level.h"

void LevelFree::operator()(Level* level) const { std::free(level); }

LevelPointer NewLevel() {
  static_assert(std::is_trivial<Level>::value, "a Level is plain data, all zeros when new");
  void* memory = std::calloc(1, sizeof(Level));
  if (memory == nullptr) throw std::bad_alloc();
  return LevelPointer(new (memory) Level);
}

// Made on first use, so that tables set up before main may use it.
Level& ShownLevel() {
  static const LevelPointer shown = NewLevel();
  return *shown;
}

int iCurLevel = 0;
int iChanged = 0;
int iLastBack = 4;
