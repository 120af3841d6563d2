// The clue removal's question on the fast core. Nearly every puzzle it
// rejects has a second solution, and nearly every one it keeps is completed
// by the singles alone; so before the level's searches run, unavoidable
// sets and then a short search for a second solution after the singles give
// most answers for less. Each second solution found is learned as a set.
#include "solver/engine.h"
#include "solver/fast/second_solution.h"
#include "solver/fast/singles.h"
#include "solver/fast/singles_level.h"

namespace kelno {

namespace {

// Whether every clue of the puzzle is the solution's digit, as when the
// puzzle was taken from it; only then does the solution speak of the
// puzzle's other solutions.
bool taken_from(const Grid& puzzle, const Grid& solution) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (puzzle[x][y] != 0 && puzzle[x][y] != solution[x][y]) return false;
        }
    }
    return true;
}

bool all_placed(const fast::SinglesLevel& singles, const fast::CellSet& cells) {
    bool all = true;
    cells.for_each([&](int c) { all = all && singles.is_placed(c); });
    return all;
}

}  // namespace

// A puzzle with a second solution keeps the digits of both under every sound
// technique: no level completes it.
bool Engine::completes_within(const Grid& completable, const Grid& solution) {
    if (!fast_core || solver_mode != generation_mode || activity == activity_rating_singles) {
        solve();
        return solve_count == 81;
    }
    // Once per question, as every solve does, answered by a solve or not.
    keep_alive();
    const fast::CellSet clues = fast::clue_cells(puzzle);
    const bool from_solution = taken_from(puzzle, solution) && unavoidable_sets.use_solution(solution);
    if (from_solution && unavoidable_sets.missed_by(clues)) return false;
    fast::Board& board = kept_board.board;
    const fast::CellSet taken_away = fast::clue_cells(completable).without(clues);
    // The singles on the bit-boards of the singles level, which place them
    // fastest; its passes end where placements one by one do, as long as
    // there is no contradiction.
    fast::SinglesLevel singles;
    const bool on_lanes = from_solution && singles.load(puzzle) && singles.pass_to_end();
    // The singles' grid lies on the way of the level's solve, which then ends
    // with the solution.
    if (on_lanes && all_placed(singles, taken_away)) {
        take_solution(board, solution);
        return true;
    }
    if (on_lanes) {
        singles.copy_to(board);
    } else {
        board.load(puzzle);
    }
    // With a solution there is no contradiction to meet, and the fixpoint
    // goes on from the singles placed here.
    if (from_solution && fast::propagate_singles(board) && !fast::all_placed(board, taken_away)) {
        const fast::CellSet other = fast::second_solution(board, solution, taken_away);
        unavoidable_sets.learn(other);
        if (!other.empty()) return false;
    }
    finish_within(board, taken_away, solution);
    return solve_count == 81;
}

}  // namespace kelno
