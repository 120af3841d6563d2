// Another solution of a board's grid than a known one: it tells a puzzle
// with several solutions before any technique beyond the singles runs, and
// the cells where the two differ are an unavoidable set to learn.
#pragma once

#include "solver/fast/board.h"
#include "solver/grid_types.h"

namespace kelno::fast {

// A solution of `board` that differs from `solution` in one of `cells`, as
// the cells where it differs from `solution`; empty when the search finds
// none within its budget of nodes. `board` holds its singles placed, and its
// flags keep every solution of the puzzle it came from (placing singles
// without a contradiction leaves it so).
CellSet second_solution(const Board& board, const Grid& solution, const CellSet& cells);

}  // namespace kelno::fast
