// The previous exact search, a reference for the differential test.
#pragma once

#include "solver/exact/exact_search.h"

namespace kelno::test {

// Counts as kelno::count_solutions does: 0, 1 or 2 meaning two or more, and
// the solution when there is one.
ExactResult cellwise_count(const Grid& puzzle);

}  // namespace kelno::test
