// Where the searches of the wide units stop without a contradiction, every
// unit's open cells can take its open digits one each, and every digit's
// open columns its open rows: so the searches of every unit remove nothing
// more (the rating's last level needs no run over the narrow units), and a
// puzzle with a clue fewer meets no contradiction either (the create
// search's solves need no engine). Why: solver/fast/README.md, "Where no
// fall-back is needed".
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "solver/exact/exact_search.h"
#include "solver/fast/board.h"
#include "solver/fast/fixpoint.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

// The generation pass's level 2, also the rating's last level.
constexpr fast::Techniques wide_units{true, 4, true};
constexpr fast::Techniques every_unit{true, 4, false};

// Hall's condition, set by set: every k of the masks together hold k
// values or more.
bool every_set_has_room(const std::vector<Mask>& masks) {
    for (unsigned set = 1; set < (1u << masks.size()); ++set) {
        Mask spanned = 0;
        int members = 0;
        for (std::size_t i = 0; i < masks.size(); ++i) {
            if (((set >> i) & 1u) == 0) continue;
            spanned = static_cast<Mask>(spanned | masks[i]);
            ++members;
        }
        if (count_of(spanned) < members) return false;
    }
    return true;
}

// The cells (x, y) of unit u: columns, rows, then boxes.
int unit_cell(int u, int i) {
    if (u < 9) return cell_of(u, i);
    if (u < 18) return cell_of(i, u - 9);
    const int box = u - 18;
    return cell_of(3 * (box / 3) + i / 3, 3 * (box % 3) + i % 3);
}

bool open_cells_take_open_digits(const fast::Board& board) {
    for (int u = 0; u < 27; ++u) {
        std::vector<Mask> open;
        for (int i = 0; i < 9; ++i) {
            const int c = unit_cell(u, i);
            if (board.placed[c] == 0) open.push_back(board.cell[c]);
        }
        if (!every_set_has_room(open)) return false;
    }
    for (int d = 1; d <= 9; ++d) {
        std::vector<Mask> open_columns;
        for (int x = 0; x < 9; ++x) {
            Mask rows = 0;
            bool placed = false;
            for (int y = 0; y < 9; ++y) {
                const int c = cell_of(x, y);
                placed = placed || board.placed[c] == bit(d);
                if (board.placed[c] == 0 && (board.cell[c] & bit(d)) != 0) rows = static_cast<Mask>(rows | bit(y));
            }
            if (!placed) open_columns.push_back(rows);
        }
        if (!every_set_has_room(open_columns)) return false;
    }
    return true;
}

// False where the solve of `puzzle` at level 2 meets a contradiction.
bool settles(const Grid& puzzle, fast::Board& board) {
    board.load(puzzle);
    return !board.contradiction && fast::Fixpoint().run(board, wide_units);
}

// Puzzles of several collections, also with clues taken away (more open
// cells, often several solutions) and with clues overwritten (often none).
std::vector<Grid> puzzles_and_changed_ones() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cell(0, 8), value(1, 9);
    std::vector<Grid> grids;
    for (const char* file : {"17_clue.txt", "forum_hardest_1905_11plus.txt", "sudoku_exchange_by_se.txt"}) {
        for (const std::string& cells : read_puzzles(file, 0, 97)) {
            Grid puzzle = grid_from_text(cells);
            for (int variant = 0; variant < 3; ++variant) {
                grids.push_back(puzzle);
                if (variant == 0) {
                    for (int i = 0; i < 4; ++i) puzzle[cell(random)][cell(random)] = 0;
                } else {
                    puzzle[cell(random)][cell(random)] = static_cast<Int>(value(random));
                }
            }
        }
    }
    return grids;
}

// Grids grown as the create search grows them: a random digit in a random
// empty cell, kept where the solve meets no contradiction, up to 70 clues.
// Every third grid kept is taken; about one in a hundred has no solution.
std::vector<Grid> grown_grids() {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> cell(0, 80), value(1, 9);
    std::vector<Grid> grids;
    for (int grid = 0; grid < 300; ++grid) {
        Grid puzzle{};
        int kept = 0;
        for (int tries = 0; tries < 2000 && kept < 70; ++tries) {
            const int c = cell(random);
            if (puzzle[c / 9][c % 9] != 0) continue;
            puzzle[c / 9][c % 9] = static_cast<Int>(value(random));
            fast::Board board;
            if (!settles(puzzle, board)) {
                puzzle[c / 9][c % 9] = 0;
                continue;
            }
            if (++kept % 3 == 0) grids.push_back(puzzle);
        }
    }
    return grids;
}

std::vector<Grid> test_grids() {
    std::vector<Grid> grids = puzzles_and_changed_ones();
    for (const Grid& grown : grown_grids()) grids.push_back(grown);
    return grids;
}

TEST(FastCoreWideUnits, WhereTheyStopEveryUnitMatchesAndHoldsNothingMore) {
    int stuck = 0;
    for (const Grid& puzzle : test_grids()) {
        fast::Board board;
        if (!settles(puzzle, board) || board.filled == 81) continue;
        ++stuck;
        const std::string cells = grid_to_text(puzzle);
        EXPECT_TRUE(open_cells_take_open_digits(board)) << cells;
        const int before = board.removed;
        EXPECT_TRUE(fast::Fixpoint().run(board, every_unit)) << cells;
        EXPECT_EQ(board.removed, before) << cells;
        if (HasFailure()) return;
    }
    EXPECT_GT(stuck, 1000);
}

// Row 0 keeps 1, 2 and 3 open in its first three cells, and the 3 given in
// their box leaves them only two digits: the searches of the wide units
// turn that into a contradiction.
TEST(FastCoreWideUnits, ThreeCellsWithTwoDigitsEndInAContradiction) {
    Grid puzzle{};
    for (int x = 3; x < 9; ++x) puzzle[x][0] = static_cast<Int>(x + 1);
    puzzle[1][1] = 3;
    fast::Board board;
    board.load(puzzle);
    EXPECT_FALSE(open_cells_take_open_digits(board));
    EXPECT_FALSE(settles(puzzle, board));
    Grid solvable{};
    solvable[1][1] = 3;
    EXPECT_TRUE(settles(solvable, board));
    EXPECT_TRUE(open_cells_take_open_digits(board));
}

// Taking any one clue away from a puzzle that meets no contradiction
// leaves one that meets none; among the puzzles are many without a
// solution.
TEST(FastCoreWideUnits, AClueFewerMeetsNoContradictionEither) {
    int settled = 0, without_solution = 0;
    for (const Grid& puzzle : test_grids()) {
        fast::Board board;
        if (!settles(puzzle, board)) continue;
        ++settled;
        without_solution += count_solutions(puzzle).count == 0;
        for (int c = 0; c < 81; ++c) {
            Grid fewer = puzzle;
            if (fewer[c / 9][c % 9] == 0) continue;
            fewer[c / 9][c % 9] = 0;
            fast::Board fewer_board;
            ASSERT_TRUE(settles(fewer, fewer_board)) << grid_to_text(puzzle) << " without clue " << c;
        }
    }
    EXPECT_GT(settled, 1000);
    EXPECT_GT(without_solution, 50);
}

}  // namespace
}  // namespace kelno::test
