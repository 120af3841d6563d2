// The solves of puzzles that take clues away from one a level completes:
// the generator's clue removal asks hundreds of them for one solution.
// Once the solve has placed every clue taken away, it ends with that
// puzzle's solution (README.md, "Why the ends agree").
#include "solver/fast/fixpoint.h"
#include "solver/fast/second_solution.h"
#include "solver/fast/singles_level.h"
#include "solver/fast/solves.h"

namespace kelno::fast {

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

bool all_placed(const SinglesLevel& singles, const CellSet& cells) {
    bool all = true;
    cells.for_each([&](int c) { all = all && singles.is_placed(c); });
    return all;
}

// The puzzle with the singles placed as givens: the solution's digits, as
// singles placed without a contradiction on a puzzle taken from it are. Every
// solution of the puzzle has them, and the search starts nearer its end.
Grid with_singles(const Grid& puzzle, const SinglesLevel& singles, const Grid& solution) {
    Grid grid = puzzle;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (singles.is_placed(cell_of(x, y))) grid[x][y] = solution[x][y];
        }
    }
    return grid;
}

// Every cell placed with the solution's digit.
void place_solution(Board& board, const Grid& solution) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            board.cell[cell_of(x, y)] = bit(solution[x][y]);
            board.placed[cell_of(x, y)] = bit(solution[x][y]);
        }
    }
    board.filled = 81;
}

// solve_within from its loaded board on; singles may have been placed on it
// already.
End finish_within(Board& board, Int level, const CellSet& taken_away, const Grid& solution) {
    Fixpoint fixpoint;
    if (!fixpoint.run_until_placed(board, techniques_of_level(level), taken_away)) return End::engine;
    if (board.filled != 81 && all_placed(board, taken_away)) place_solution(board, solution);
    return End::board;
}

}  // namespace

End solve_within(Board& board, const Grid& puzzle, Int level, const Grid& completable, const Grid& solution) {
    board.load(puzzle);
    return finish_within(board, level, clue_cells(completable).without(clue_cells(puzzle)), solution);
}

// Nearly every puzzle the clue removal rejects has a second solution, and
// nearly every one it keeps is completed by the singles alone; so before the
// level's searches run, unavoidable sets and then the exact search for a
// second solution give most answers for less. Each second solution found is
// learned as a set. A puzzle with a second solution keeps the digits of both
// under every sound technique: no level completes it.
End completes_within(const Grid& puzzle, Int level, const Grid& completable, const Grid& solution,
                     RemovalMemory& memory) {
    UnavoidableSets& sets = memory.sets;
    Board& board = memory.board;
    const CellSet clues = clue_cells(puzzle);
    const bool from_solution = taken_from(puzzle, solution) && sets.use_solution(solution);
    if (from_solution && sets.missed_by(clues)) return End::none;
    const CellSet taken_away = clue_cells(completable).without(clues);
    // The singles on the bit-boards of the singles level, which place them
    // fastest; its passes end where placements one by one do, as long as
    // there is no contradiction.
    SinglesLevel singles;
    const bool on_lanes = from_solution && singles.load(puzzle) && singles.pass_to_end();
    // The singles' grid lies on the way of the level's solve, which then ends
    // with the solution.
    if (on_lanes && all_placed(singles, taken_away)) {
        place_solution(board, solution);
        return End::board;
    }
    if (on_lanes) {
        const CellSet other = second_solution(with_singles(puzzle, singles, solution), solution);
        sets.learn(other);
        if (!other.empty()) return End::none;
        singles.copy_to(board);
    } else {
        board.load(puzzle);
    }
    return finish_within(board, level, taken_away, solution);
}

}  // namespace kelno::fast
