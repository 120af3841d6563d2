// What a puzzle needs, beside what its solve uses: the techniques of its
// rating's level without which, every other technique of the level on, the
// solve is stuck. A technique the explained solve never used is never
// needed, but most that it uses are not needed either (another technique
// of the level makes the same progress).
#pragma once

#include "rating/rating_result.h"
#include "solver/grid_types.h"

namespace kelno {

class Engine;

// Of `asked` (bit t for technique t), those `puzzle` needs at the level of
// `rating`, its rating; nothing for a puzzle not rated in stars, or rated
// one star. On the fast core where it answers, else by the engine's
// technique pass with those switches, as the step-through solves with
// them; that leaves the engine's globals as its last solve does.
unsigned needed_techniques(Engine& engine, const Grid& puzzle, const RatingResult& rating, unsigned asked);

}  // namespace kelno
