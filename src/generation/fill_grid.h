// Growing a grid clue orbit by clue orbit under a symmetry, the solver
// (singles only, counting filled cells) filling in what follows from each
// clue. The cell of each orbit is drawn among the empty cells.
#pragma once

#include <optional>

#include "generation/orbit.h"
#include "generation/random.h"
#include "solver/engine/engine.h"

namespace kelno {

// Clues of digits drawn among each cell's candidates until the grid is
// complete: the complete grid, or nothing when the clues drawn met a
// contradiction. The solver's globals end as its last solve leaves them.
std::optional<Grid> fill_grid(Engine& engine, Random& random, Symmetry symmetry);

// Clues taken from `solution` until the solver completes the grid: the
// clues, which are also left in the engine's puzzle.
Grid fill_from_solution(Engine& engine, Random& random, Symmetry symmetry, const Grid& solution);

}  // namespace kelno
