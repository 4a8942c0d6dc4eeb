// Back grids as pictures of digits, for the painting and region tests.
#include "support/level_picture.h"

#include "level/level.h"
#include "session/open_levels.h"

// Converts between rows of digits and the shown level's back grid, so tests can set and compare
// whole grids as text. Grid cells count from 1 and characters from 0; a picture needs at least one
// row, and rows of equal length.
void SetLevelPicture(const LevelPicture& rows) {
  ShownLevel().ulHeight = static_cast<uint32_t>(rows.size());
  ShownLevel().ulWidth = static_cast<uint32_t>(rows[0].size());
  for (uint32_t r = 1; r <= ShownLevel().ulHeight; r++) {
    for (uint32_t c = 1; c <= ShownLevel().ulWidth; c++) ShownLevel().ulBack[r][c] = static_cast<uint32_t>(rows[r - 1][c - 1] - '0');
  }
}

LevelPicture CurrentPicture() {
  LevelPicture rows;
  for (uint32_t r = 1; r <= ShownLevel().ulHeight; r++) {
    std::string row;
    // A tile above 9 has no digit: 10 would come out as ':'.
    for (uint32_t c = 1; c <= ShownLevel().ulWidth; c++) row += static_cast<char>('0' + ShownLevel().ulBack[r][c]);
    rows.push_back(row);
  }
  return rows;
}
