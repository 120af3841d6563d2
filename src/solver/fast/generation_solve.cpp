// The generation-mode solve on the fast core. The generation pass acts on
// every find at once and skips the subsets of units with few empty cells, so
// in general its result depends on the order of its searches. It does not
// where the grid stays free of contradictions: with singles and locked
// candidates only (solver_level 0 and 1), which hold on every smaller grid;
// and with every technique on a puzzle that has a solution, where a skipped
// subset is always matched by a smaller one of the other kind. A completed
// grid is itself a solution, so a solve that completes the puzzle needs no
// word from the caller. Counting mode ends by filled cells, not flags; only
// at level 0, where only placements remove flags, is that the same end.
#include "solver/engine.h"
#include "solver/fast/board.h"
#include "solver/fast/fixpoint.h"
#include "solver/fast/singles_level.h"

namespace kelno {

namespace {

void write_grid(const fast::Board& board, CandGrid& cand) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int c = fast::cell_of(x, y);
            cand[x][y] = flags_of[board.cell[c]];
            cand[x][y][0] = static_cast<Int>(board.placed[c] == 0 ? 0 : __builtin_ctz(board.placed[c]));
        }
    }
}

}  // namespace

void Engine::fast_solve(bool solution_known) {
    const bool counting = solver_mode == counting_mode || activity == activity_rating_singles;
    if (!fast_core || solver_mode == technique_mode || (counting && solver_level > 0)) {
        solve();
        return;
    }
    keep_alive();
    fast::Board& board = kept_board.board;
    board.load(puzzle);
    fast::Fixpoint fixpoint;
    const bool settled = fixpoint.run(board, fast::techniques_of_level(solver_level));
    if (!settled || (solver_level >= 2 && board.filled != 81 && !solution_known)) {
        solve_from_givens();
        return;
    }
    take_fast_board(board, counting);
}

void Engine::fast_solve_to_lowest_level() {
    solver_level = 0;
    if (!fast_core || solver_mode != generation_mode || activity == activity_rating_singles) {
        for (fast_solve(true); solve_count != 81; fast_solve(true)) ++solver_level;
        return;
    }
    keep_alive();
    fast::Board& board = kept_board.board;
    // The singles first, on the singles level's bit-boards, which place them
    // fastest; where those leave it to the Board, it starts from the givens.
    fast::SinglesLevel singles;
    if (singles.load(puzzle) && singles.settle()) {
        singles.copy_to(board);
    } else {
        board.load(puzzle);
    }
    fast::Fixpoint fixpoint;
    while (fixpoint.run(board, fast::techniques_of_level(solver_level))) {
        if (board.flag_count() == 81) {
            take_fast_board(board, false);
            return;
        }
        ++solver_level;
        keep_alive();
    }
    // Only a puzzle without a solution meets a contradiction: the engine
    // takes over at the level where it came up.
    solve_from_givens();
    while (solve_count != 81) {
        ++solver_level;
        fast_solve(true);
    }
}

void Engine::fast_solve_within(const Grid& completable, const Grid& solution) {
    if (!fast_core || solver_mode != generation_mode || activity == activity_rating_singles) {
        solve();
        return;
    }
    keep_alive();
    fast::Board& board = kept_board.board;
    board.load(puzzle);
    finish_within(board, fast::clue_cells(completable).without(fast::clue_cells(puzzle)), solution);
}

void Engine::finish_within(fast::Board& board, const fast::CellSet& taken_away, const Grid& solution) {
    fast::Fixpoint fixpoint;
    if (!fixpoint.run_until_placed(board, fast::techniques_of_level(solver_level), taken_away)) {
        solve_from_givens();
        return;
    }
    if (board.filled != 81 && fast::all_placed(board, taken_away)) {
        take_solution(board, solution);
        return;
    }
    take_fast_board(board, false);
}

void Engine::take_solution(fast::Board& board, const Grid& solution) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            board.cell[fast::cell_of(x, y)] = bit(solution[x][y]);
            board.placed[fast::cell_of(x, y)] = bit(solution[x][y]);
        }
    }
    board.filled = 81;
    take_fast_board(board, false);
}

void Engine::take_fast_board(const fast::Board& board, bool counting) {
    write_grid(board, cand);
    contradiction = 0;
    if (counting) {
        solve_count = static_cast<Int>(board.filled);
        empty_count = 0;
        for (int c = 0; c < 81; ++c) {
            if (board.placed[c] == 0) empty_cells[empty_count++] = static_cast<Int>(10 * (c / 9) + c % 9);
        }
    } else {
        solve_count = static_cast<Int>(board.flag_count());
    }
    // The last pass of a solve that meets no contradiction changes nothing
    // that is counted.
    previous_count = solve_count;
}

}  // namespace kelno
