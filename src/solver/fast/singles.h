// Hidden and naked singles on the fast board, in two ways: a pass as the
// technique pass makes it (every single found on the grid as it stood, then
// all placed), and placing singles at once until none is left.
#pragma once

#include "solver/fast/board.h"

namespace kelno::fast {

// Technique passes with every technique off, one by one, on a freshly
// loaded board. Only the cells and units that changed in the last pass can
// hold a new single or a new contradiction. Each unit that changed is read
// once: the check at the end of a pass and the next pass's hidden singles
// look at the same grid.
class SinglesPasses {
public:
    explicit SinglesPasses(Board& board);
    void pass();

private:
    // Reads the changed units (the check and their singles) and checks the
    // changed cells.
    void read_changes(std::uint32_t units, const CellSet& cells);

    Board& board;
    // The hidden singles of each unit read, on the grid as it stands.
    std::array<Mask, 27> singles{};
    std::uint32_t units_read = 0;
    // The cells that changed in the last pass, where naked singles appear.
    CellSet cells_changed;
};

// Places singles until the cells and units that changed hold none; false on
// a contradiction (a cell without a flag, a unit without room for a digit).
bool propagate_singles(Board& board);

}  // namespace kelno::fast
