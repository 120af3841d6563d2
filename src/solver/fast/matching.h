// Whether the open cells of every unit can take its open digits one each,
// and the open columns of every digit its open rows one each (Hall's
// condition, by bipartite matching). Where this holds on a grid that the
// searches have left with nothing to remove in their wide units, a search
// in a narrow unit finds nothing either (README.md, "Why the ends agree");
// without it (a grid with no solution, say n cells with fewer than n
// digits) the two differ.
#pragma once

#include "solver/fast/board.h"

namespace kelno::fast {

bool open_cells_match_open_digits(const Board& board);

}  // namespace kelno::fast
