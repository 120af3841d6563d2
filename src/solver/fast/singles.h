// Hidden and naked singles on the fast board, in two ways: a pass as the
// technique pass makes it (every single found on the grid as it stood, then
// all placed), and placing singles at once until none is left.
#pragma once

#include "solver/fast/board.h"

namespace kelno::fast {

// Technique passes with every technique off, one by one, on a freshly
// loaded board. Only the cells that changed and the digits of a unit that
// came down to one position or none in the last pass can hold a new single
// or a new contradiction; those the check at the end of a pass looks at are
// the next pass's.
class SinglesPasses {
public:
    explicit SinglesPasses(Board& board);
    void pass();

private:
    // The check of the grid as it stands, on what changed.
    void check_changes();

    Board& board;
};

// Places singles until the cells and units that changed hold none; false on
// a contradiction (a cell without a flag, a unit without room for a digit).
bool propagate_singles(Board& board);

}  // namespace kelno::fast
