// Redundant clues: every clue orbit whose removal alone still leaves a
// puzzle the solver completes with every technique.
#pragma once

#include <array>

#include "generation/orbit.h"
#include "solver/engine/engine.h"

namespace kelno {

// marks[x][y]: the clue in (x, y) can go.
using Marks = std::array<std::array<bool, 9>, 9>;

// Each clue orbit of `puzzle` under `symmetry` is judged against the whole
// puzzle, so every orbit is judged alone. The engine's puzzle ends as
// `puzzle`, aux_grid(x, y, 0) its givens and aux_grid(x, y, 1) the given's
// digit again where the clue can go.
Marks redundant(Engine& engine, const Grid& puzzle, Symmetry symmetry);

}  // namespace kelno
