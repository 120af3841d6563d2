// The generation-mode solve of a search that tries digits in the cells of
// one puzzle, on the fast core whether or not the puzzle has a solution; a
// contradiction is met exactly where the engine meets one (README.md, "Why
// the ends agree"). Were the engine's grid free of one, every flag the fast
// core removes would be missing there too, and so would the room it found
// lacking.
#include "solver/fast/trial_base.h"

namespace kelno::fast {

namespace {

// Places the clues of `puzzle` that `board` lacks; false when one falls on a
// cell placed with another digit.
bool place_new_clues(Board& board, const Grid& puzzle) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int g = puzzle[x][y], c = cell_of(x, y);
            if (g == 0 || board.placed[c] == bit(g)) continue;
            if (board.placed[c] != 0) return false;
            board.place(c, g);
        }
    }
    return true;
}

}  // namespace

// A puzzle with one clue more than the kept one is the trial of a digit: it
// goes on from a copy and the kept puzzle stays, to be solved again next;
// the same trial again takes the board it ended on. Any other puzzle becomes
// the kept one, from the kept board where it adds clues, else from its
// givens.
const Board* TrialBase::solve(const Grid& next, Int next_level) {
    const Techniques techniques = techniques_of_level(next_level);
    int cell = 0;
    const int added = clues_added(next, next_level, cell);
    if (added == 0) return &board;
    if (added == 1) {
        const int d = next[cell_x(cell)][cell_y(cell)];
        if (const Board* ended = tried_board(cell, d)) return ended;
        Board trial = board;
        Fixpoint trial_fixpoint = fixpoint;
        if (!place_new_clues(trial, next) || !trial_fixpoint.run(trial, techniques)) return nullptr;
        keep_trial(cell, d, trial);
        return &tried[d];
    }
    if (added < 0) {
        board.load(next);
        fixpoint = {};
    }
    puzzle = next;
    level = next_level;
    tried_digits = 0;
    kept = place_new_clues(board, next) && fixpoint.run(board, techniques);
    return kept ? &board : nullptr;
}

}  // namespace kelno::fast
