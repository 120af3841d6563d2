// The menu's variants: each appended to "variants.txt" as it is found,
// then their count.
#pragma once

#include "files/puzzle_files.h"
#include "generation/generation_state.h"
#include "screens/console.h"
#include "solver/engine/engine.h"

namespace kelno {

void list_variants(Console& console, Engine& engine, GenerationState& state, PuzzleFiles& files);

}  // namespace kelno
