// Hidden and naked singles on the fast board, in two ways: a pass as the
// technique pass makes it (every single found on the grid as it stood, then
// all placed), and placing singles at once until none is left.
#pragma once

#include "solver/fast/board.h"

namespace kelno::fast {

// Technique passes with every technique off, one by one, on a freshly
// loaded board. Only the cells that changed and the digits of a unit that
// came down to one position or none in a pass can hold a new single or a new
// contradiction, so the check at the end of a pass and the finding of the
// next pass's singles read the same few places, together.
class SinglesPasses {
public:
    // Checks the loaded grid: a contradiction there stays after the first
    // pass, so it is found here already.
    explicit SinglesPasses(Board& board);
    void pass();

private:
    // The check of the grid as it stands, and its singles, on what changed.
    void check_and_find();

    Board& board;
    // The singles found: the digit of each cell in found_cells.
    std::array<std::uint8_t, 81> found;
    CellSet found_cells;
};

// Places singles until the cells and units that changed hold none; false on
// a contradiction (a cell without a flag, a unit without room for a digit).
bool propagate_singles(Board& board);

}  // namespace kelno::fast
