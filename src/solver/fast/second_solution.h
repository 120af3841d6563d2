// Another solution of a puzzle than a known one: it tells a puzzle with
// several solutions before any technique beyond the singles runs, and the
// cells where the two differ are an unavoidable set to learn.
#pragma once

#include "solver/fast/board.h"
#include "solver/grid_types.h"

namespace kelno::fast {

// The cells where a solution of `puzzle` other than `solution` (one of its
// solutions) differs from it; empty when there is no other. The exact search
// finds it, trying the known solution's digits first: the nearer the second
// solution stays to it, the smaller the set learned, and the more puzzles
// the set tells about.
CellSet second_solution(const Grid& puzzle, const Grid& solution);

}  // namespace kelno::fast
