// The exact search one digit at a time, for every processor.
#pragma once

#include "solver/exact/exact_search.h"

namespace kelno::exact {

// count_solutions when `avoid` is null; other_solution's search otherwise
// (a count of 1 with the solution found, or 0).
ExactResult scalar_search(const Grid& puzzle, const Grid* avoid);

}  // namespace kelno::exact
