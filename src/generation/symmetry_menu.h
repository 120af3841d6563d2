// The lines of the symmetry menu ("0 for no symmetry" to "9 for horizontal
// symmetry"), for whatever names a symmetry by its number, and the number
// of the symmetry a puzzle's clues have.
#pragma once

#include <string_view>

#include "solver/grid_types.h"

namespace kelno {

inline constexpr int symmetry_count = 10;

std::string_view symmetry_menu_line(int symmetry);

// The menu's number of the symmetry of the clue cells of `puzzle`: the one
// whose maps are exactly those that take every clue cell to a clue cell.
// The maps that keep a set of cells are a group, and the menu has every
// group of the square's maps, so there is always one; a puzzle made with
// one symmetry may, by chance, have a larger one, which this is.
int symmetry_of_clues(const Grid& puzzle);

}  // namespace kelno
