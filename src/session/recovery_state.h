// What the recovery session keeps of one open level: the copy of its unsaved
// edits that the recovery set holds, and whether it changed since.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <vector>

struct RecoveryState {
  std::shared_ptr<const std::vector<unsigned char>> copy;  // in the wanted set; null: none
  time_t time = 0;     // when it was made
  bool dirty = false;  // the level changed since its last copy
  uint32_t dirtySince = 0;
};
