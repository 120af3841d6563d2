// The generation-mode solve of a search that tries digits in the cells of
// one puzzle, on the fast core whether or not the puzzle has a solution.
// Where the fast core's searches end without a contradiction, the grid is the
// one the engine's passes reach in any order (see fixpoint.h), so it is taken
// as it is. A contradiction is met exactly where the engine meets one: were
// the engine's grid free of one, every flag the fast core removes would be
// missing there too, and so would the room it found lacking. Where the grid
// then stops depends on the order, so it takes the engine's passes, unless
// the caller reads only the flag.
#include "solver/engine.h"
#include "solver/fast/trial_base.h"

namespace kelno {

namespace {

// Places the clues of `puzzle` that `board` lacks; false when one falls on a
// cell placed with another digit.
bool place_new_clues(fast::Board& board, const Grid& puzzle) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int g = puzzle[x][y], c = fast::cell_of(x, y);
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
void Engine::fast_trial_solve(OnContradiction on_contradiction) {
    if (!fast_core || solver_mode != generation_mode || activity == activity_rating_singles) {
        solve();
        return;
    }
    keep_alive();
    // init_candidates clears the singles, which the board display shows.
    single_found = {};
    fast::TrialBase& base = trial_base;
    const fast::Techniques techniques = fast::techniques_of_level(solver_level);
    int cell = 0;
    const int added = base.clues_added(puzzle, solver_level, cell);
    if (added == 0) {
        take_fast_board(base.board, false);
        return;
    }
    if (added == 1) {
        const int d = puzzle[cell / 9][cell % 9];
        if (const fast::Board* tried = base.tried_board(cell, d)) {
            take_fast_board(*tried, false);
            return;
        }
        fast::Board board = base.board;
        fast::Fixpoint fixpoint = base.fixpoint;
        if (place_new_clues(board, puzzle) && fixpoint.run(board, techniques)) {
            base.keep_trial(cell, d, board);
            take_fast_board(board, false);
            return;
        }
        met_contradiction(on_contradiction);
        return;
    }
    if (added < 0) {
        base.board.load(puzzle);
        base.fixpoint = {};
    }
    base.puzzle = puzzle;
    base.level = solver_level;
    base.tried_digits = 0;
    base.kept = place_new_clues(base.board, puzzle) && base.fixpoint.run(base.board, techniques);
    if (base.kept) {
        take_fast_board(base.board, false);
        return;
    }
    met_contradiction(on_contradiction);
}

void Engine::met_contradiction(OnContradiction on_contradiction) {
    if (on_contradiction == OnContradiction::flag_only) {
        contradiction = 1;
    } else {
        solve_from_givens();
    }
}

}  // namespace kelno
