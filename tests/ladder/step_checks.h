// An independent reading of the ladder's steps: whether a step's pattern,
// read again on the grid before the step, proves what the step places and
// removes. Written apart from the searches, it shares only the candidate
// grid and its tables with them, so a search that claims more than its
// pattern shows is caught here even when the claim happens to be true.
#pragma once

#include <string>

#include "ladder/candidate_grid.h"
#include "ladder/step.h"

namespace kelno::test {

// Empty when the pattern proves every placement and elimination of the
// step on `before`; otherwise what does not hold.
std::string unproven(const ladder::CandidateGrid& before, const ladder::Step& step);

}  // namespace kelno::test
