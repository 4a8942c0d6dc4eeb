// One level of the game as its level file holds it: the back grid, the
// object lists, the single positions and the text, under the names of the
// level file layout. The editor holds one Level per open level; every
// function of the game's level takes the one it works on.
//
// Layer rule: a folder includes only folders below it. level/ sits above
// app/, package/ and media/ and knows nothing of any screen or of the
// editing session: callers pass in what it needs.
//
// Every value is an unsigned 32-bit number, whatever its width in the file.
// Object lists are 1-based: entry i of a list is at index i for i from 1 to its
// count; index 0 is never used.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

constexpr int kListSlots = 1002;       // object lists: at most 1001 entries
constexpr int kSmallListSlots = 102;   // unknown records, front types: 101
constexpr int kBackSlots = 1002;       // back grid rows and columns
// The largest width and height a level file can hold.
constexpr int kMaxLevelSide = 255;
constexpr int kTextSlots = 65002;      // raw text: 65,001 bytes and a terminator
constexpr int kTextLines = 14;         // rows 1 to 12 are the level's lines
constexpr int kTextLineSize = 26;      // at most 24 characters and terminators
constexpr int kMaxTextLine = 24;
constexpr int kLevelLines = 12;        // the lines of a level's text
constexpr uint32_t kListCapacity = kListSlots - 1;  // the most entries of a list

struct Level {
  // Back grid.
  uint32_t ulWidth, ulHeight;
  uint32_t ulBack[kBackSlots][kBackSlots];  // [row][column]

  // Unknown records, passed through unchanged.
  uint32_t ulNrUnknown;
  uint32_t ulUnknownA[kSmallListSlots], ulUnknownB[kSmallListSlots],
      ulUnknownC[kSmallListSlots], ulUnknownD[kSmallListSlots];

  // Front types: the decoration kinds the level uses.
  uint32_t ulFrontTypes;
  uint32_t ulFrontTypeA[kSmallListSlots], ulFrontTypeB[kSmallListSlots],
      ulFrontTypeNr[kSmallListSlots];

  // Fronts (decorations); ulFrontType is a 0-based position in the type table.
  uint32_t ulNrFront;
  uint32_t ulFrontX[kListSlots], ulFrontY[kListSlots], ulFrontType[kListSlots],
      ulFrontA[kListSlots], ulFrontB[kListSlots];

  // Single positions.
  uint32_t ulPrinceX, ulPrinceY;
  uint32_t ulExitTriggerX, ulExitTriggerY;
  uint32_t ulSaveTriggerX, ulSaveTriggerY;
  uint32_t ulEntranceImageX, ulEntranceImageY;
  uint32_t ulExitImageX, ulExitImageY;

  uint32_t ulNrChompers;
  uint32_t ulChomperX[kListSlots], ulChomperY[kListSlots], ulChomperA[kListSlots];

  uint32_t ulNrSpikes;
  uint32_t ulSpikeX[kListSlots], ulSpikeY[kListSlots], ulSpikeRight[kListSlots];

  uint32_t ulNrGates;
  uint32_t ulGateX[kListSlots], ulGateY[kListSlots], ulGateTimeOpen[kListSlots];

  uint32_t ulNrRaise;
  uint32_t ulRaiseGate[kListSlots], ulRaiseX[kListSlots], ulRaiseY[kListSlots];

  uint32_t ulNrGuards;
  uint32_t ulGuardX[kListSlots], ulGuardY[kListSlots], ulGuardDir[kListSlots],
      ulGuardHP[kListSlots], ulGuardA[kListSlots], ulGuardB[kListSlots], ulGuardC[kListSlots],
      ulGuardD[kListSlots], ulGuardE[kListSlots], ulGuardF[kListSlots];

  uint32_t ulNrPotions;
  uint32_t ulPotionType[kListSlots], ulPotionX[kListSlots], ulPotionY[kListSlots];

  uint32_t ulNrLoose;
  uint32_t ulLooseX[kListSlots], ulLooseY[kListSlots], ulLooseRight[kListSlots];

  // Level text: the raw block and its rows 1 to 12.
  uint32_t ulNrText;
  char sText[kTextSlots];
  char arTextLine[kTextLines][kTextLineSize];
  int iNrLines;
};

// A Level is about 4 MB, nearly all of it the back grid. NewLevel gives one
// of all zeros whose pages the system provides only once they are written,
// so that a small level costs memory for the rows and lists it uses.
struct LevelFree {
  void operator()(Level* level) const;
};
using LevelPointer = std::unique_ptr<Level, LevelFree>;
LevelPointer NewLevel();

// A column of a Level: a list (entry i at [i]), a small list, or a single
// value (at [0]), named by its member so that a table of columns serves
// every Level.
struct Column {
  uint32_t (Level::*list)[kListSlots];
  uint32_t (Level::*small)[kSmallListSlots];
  uint32_t Level::*single;

  uint32_t* In(Level& level) const {
    return list != nullptr ? level.*list : small != nullptr ? level.*small : &(level.*single);
  }
  const uint32_t* In(const Level& level) const {
    return list != nullptr ? level.*list : small != nullptr ? level.*small : &(level.*single);
  }
};
constexpr Column ColumnOf(uint32_t (Level::*list)[kListSlots]) { return {list, nullptr, nullptr}; }
constexpr Column ColumnOf(uint32_t (Level::*small)[kSmallListSlots]) {
  return {nullptr, small, nullptr};
}
constexpr Column ColumnOf(uint32_t Level::*single) { return {nullptr, nullptr, single}; }
