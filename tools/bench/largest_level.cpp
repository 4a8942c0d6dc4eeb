// The largest level for the benchmark cases: 255 by 255 cells and every
// list full, with random values of the widths the level file gives them
// (cells and flags are bytes, positions and counters words).
#include "bench.h"
#include "level/level.h"

void FillLargestLevel(std::mt19937& random) {
  constexpr uint32_t kSide = 255;
  ulWidth = ulHeight = kSide;
  for (uint32_t r = 1; r <= kSide; r++)
    for (uint32_t c = 1; c <= kSide; c++) ulBack[r][c] = random() % 256;
  uint32_t* words[] = {ulFrontX, ulFrontY, ulChomperX,     ulChomperY,  ulSpikeX, ulSpikeY,
                       ulGateX,  ulGateY,  ulGateTimeOpen, ulRaiseGate, ulRaiseX, ulRaiseY,
                       ulGuardX, ulGuardY, ulPotionX,      ulPotionY,   ulLooseX, ulLooseY};
  uint32_t* bytes[] = {ulFrontType, ulFrontA,  ulFrontB, ulChomperA,   ulSpikeRight,
                       ulGuardDir,  ulGuardHP, ulGuardA, ulGuardB,     ulGuardC,
                       ulGuardD,    ulGuardE,  ulGuardF, ulPotionType, ulLooseRight};
  const uint32_t full = kListSlots - 1;
  for (uint32_t i = 1; i <= full; i++) {
    for (uint32_t* field : words) field[i] = random() % 65536;
    for (uint32_t* field : bytes) field[i] = random() % 256;
  }
  ulNrFront = ulNrChompers = ulNrSpikes = ulNrGates = ulNrRaise = ulNrGuards = ulNrPotions =
      ulNrLoose = full;
}
