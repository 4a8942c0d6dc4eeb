// Back grids drawn as pictures in the tests: one string per row, one digit
// (the tile number) per cell.
#pragma once

#include <string>
#include <vector>

using LevelPicture = std::vector<std::string>;

// Makes the level as wide and tall as the picture and sets its cells.
void SetLevelPicture(const LevelPicture& rows);
// The cells of the level as a picture (tiles 0 to 9).
LevelPicture CurrentPicture();
