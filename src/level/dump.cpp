// The debug dump of the level tables, printed after a level is read with
// --debug: every field in the order of the level file.
#include <cstdio>

#include "app/app.h"
#include "level/level.h"

namespace {

constexpr uint32_t kFirstKindCode = 48;
constexpr const char* kFrontKindNames[] = {
    "Torch",           "Pillar Front",     "Skeleton",        "Wall Top Left Slash",
    "Wall Top Left Dot", "Wall Bottom Left", "Floor Climbable",
};
constexpr uint32_t kFrontKinds = sizeof kFrontKindNames / sizeof kFrontKindNames[0];
constexpr int kLevelLines = 12;

unsigned long LU(uint32_t value) { return value; }

void PrintFrontKind(uint32_t code) {
  if (code >= kFirstKindCode && code < kFirstKindCode + kFrontKinds) {
    fputs(kFrontKindNames[code - kFirstKindCode], stdout);
  } else {
    printf("%lu (0x%02X)", LU(code), static_cast<unsigned>(code));
  }
}

}  // namespace

void LevelDump() {
  ConsoleInfo("# Back: %lux%lu", LU(ulWidth), LU(ulHeight));
  for (uint32_t row = 1; row <= ulHeight; row++) {
    for (uint32_t column = 1; column <= ulWidth; column++) {
      printf("%02X ", static_cast<unsigned>(ulBack[row][column]));
    }
    putchar('\n');
  }
  fflush(stdout);

  ConsoleInfo("# Unknown: %lu", LU(ulNrUnknown));
  for (uint32_t i = 1; i <= ulNrUnknown; i++) {
    printf("(Unknown) A: %lu, B: %lu, C: %lu, D: %lu\n", LU(ulUnknownA[i]), LU(ulUnknownB[i]),
           LU(ulUnknownC[i]), LU(ulUnknownD[i]));
  }
  fflush(stdout);

  ConsoleInfo("Front types: %lu", LU(ulFrontTypes));
  for (uint32_t i = 1; i <= ulFrontTypes; i++) {
    printf("(Front type) A: %lu, B: %lu, Nr: %lu\n", LU(ulFrontTypeA[i]), LU(ulFrontTypeB[i]),
           LU(ulFrontTypeNr[i]));
  }
  fflush(stdout);

  ConsoleInfo("# Front: %lu", LU(ulNrFront));
  for (uint32_t i = 1; i <= ulNrFront; i++) {
    // A type past the table has no kind; it shows as code 0 rather than
    // reading a slot that does not exist.
    uint32_t slot = ulFrontType[i] + 1;
    putchar('(');
    PrintFrontKind(slot < kSmallListSlots ? ulFrontTypeNr[slot] : 0);
    printf(") X: %lu, Y: %lu, type: %lu, A: %lu, B: %lu\n", LU(ulFrontX[i]), LU(ulFrontY[i]),
           LU(ulFrontType[i]), LU(ulFrontA[i]), LU(ulFrontB[i]));
  }
  fflush(stdout);

  ConsoleInfo("Prince X: %lu, Y: %lu", LU(ulPrinceX), LU(ulPrinceY));
  ConsoleInfo("Exit trigger X: %lu, Y: %lu", LU(ulExitTriggerX), LU(ulExitTriggerY));
  ConsoleInfo("Save trigger X: %lu, Y: %lu", LU(ulSaveTriggerX), LU(ulSaveTriggerY));
  ConsoleInfo("Entrance image X: %lu, Y: %lu", LU(ulEntranceImageX), LU(ulEntranceImageY));
  ConsoleInfo("Exit image X: %lu, Y: %lu", LU(ulExitImageX), LU(ulExitImageY));

  ConsoleInfo("# Chompers: %lu", LU(ulNrChompers));
  for (uint32_t i = 1; i <= ulNrChompers; i++) {
    printf("(Chomper) X: %lu, Y: %lu, A: %lu\n", LU(ulChomperX[i]), LU(ulChomperY[i]),
           LU(ulChomperA[i]));
  }
  fflush(stdout);

  ConsoleInfo("# Spikes: %lu", LU(ulNrSpikes));
  for (uint32_t i = 1; i <= ulNrSpikes; i++) {
    printf("(Spikes) X: %lu, Y: %lu, right: %lu\n", LU(ulSpikeX[i]), LU(ulSpikeY[i]),
           LU(ulSpikeRight[i]));
  }
  fflush(stdout);

  ConsoleInfo("# Gates: %lu", LU(ulNrGates));
  for (uint32_t i = 1; i <= ulNrGates; i++) {
    printf("(Gate) X: %lu, Y: %lu, time open: %lu\n", LU(ulGateX[i]), LU(ulGateY[i]),
           LU(ulGateTimeOpen[i]));
  }
  fflush(stdout);

  ConsoleInfo("# Raise: %lu", LU(ulNrRaise));
  for (uint32_t i = 1; i <= ulNrRaise; i++) {
    printf("(Raise) Gate: %lu, X: %lu, Y: %lu\n", LU(ulRaiseGate[i]), LU(ulRaiseX[i]),
           LU(ulRaiseY[i]));
  }
  fflush(stdout);

  ConsoleInfo("# Guards: %lu", LU(ulNrGuards));
  for (uint32_t i = 1; i <= ulNrGuards; i++) {
    printf(
        "(Guard) X: %lu, Y: %lu, dir: %lu, HP: %lu, A: %lu, B: %lu, C: %lu, D: %lu, E: %lu, F: "
        "%lu\n",
        LU(ulGuardX[i]), LU(ulGuardY[i]), LU(ulGuardDir[i]), LU(ulGuardHP[i]), LU(ulGuardA[i]),
        LU(ulGuardB[i]), LU(ulGuardC[i]), LU(ulGuardD[i]), LU(ulGuardE[i]), LU(ulGuardF[i]));
  }
  fflush(stdout);

  ConsoleInfo("# Potions (inc. save lamp anim.): %lu", LU(ulNrPotions));
  for (uint32_t i = 1; i <= ulNrPotions; i++) {
    printf("(Potion) Type: %lu, X: %lu, Y: %lu\n", LU(ulPotionType[i]), LU(ulPotionX[i]),
           LU(ulPotionY[i]));
  }
  fflush(stdout);

  ConsoleInfo("# Loose: %lu", LU(ulNrLoose));
  for (uint32_t i = 1; i <= ulNrLoose; i++) {
    printf("(Loose) X: %lu, Y: %lu, right: %lu\n", LU(ulLooseX[i]), LU(ulLooseY[i]),
           LU(ulLooseRight[i]));
  }
  fflush(stdout);

  ConsoleInfo("Text: %lu chars; %i lines", LU(ulNrText), iNrLines);
  int stored = iNrLines < kLevelLines ? iNrLines : kLevelLines;
  for (int line = 1; line <= stored; line++) printf("(Text) >%s<\n", arTextLine[line]);
  fflush(stdout);
}
