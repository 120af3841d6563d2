// Hidden and naked singles on the fast board, in two ways: a pass as the
// technique pass makes it (every single found on the grid as it stood, then
// all placed), and placing singles at once until none is left.
#pragma once

#include "solver/fast/board.h"

namespace kelno::fast {

// One technique pass with every technique off. Only the cells and units that
// changed since the last pass can hold a new single or a new contradiction;
// with whole_grid all of them are looked at (the first pass of a solve).
void singles_pass(Board& board, bool whole_grid);

// Places singles until the cells and units that changed hold none; false on
// a contradiction (a cell without a flag, a unit without room for a digit).
bool propagate_singles(Board& board);

}  // namespace kelno::fast
