// The back-tile picker's cursor moves as its layout gives them, written out
// once for the tests that drive the cursor by keys' actions and by a game
// controller's d-pad: ten tiles a row in six rows, a move wraps in its row or
// column and steps over the empty places.
#pragma once

enum class CursorMove { kUp, kDown, kLeft, kRight };

// The picker's name of each move's action, in the order of CursorMove.
constexpr const char* kCursorMoveActions[] = {"up", "down", "left", "right"};

struct PickerMove {
  int from;
  CursorMove move;
  int to;
};

constexpr PickerMove kPickerMoves[] = {
    {1, CursorMove::kUp, 11},    {11, CursorMove::kDown, 1},   {2, CursorMove::kUp, 52},
    {52, CursorMove::kDown, 2},  {1, CursorMove::kLeft, 10},   {10, CursorMove::kRight, 1},
    {22, CursorMove::kLeft, 30}, {30, CursorMove::kRight, 22}, {11, CursorMove::kUp, 1},
    {1, CursorMove::kDown, 11},  {60, CursorMove::kDown, 10},  {10, CursorMove::kUp, 60},
    {32, CursorMove::kUp, 22},   {22, CursorMove::kUp, 12},    {12, CursorMove::kDown, 22},
    {20, CursorMove::kRight, 11}, {11, CursorMove::kLeft, 20}, {52, CursorMove::kLeft, 60},
    {23, CursorMove::kLeft, 22},
};
