// Another solution of a board's grid than a known one, for learning an
// unavoidable set from a puzzle that a solve did not complete.
#pragma once

#include "solver/fast/board.h"
#include "solver/grid_types.h"

namespace kelno::fast {

// A solution of `board` that differs from `solution` in one of `cells`, as
// the cells where it differs from `solution`; empty when the search finds
// none within its budget of nodes. `board` holds its singles placed, and its
// flags keep every solution of the puzzle it came from (a solve without a
// contradiction leaves it so).
CellSet second_solution(const Board& board, const Grid& solution, const CellSet& cells);

}  // namespace kelno::fast
