// What one thread of the tool works with, kept from one puzzle to the next:
// its engine, the random numbers it draws from and the fast core's memory
// of the generation features' questions.
#pragma once

#include "generation/generator_memory.h"
#include "generation/random.h"
#include "platform/headless_platform.h"
#include "shell/workbench.h"
#include "solver/engine/engine.h"

namespace kelno::batch {

struct Worker {
    Worker() { bench.start_up(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // The features still reached through the menu's state; the jobs that
    // call features as functions take only the engine and random numbers.
    HeadlessPlatform platform;
    Workbench bench{platform};
    Engine& engine = bench;
    Random& random = bench.random;
    GeneratorMemory memory;
};

}  // namespace kelno::batch
