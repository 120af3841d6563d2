// The rating on the fast core: the lowest group of techniques with which the
// technique pass completes the puzzle.
#pragma once

#include <optional>
#include <string>

#include "solver/grid_types.h"

namespace kelno::fast {

struct Rating {
    // -2 singles, 1, 4, 7, 10 the highest technique on; 13 when none did.
    Int rating_level = 0;
    // The passes of the singles level that placed digits.
    Int singles_passes = 0;
    // As the last level's solve leaves it: filled cells for the singles
    // level, candidate flags for the others.
    Int solve_count = 0;
};

// Nothing for a puzzle whose grid meets a contradiction: there the order of
// the finds matters, and the engine rates it.
std::optional<Rating> rate(const Grid& puzzle);

// Which techniques a puzzle that the level `rating_level` completes cannot do
// without: of `asked` (bit t for technique t of the level), those with which
// left out, every other technique of the level on, the solve is stuck.
struct Needs {
    unsigned needed = 0;
    // Those whose solve only the engine's passes give: where leaving one out
    // makes the end depend on the order of the finds (README.md, "Why the
    // ends agree"), or where its solve met a contradiction.
    unsigned unanswered = 0;
};

Needs needed_techniques(const Grid& puzzle, Int rating_level, unsigned asked);

}  // namespace kelno::fast
