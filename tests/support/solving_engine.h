// An engine set up to solve one puzzle, as the solver tests and the
// generation tests make it again and again, and what its switches say.
#pragma once

#include <string_view>

#include "solver/engine/engine.h"
#include "solver/grid_text.h"

namespace kelno::test {

// `puzzle` as the engine's puzzle, to be solved in `mode` (technique_mode,
// generation_mode or counting_mode) at `level`; the switches are all off.
inline Engine solving_engine(const Grid& puzzle, Int mode, int level) {
    Engine engine;
    engine.puzzle = puzzle;
    engine.solver_mode = mode;
    engine.solver_level = static_cast<Int>(level);
    return engine;
}

// The same from an 81-character line ('.' or '0' for an empty cell).
inline Engine solving_engine(std::string_view line, Int mode, int level) {
    return solving_engine(grid_from_text(line), mode, level);
}

// How many techniques are switched on.
inline int switched_on(const Engine& engine) {
    int on = 0;
    for (const auto& row : engine.tech) on += row[tech_on];
    return on;
}

}  // namespace kelno::test
