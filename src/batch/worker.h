// What one thread of the tool works with, kept from one puzzle to the next:
// its engine, the random numbers it draws from and the fast core's memory
// of the generation features' questions.
#pragma once

#include "generation/generator_memory.h"
#include "generation/random.h"
#include "solver/engine/engine.h"

namespace kelno::batch {

struct Worker {
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    Engine engine;
    Random random;
    GeneratorMemory memory;
};

}  // namespace kelno::batch
