// The eliminating searches of the fast core. Each looks only at the units
// (or digits) given to it, removes what it finds from the board at once, and
// leaves the singles that follow to propagate_singles; every removal is one
// that the technique pass, run to its end, makes as well.
#pragma once

#include <cstdint>

#include "solver/fast/board.h"

namespace kelno::fast {

// Locked candidates 1 in the boxes and 2 in the columns and rows of `units`.
void locked_candidates(Board& board, std::uint32_t units);

// Naked and hidden subsets of size n in `units`.
void naked_subsets(Board& board, std::uint32_t units, int n);
void hidden_subsets(Board& board, std::uint32_t units, int n);

// Fish of size n for the digits of `digits`, on columns and on rows.
void fish(Board& board, Mask digits, int n);

}  // namespace kelno::fast
