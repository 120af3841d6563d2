// The generation-mode solves on the fast core. The generation pass acts on
// every find at once and skips the subsets of units with few empty cells, so
// in general its result depends on the order of its searches. It does not
// where the grid stays free of contradictions: with singles and locked
// candidates only (solver_level 0 and 1), which hold on every smaller grid;
// and with every technique on a puzzle that has a solution, where a skipped
// subset is always matched by a smaller one of the other kind. A completed
// grid is itself a solution, so a solve that completes the puzzle needs no
// word from the caller. Counting mode ends by filled cells, not flags; only
// at level 0, where only placements remove flags, is that the same end.
#include "solver/fast/fixpoint.h"
#include "solver/fast/singles_level.h"
#include "solver/fast/solves.h"

namespace kelno::fast {

namespace {

// The board after the singles, placed on the singles level's bit-boards,
// which place them fastest; where those leave it to the Board, the Board
// starts from the givens.
void load_with_singles(Board& board, const Grid& puzzle) {
    SinglesLevel singles;
    if (singles.load(puzzle) && singles.settle()) {
        singles.copy_to(board);
    } else {
        board.load(puzzle);
    }
}

}  // namespace

End solve_at_level(Board& board, const Grid& puzzle, Int level, bool solution_known) {
    board.load(puzzle);
    Fixpoint fixpoint;
    const bool settled = fixpoint.run(board, techniques_of_level(level));
    if (!settled || (level >= 2 && board.filled != 81 && !solution_known)) return End::engine;
    return End::board;
}

// The fast core runs each level on from the grid where the level below
// stopped: the level's techniques include those below, so that grid lies on
// the way of its solve.
End solve_to_lowest_level(Board& board, const Grid& puzzle, Int& level, const std::function<void()>& next_level) {
    load_with_singles(board, puzzle);
    Fixpoint fixpoint;
    while (fixpoint.run(board, techniques_of_level(level))) {
        if (board.flag_count() == 81) return End::board;
        ++level;
        next_level();
    }
    // Only a puzzle without a solution meets a contradiction.
    return End::engine;
}

}  // namespace kelno::fast
