// The techniques beyond the SE scale, which explain a path but never rate
// one: the full ladder takes one of them where it is no harder than the
// scale's own next step, so that of two steps of one difficulty the named
// pattern (a skyscraper, say, for the scale's "2 Strong Links") is shown.
#pragma once

#include <span>

#include "ladder/candidate_grid.h"
#include "ladder/step.h"

namespace kelno::ladder {

struct BeyondSearch {
    void (*search)(const CandidateGrid&, StepSink&);
    // The technique of its steps, and with that the easiest it hands over.
    Technique technique;
};

// One search per technique, in the order of their difficulties.
std::span<const BeyondSearch> beyond_searches();

// The first beyond-SE step of at most `at_most` tenths, the searches tried
// in the order of their difficulties.
void find_beyond_se(const CandidateGrid& grid, int at_most, StepSink& sink);

}  // namespace kelno::ladder
