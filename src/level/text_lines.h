// What a line of the level's text may hold: the text editor takes no more
// and the level check calls anything else a problem.
//
// Layer rule: as level/tables.h.
#pragma once

// A line grows while it is shorter than kTypedLineLimit, by the characters
// the game's font has glyphs for (letters and a few marks).
constexpr int kTypedLineLimit = 22;
constexpr bool IsLineCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '!' || c == '\'' ||
         c == '.';
}
