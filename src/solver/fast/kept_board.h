// The board where the last counting solve with singles only ended, and its
// puzzle. The generator grows its grids clue by clue, solving after each; a
// solve whose puzzle only adds clues to the kept one goes on from the kept
// board with the new clues placed. Singles hold on every grid with fewer
// flags, so that ends where a solve from all the clues ends, as long as no
// contradiction comes up (and then the engine solves from the givens).
#pragma once

#include "solver/fast/board.h"

namespace kelno::fast {

struct KeptBoard {
    Board board;
    Grid puzzle{};
    bool kept = false;

    // Places on the board the clues of `next` that the kept puzzle lacks;
    // false, leaving the board to be loaded afresh, when nothing is kept or
    // `next` takes a kept clue away or changes it, or gives a cell that the
    // board holds with another digit.
    bool add_clues(const Grid& next) {
        if (!kept) return false;
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (puzzle[x][y] != 0 && next[x][y] != puzzle[x][y]) return false;
            }
        }
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                const int g = next[x][y], c = cell_of(x, y);
                if (puzzle[x][y] != 0 || g == 0 || board.placed[c] == bit(g)) continue;
                if (board.placed[c] != 0) return false;
                board.place(c, g);
            }
        }
        return true;
    }
};

}  // namespace kelno::fast
