// One digit's places alone, with a candidate assumed on or off: each
// placement takes the digit from its peers, and a unit left one place
// takes it there, until nothing changes. A Nishio chain (X links only,
// dynamic) derives no more than that, and a contradiction it finds shows
// here as a unit left without the digit, so a candidate with no clash
// either way needs no Nishio search.
#pragma once

#include "ladder/candidate_grid.h"

namespace kelno::ladder {

bool digit_clash(const CandidateGrid& grid, int cell, int d, bool on);

}  // namespace kelno::ladder
