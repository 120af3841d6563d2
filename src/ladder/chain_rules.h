// The techniques a nested forcing chain (SE's "+" levels) applies inside
// its chains: on the grid a dynamic search has reached, pointing and
// claiming, hidden and naked pairs and the X-Wing, each step made an
// implication whose parents are the candidates the search took out of the
// pattern's way.
#pragma once

#include <vector>

#include "ladder/candidate_grid.h"
#include "ladder/chain_potentials.h"

namespace kelno::ladder {

// The off potentials of the first of those techniques that finds any step
// the search's removals made possible, each with those removals as its
// parents. Level 2 adds cycles and forcing chains to the techniques,
// level 3 multiple forcing chains too; level 4 dynamic forcing chains of
// nesting level `limit` instead (nested_chains.h).
std::vector<int> nested_offs(const CandidateGrid& now, const CandidateGrid& start, Potentials& all,
                             const PotentialSet& offs, int level, int limit);

}  // namespace kelno::ladder
