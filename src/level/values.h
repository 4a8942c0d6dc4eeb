// The values of the level's fields as the editor places and measures them:
// every value is an unsigned 32-bit number in the tables, whatever its width
// in the level file, and a map position is a signed 16-bit word.
//
// Layer rule: as level/tables.h.
#pragma once

#include <cstdint>

// A map position as it is placed on the screen or measured: the signed value
// of its low 16 bits, the width it has in the level file. Small negative
// positions are legitimate near the edges.
constexpr int MapValue(uint32_t v) {
  const int low = static_cast<int>(v & 0xFFFF);
  return low >= 0x8000 ? low - 0x10000 : low;
}
// A map position (or a field value) as the tables hold it: the 16-bit word
// the level file holds, a negative position as its two's complement in 16
// bits. An edit stores it in the form a reload gives, so that putting an
// object back where it was changes nothing, before a save or after it.
constexpr uint32_t Stored(int v) { return static_cast<uint32_t>(v) & 0xFFFF; }
