// Whether the open cells of every unit can take its open digits one each,
// and the open columns of every digit its open rows one each (Hall's
// condition, by bipartite matching).
//
// Where this holds on a grid that the singles and the searches of every
// size have left with nothing to remove in their wide units, a search in a
// narrow unit finds nothing either: n cells of a unit with m < 2n open
// cells that hold only n digits leave the unit's other m - n digits to its
// other m - n cells, a hidden subset of size m - n, which removes the same
// flags; a hidden subset leaves a naked one the same way, and a fish of n
// lines one of the other orientation. Without the condition (a grid with no
// solution, say n cells with fewer than n digits) the two differ.
#pragma once

#include "solver/fast/board.h"

namespace kelno::fast {

bool open_cells_match_open_digits(const Board& board);

}  // namespace kelno::fast
