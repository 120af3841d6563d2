// Taking clue orbits away while the solver at the chosen level still
// completes the puzzle.
#pragma once

#include "generation/orbit.h"
#include "solver/engine/engine.h"
#include "solver/fast/solves.h"

namespace kelno {

// From the engine's puzzle, which the generation-mode solver at `level`
// completes with `solution`, every orbit of clues whose removal leaves a
// puzzle the level still completes, tried one after another from a cell of
// the removal region: the puzzle left, which is also the engine's.
// `memory` is the fast core's, kept over the questions of one solution.
Grid remove_clues(Engine& engine, fast::RemovalMemory& memory, Symmetry symmetry, Int level, const Grid& solution);

// The cells the removal tries orbits from: every orbit of the symmetry has
// one among them.
bool in_removal_region(Symmetry symmetry, int x, int y);

}  // namespace kelno
