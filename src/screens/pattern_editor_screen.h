// The pattern editor of create from a pattern: the user fills and clears
// whole orbits of cells with the cell cursor.
#pragma once

#include "generation/orbit.h"
#include "screens/console.h"
#include "solver/engine/engine.h"

namespace kelno {

// Starts from an empty grid and edits until "s" (true: the pattern is the
// puzzle's nonzero cells) or a key that leaves the feature (false); the key
// taken is left in `key`.
bool edit_pattern(Console& console, Engine& engine, Symmetry symmetry);

}  // namespace kelno
