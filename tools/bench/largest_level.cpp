// The largest level for the benchmark cases: 255 by 255 cells and every
// list full, with random values of the widths the level file gives them
// (cells and flags are bytes, positions and counters words).
#include "bench.h"
#include "level/level.h"
#include "session/open_levels.h"

// Overwrites whichever level ShownLevel() gives at the time, so the caller picks the level first.
// The generator comes by reference and runs on: repeated calls give different contents, while the
// same seed and call order repeat them.
void FillLargestLevel(std::mt19937& random) {
  constexpr uint32_t kSide = 255;
  ShownLevel().ulWidth = ShownLevel().ulHeight = kSide;
  for (uint32_t r = 1; r <= kSide; r++)
    for (uint32_t c = 1; c <= kSide; c++) ShownLevel().ulBack[r][c] = random() % 256;
  // Gathered anew on each call, because the shown level may have changed since the last.
  // Reordering the entries changes which draw lands in which field, and so the level a seed
  // yields.
  uint32_t* words[] = {ShownLevel().ulFrontX, ShownLevel().ulFrontY, ShownLevel().ulChomperX,     ShownLevel().ulChomperY,  ShownLevel().ulSpikeX, ShownLevel().ulSpikeY,
                       ShownLevel().ulGateX,  ShownLevel().ulGateY,  ShownLevel().ulGateTimeOpen, ShownLevel().ulRaiseGate, ShownLevel().ulRaiseX, ShownLevel().ulRaiseY,
                       ShownLevel().ulGuardX, ShownLevel().ulGuardY, ShownLevel().ulPotionX,      ShownLevel().ulPotionY,   ShownLevel().ulLooseX, ShownLevel().ulLooseY};
  uint32_t* bytes[] = {ShownLevel().ulFrontType, ShownLevel().ulFrontA,  ShownLevel().ulFrontB, ShownLevel().ulChomperA,   ShownLevel().ulSpikeRight,
                       ShownLevel().ulGuardDir,  ShownLevel().ulGuardHP, ShownLevel().ulGuardA, ShownLevel().ulGuardB,     ShownLevel().ulGuardC,
                       ShownLevel().ulGuardD,    ShownLevel().ulGuardE,  ShownLevel().ulGuardF, ShownLevel().ulPotionType, ShownLevel().ulLooseRight};
  // Lists count from 1, so the last usable index is one below the slot count; slot 0 is left
  // untouched.
  const uint32_t full = kListSlots - 1;
  for (uint32_t i = 1; i <= full; i++) {
    for (uint32_t* field : words) field[i] = random() % 65536;
    // The remainder keeps values in 0 to 255 although the fields are 32 bits wide.
    for (uint32_t* field : bytes) field[i] = random() % 256;
  }
  ShownLevel().ulNrFront = ShownLevel().ulNrChompers = ShownLevel().ulNrSpikes = ShownLevel().ulNrGates = ShownLevel().ulNrRaise = ShownLevel().ulNrGuards = ShownLevel().ulNrPotions =
      ShownLevel().ulNrLoose = full;
}
