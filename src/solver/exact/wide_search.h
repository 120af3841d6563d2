// The exact search with the nine digits of a band side by side in one
// 512-bit register (AVX-512), for the processors that have one. It walks the
// same tree as the scalar search and finds the same solutions.
#pragma once

#include "solver/exact/exact_search.h"

namespace kelno::exact {

// Whether this processor runs the wide search.
bool wide_search_runs();

// As scalar_search; only where wide_search_runs().
ExactResult wide_search(const Grid& puzzle, const Grid* avoid);

}  // namespace kelno::exact
