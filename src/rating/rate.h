// The rating without its screen: from the givens, the simplest cumulative
// group of techniques with which the solver finishes the puzzle.
#pragma once

#include "rating/rating_result.h"
#include "solver/grid_types.h"

namespace kelno {

class Engine;

// Rates `puzzle` on `engine`, on the fast core where it may. The engine is
// left as the levels' last solve leaves it: puzzle holds the givens, the
// techniques of the level reached are switched on, activity is the
// rating's, and solve_count, pass_count and contradiction are those of that
// solve. Every level tried starts with a call of the engine's keep_alive.
RatingResult rate(Engine& engine, const Grid& puzzle);

}  // namespace kelno
