// The menu's redundant clues: the symmetry menu, then the board with the
// clues that can go in red.
#pragma once

#include "generation/generation_state.h"
#include "screens/console.h"
#include "solver/engine/engine.h"

namespace kelno {

void find_redundant_clues(Console& console, Engine& engine, GenerationState& state);

}  // namespace kelno
