// The generation-mode solves on the fast core (why they end where the
// engine's passes end: README.md, "Why the ends agree").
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

// Each level goes on from the grid where the level below stopped. The
// techniques never remove a digit of the solution, so the run meets no
// contradiction (README.md, "Where no fall-back is needed").
void solve_to_lowest_level(Board& board, const Grid& puzzle, Int& level, const std::function<void()>& next_level) {
    load_with_singles(board, puzzle);
    Fixpoint fixpoint;
    while (true) {
        fixpoint.run(board, techniques_of_level(level));
        if (board.filled == 81) return;
        ++level;
        next_level();
    }
}

}  // namespace kelno::fast
