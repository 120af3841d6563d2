// A grid grown from an empty one clue by clue, the singles that follow
// placed after each step, as the counting solves at level 0 of the
// generators' fill place them. At that level only placements remove flags,
// and a single holds on every grid with fewer flags, so the board ends where
// a solve from all the clues so far ends, as long as no contradiction comes
// up. Nothing is loaded again and nothing is written out between steps.
#pragma once

#include "solver/fast/board.h"

namespace kelno::fast {

class GrowingGrid {
public:
    GrowingGrid();

    // Places the clue; false, leaving the grid unusable, for a clue the
    // board cannot take as one more: no digit, or a cell that holds another
    // (both only in a grid that is already impossible).
    bool add_clue(int c, int d);
    // Places the singles that follow the clues so far; false on a
    // contradiction.
    bool settle();

    const Board& board() const { return board_; }
    int open_count() const { return open_count_; }
    // The i-th cell without a digit, counted x outer, y inner, from 0.
    int open_cell(int i) const;

private:
    Board board_;
    CellSet open_ = CellSet::all();
    int open_count_ = 81;
};

}  // namespace kelno::fast
