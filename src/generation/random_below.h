// A random integer below n, as the generation features draw them.
#pragma once

#include "generation/random.h"
#include "solver/grid_types.h"

namespace kelno {

// The integer part of r x n, one random real per draw, so every draw moves
// the generator on by exactly one step.
inline Int random_below(Random& random, int n) { return static_cast<Int>(random.real() * n); }

}  // namespace kelno
