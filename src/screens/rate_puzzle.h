// The menu's rating: the puzzle's givens on the upper mini board and its
// rating under them, until the user leaves.
#pragma once

#include "screens/console.h"
#include "solver/engine/engine.h"

namespace kelno {

void rate_puzzle(Console& console, Engine& engine);

}  // namespace kelno
