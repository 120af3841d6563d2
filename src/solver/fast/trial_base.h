// The board where a trial solve ended, kept with its puzzle and the
// searches' record of what they have still to look at. A search that tries
// digit after digit in a cell solves the puzzle with the cell empty, then
// with each digit in it, each time the empty cell again: the kept puzzle
// again takes the kept result, and the kept puzzle with a clue added goes on
// from the kept board with the new clue placed, which ends where a solve
// from all the clues ends (README.md, "Why the ends agree").
#pragma once

#include "solver/fast/board.h"
#include "solver/fast/fixpoint.h"

namespace kelno::fast {

struct TrialBase {
    // The generation-mode solve at `level` of `next`, a puzzle of the
    // search: the board where it ends, kept here, or nullptr where it meets
    // a contradiction (whose grid only the engine's passes give).
    const Board* solve(const Grid& next, Int next_level);

    Board board;
    Fixpoint fixpoint;
    Grid puzzle{};
    Int level = 0;
    bool kept = false;
    // The boards where the trials of the digits in tried_digits ended, all
    // in tried_cell: the search puts the digit it chose into the cell and
    // solves that again.
    int tried_cell = -1;
    Mask tried_digits = 0;
    std::array<Board, 10> tried{};

    // How many clues `next` adds to the kept puzzle at the same level, or -1
    // when nothing is kept or `next` lacks or changes one of its clues; the
    // cell of the last one added in `cell`.
    int clues_added(const Grid& next, Int next_level, int& cell) const {
        if (!kept || level != next_level) return -1;
        int added = 0;
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (puzzle[x][y] == next[x][y]) continue;
                if (puzzle[x][y] != 0) return -1;
                ++added;
                cell = cell_of(x, y);
            }
        }
        return added;
    }

    const Board* tried_board(int cell, int d) const {
        return cell == tried_cell && (tried_digits & bit(d)) != 0 ? &tried[d] : nullptr;
    }
    void keep_trial(int cell, int d, const Board& ended) {
        if (cell != tried_cell) tried_digits = 0;
        tried_cell = cell;
        tried_digits = static_cast<Mask>(tried_digits | bit(d));
        tried[d] = ended;
    }
};

}  // namespace kelno::fast
