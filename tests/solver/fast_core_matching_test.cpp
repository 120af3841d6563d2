// The matching check that lets the rating skip its last run over every
// unit: wherever it holds on the grid where the searches of the wide units
// stop, the searches of every unit remove nothing more.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "solver/fast/board.h"
#include "solver/fast/fixpoint.h"
#include "solver/fast/matching.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr fast::Techniques wide_units{true, 4, true};
constexpr fast::Techniques every_unit{true, 4, false};

// True where the wide searches stop short of a solution and the open cells
// and digits match there.
bool check_at_the_stuck_grid(const Grid& puzzle, const std::string& cells) {
    fast::Board board;
    board.load(puzzle);
    if (board.contradiction || !fast::Fixpoint().run(board, wide_units) || board.filled == 81) return false;
    const bool matched = fast::open_cells_match_open_digits(board);
    if (matched) {
        const int before = board.removed;
        EXPECT_TRUE(fast::Fixpoint().run(board, every_unit)) << cells;
        EXPECT_EQ(board.removed, before) << cells;
    }
    return matched;
}

// Puzzles of several collections, also with clues taken away (more open
// cells, often several solutions) and with clues overwritten (often none).
TEST(FastCoreMatching, WhereTheOpenCellsMatchTheNarrowUnitsHoldNothingMore) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, 8), value(1, 9);
    int matched = 0;
    for (const char* file : {"17_clue.txt", "forum_hardest_1905_11plus.txt", "sudoku_exchange_by_se.txt"}) {
        for (const std::string& cells : read_puzzles(file, 0, 97)) {
            Grid puzzle = grid_from_text(cells);
            for (int variant = 0; variant < 3; ++variant) {
                matched += check_at_the_stuck_grid(puzzle, cells);
                if (variant == 0) {
                    for (int i = 0; i < 4; ++i) puzzle[cell(random)][cell(random)] = 0;
                } else {
                    puzzle[cell(random)][cell(random)] = static_cast<Int>(value(random));
                }
            }
            if (HasFailure()) return;
        }
    }
    // Grids that fail the check are rare: the searches of the wide units
    // turn most of them into contradictions. The test below makes one.
    EXPECT_GT(matched, 1000);
}

// Row 0 keeps 1, 2 and 3 open in its first three cells, and the 3 given in
// their box leaves them only two digits: no matching there.
TEST(FastCoreMatching, ThreeCellsWithTwoDigitsDoNotMatch) {
    Grid puzzle{};
    for (int x = 3; x < 9; ++x) puzzle[x][0] = static_cast<Int>(x + 1);
    puzzle[1][1] = 3;
    fast::Board board;
    board.load(puzzle);
    EXPECT_FALSE(fast::open_cells_match_open_digits(board));
    Grid solvable{};
    solvable[1][1] = 3;
    board.load(solvable);
    EXPECT_TRUE(fast::open_cells_match_open_digits(board));
}

}  // namespace
}  // namespace kelno::test
