// The menu's generator: the difficulty question, the progress line while
// the attempts run, then the rating screen of the puzzle made.
#pragma once

#include "generation/generation_state.h"
#include "screens/console.h"
#include "solver/engine/engine.h"

namespace kelno {

void generate_puzzle(Console& console, Engine& engine, GenerationState& state);

}  // namespace kelno
