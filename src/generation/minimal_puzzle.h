// A puzzle drawn for a difficulty the menu's generator cannot reach: the
// clues of a filled grid taken away orbit by orbit, in a random order, for
// as long as the puzzle keeps one solution. Nothing rates the removals, so
// the puzzles range over the whole SE scale, the hardest of them rarely.
#pragma once

#include "generation/orbit.h"
#include "generation/random.h"
#include "solver/engine/engine.h"

namespace kelno {

// A minimal puzzle under `symmetry`: no clue orbit can go without a second
// solution. The engine's globals end as the grid's fill leaves them.
Grid minimal_puzzle(Engine& engine, Random& random, Symmetry symmetry);

}  // namespace kelno
