// Where the three boards lie on the 320x200 screen: the main grid of 18-pixel
// cells with a 3x3 place per candidate digit, and the two mini boards of
// 8-pixel cells. Cells are (x, y), x the column.
#pragma once

#include "platform/colours.h"

namespace kelno::board {

// Main grid: cell (x, y) spans (left(x), top(y)) to (left(x) + 18, top(y) + 18);
// its lines run from left(0) to left(9) and from top(0) to top(9).
inline constexpr int main_cell = 18;
inline constexpr int main_top = 25;
constexpr int main_left(int x) { return main_cell * x; }
constexpr int main_top_of(int y) { return main_top + main_cell * y; }

// The centre of candidate digit d (1..9) of main-grid cell (x, y).
constexpr int candidate_x(int x, int d) { return main_left(x) + 3 + 6 * ((d - 1) % 3); }
constexpr int candidate_y(int y, int d) { return main_top_of(y) + 3 + 6 * ((d - 1) / 3); }

// Mini boards: cells of 8 pixels; horizontal positions use the global
// BoardStyle::mini_size (8), vertical ones the fixed step.
inline constexpr int mini_left = 175;
inline constexpr int mini_step = 8;
inline constexpr int upper_top = 31;
inline constexpr int lower_top = 111;
constexpr int mini_top_of(int board_top, int y) { return board_top + mini_step * y; }
inline constexpr int mini_board = 9 * mini_step;
inline constexpr int mini_box = 3 * mini_step;

// Text positions (row, column) of mini-board cell (x, y): upper_text_row + y
// (the lower board lower_text_row + y) and mini_text_column + x.
inline constexpr int upper_text_row = 5;
inline constexpr int lower_text_row = 15;
inline constexpr int mini_text_column = 23;

// Colours of the main grid's lines.
inline constexpr int main_thin_colour = colour_red;
inline constexpr int main_box_colour = colour_light_grey;

}  // namespace kelno::board
