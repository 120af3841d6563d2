// What the menu's generation features keep from one use to the next.
#pragma once

#include "generation/generator_memory.h"
#include "generation/orbit.h"
#include "generation/random.h"

namespace kelno {

struct GenerationState {
    // The symmetry the last of them chose or drew: the generator's first
    // grid walks its orbits.
    Symmetry symmetry = 0;
    GeneratorMemory memory;
    // The draws of generate and create from a pattern, one sequence from
    // the seed start-up gives it.
    Random random;
};

}  // namespace kelno
