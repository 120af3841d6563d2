// The solve behind a rating, pass by pass with the engine's findings: at
// the rating's level (every technique when no level solves the puzzle), or
// with a chosen set of techniques switched on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rating/rating_result.h"
#include "solver/finding.h"
#include "solver/grid_types.h"

namespace kelno {

class Engine;

enum class PathEnd { solved, stuck, invalid };

struct SolutionPath {
    RatingResult rating;
    // Which techniques were on, bit t for technique t.
    unsigned techniques = 0;
    std::vector<PassRecord> passes;
    PathEnd end = PathEnd::stuck;
    Grid reached{};      // the placed digits, 0 where the solve stopped
    // For an invalid end: two givens of a digit in a unit ("1 twice in row
    // 1"), or else the first impossibility found.
    std::string clash;
};

// The techniques the path switches on at a rating's level (bit t for
// technique t): those up to the level, every one past the last level.
unsigned techniques_of_level(Int rating_level);

// `chosen`, when given, holds the techniques to switch on (bit t for
// technique t) in place of the rating's level; the passes then end as the
// step-through's steps do, with the one that fills the grid. The rating itself comes from
// rate(), on the fast core where it may; the passes always come from the
// engine's own technique pass, as the step-through shows them. The engine
// is left as that solve leaves it.
SolutionPath explain_solution(Engine& engine, const Grid& puzzle, std::optional<unsigned> chosen = std::nullopt);

}  // namespace kelno
