// An exact solution count by backtracking, independent of the logical solver:
// it tells a puzzle with no solution, one, or several apart, which is what a
// puzzle setter checks before publishing.
#pragma once

#include <optional>

#include "solver/grid_types.h"

namespace kelno {

struct ExactResult {
    // 0, 1, or 2 meaning "two or more": the search stops at the second.
    int count = 0;
    // The solution when count is 1; all 0 otherwise.
    Grid solution{};
};

// `puzzle` is indexed (x, y) with 0 for an empty cell and 1..9 for a given.
// Givens that clash, or a cell value outside 0..9, give no solution.
ExactResult count_solutions(const Grid& puzzle);

// A solution of `puzzle` other than `known`, which is one of its solutions
// (a complete valid grid). The search tries `known`'s digits first, so the
// solution found mostly differs from it in few cells, as the deepest
// choices are the first taken back. None when `known` is the only one.
std::optional<Grid> other_solution(const Grid& puzzle, const Grid& known);

}  // namespace kelno
