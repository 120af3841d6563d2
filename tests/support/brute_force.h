// An independent reference solver for tests: plain backtracking on bit masks,
// sharing no code with the engine.
#pragma once

#include "solver/grid_types.h"

namespace kelno::test {

// Counts the solutions of `puzzle` (indexed [x][y], 0 = empty), stopping at
// `limit`. When `first` is given and a solution exists, it receives the first
// one found. Clashing givens count as no solution.
int count_solutions(const Grid& puzzle, int limit, Grid* first = nullptr);

}  // namespace kelno::test
