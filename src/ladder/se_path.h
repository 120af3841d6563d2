// The solving path of the SE scale: at each step the easiest step the
// ladder finds, applied, until the grid is solved or no step is left. ER is
// the hardest step of the path, EP the hardest up to the first placement,
// ED the first step.
#pragma once

#include <optional>
#include <vector>

#include "ladder/candidate_grid.h"
#include "ladder/step.h"

namespace kelno::ladder {

struct SeRating {
    int er = 0;
    int ep = 0;
    int ed = 0;
    // False when no step was left before the grid was solved; the figures
    // then cover the steps made.
    bool solved = false;
    std::vector<Step> steps;
};

struct PathOptions {
    // Unique rectangles and loops and the BUG hold only for a puzzle with
    // one solution; without them the path keeps every solution of any.
    bool uniqueness = true;
    // The full ladder, for explanation: a technique beyond the scale
    // (beyond_se.h) is taken where it is no harder than the scale's next
    // step. A path with it on is no SE rating.
    bool beyond_se = false;
};

std::optional<Step> next_step(const CandidateGrid& grid, PathOptions options = {});
void apply(CandidateGrid& grid, const Step& step);
SeRating rate_se(CandidateGrid grid, PathOptions options = {});

}  // namespace kelno::ladder
