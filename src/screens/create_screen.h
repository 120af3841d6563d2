// The menu's create from a pattern: the symmetry menu, the pattern editor
// or the current puzzle's clue cells, the search with its questions, then
// the rating screen of the puzzle found.
#pragma once

#include "generation/generation_state.h"
#include "screens/console.h"
#include "solver/engine/engine.h"

namespace kelno {

void create_from_pattern(Console& console, Engine& engine, GenerationState& state);

}  // namespace kelno
