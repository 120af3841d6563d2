// Step-through: before every step a preview pass shows what the techniques
// that are on would eliminate (or the patterns of the selected one); a step
// applies one committing pass, singles included, and switches everything off.
#pragma once

#include "screens/console.h"
#include "screens/solver_screen.h"
#include "solver/engine/engine.h"

namespace kelno {

void step_through(Console& console, Engine& engine, SolverScreenState& screen);

}  // namespace kelno
