// What the menu's generation features keep from one use to the next.
#pragma once

#include "generation/generator_memory.h"
#include "generation/orbit.h"

namespace kelno {

struct GenerationState {
    // The symmetry the last of them chose or drew: the generator's first
    // grid walks its orbits.
    Symmetry symmetry = 0;
    GeneratorMemory memory;
};

}  // namespace kelno
