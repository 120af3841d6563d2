#include <gtest/gtest.h>

#include "generation/redundant_clues.h"
#include "generation_fixture.h"
#include "screens/redundant_screen.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr int red = 4;

// The marks of the search, and the puzzle and the red cells of its screen.
struct Result {
    Grid puzzle;
    Marks marks;
    std::vector<Cell> red_cells;
};

Result find_redundant(const Grid& puzzle, char symmetry) {
    Lab searching;
    const Marks marks = redundant(searching.bench.engine, puzzle, symmetry - '0');
    Lab lab;
    lab.bench.engine.puzzle = puzzle;
    lab.keys(std::string("s") + symmetry + "q\x1b");
    find_redundant_clues(lab.bench.console, lab.bench.engine, lab.bench.generation);
    EXPECT_FALSE(lab.platform.keys_left());
    EXPECT_EQ(lab.bench.generation.symmetry, symmetry - '0');
    Result result{lab.bench.engine.puzzle, marks, {}};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const bool shown_red = lab.platform.screen().text_colour_at(5 + y, 23 + x) == red;
            if (shown_red) result.red_cells.emplace_back(x, y);
            if (puzzle[x][y] != 0) {
                EXPECT_EQ(lab.platform.screen().text_at(5 + y, 23 + x), '0' + puzzle[x][y]);
            }
        }
    }
    return result;
}

// A clue is marked, and red, exactly when the puzzle without its whole
// orbit is still completed at level 2.
void expect_marks_by_orbit(const Grid& puzzle, int symmetry, const Result& result) {
    EXPECT_EQ(result.puzzle, puzzle);
    std::vector<Cell> expected_red;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (puzzle[x][y] == 0) {
                EXPECT_FALSE(result.marks[x][y]);
                continue;
            }
            const bool can_go = completed_at(without_orbit(puzzle, symmetry, x, y), 2);
            EXPECT_EQ(result.marks[x][y], can_go) << x << "," << y;
            if (can_go) expected_red.emplace_back(x, y);
        }
    }
    EXPECT_EQ(result.red_cells, expected_red);
}

TEST(RedundantClues, EachRedOrbitAloneCanGo) {
    const auto puzzles = read_puzzles("sudoku_exchange_medium.txt", 2, 100);
    for (const std::string& line : puzzles) {
        const Grid puzzle = grid_from_text(line);
        // These symmetries cover orbits of one cell, of eight images, and of two images by half
        // turn and by mirror.
        for (char symmetry : {'0', '1', '6', '9'}) {
            SCOPED_TRACE(testing::Message() << "symmetry " << symmetry);
            expect_marks_by_orbit(puzzle, symmetry - '0', find_redundant(puzzle, symmetry));
        }
    }
}

// Each orbit is judged against the whole puzzle, so two clues can both be
// red although they cannot both go.
TEST(RedundantClues, TwoRedCluesThatCannotGoTogetherAreBothShown) {
    const Grid puzzle = grid_from_text(read_puzzles("sudoku_exchange_easy.txt", 1).front());
    const Result result = find_redundant(puzzle, '0');
    // Under symmetry 0 each orbit is a single cell, so each red clue can go alone. At least two
    // are needed to form a pair.
    ASSERT_GE(result.red_cells.size(), 2u);
    bool found_pair = false;
    for (std::size_t i = 0; i < result.red_cells.size() && !found_pair; ++i) {
        for (std::size_t j = i + 1; j < result.red_cells.size() && !found_pair; ++j) {
            Grid both = puzzle;
            both[result.red_cells[i].first][result.red_cells[i].second] = 0;
            both[result.red_cells[j].first][result.red_cells[j].second] = 0;
            // The pair sought is one whose joint removal stops the engine at level 2; the first
            // such pair ends both loops.
            found_pair = !completed_at(both, 2);
        }
    }
    EXPECT_TRUE(found_pair);
}

// A grid of nothing but ones: every solve of it ends in a contradiction, so
// nothing is marked and each judged cell's orbit is solved once, emptied.
// Every cell is judged, but for horizontal symmetry only the top half.
TEST(RedundantClues, EveryCellIsJudgedButTheBottomForHorizontal) {
    Grid ones{};
    for (auto& column : ones)
        for (Int& cell : column) cell = 1;
    for (int symmetry = 0; symmetry <= 9; ++symmetry) {
        Lab lab;
        const Marks marks = redundant(lab.bench.engine, ones, symmetry);
        EXPECT_EQ(marks, Marks{}) << "symmetry " << symmetry;
        EXPECT_EQ(lab.bench.engine.puzzle, ones);
        const auto& solved = lab.platform.solved;
        ASSERT_EQ(solved.size(), symmetry == 9 ? 45u : 81u) << "symmetry " << symmetry;
        for (std::size_t i = 0; i < solved.size(); ++i) {
            const int x = static_cast<int>(symmetry == 9 ? i / 5 : i / 9);
            const int y = static_cast<int>(symmetry == 9 ? i % 5 : i % 9);
            EXPECT_EQ(solved[i], without_orbit(ones, symmetry, x, y)) << "symmetry " << symmetry << " solve " << i;
        }
    }
}

TEST(RedundantClues, EmptyCellsOfAnOrbitStayEmptyAndUnmarked) {
    Grid puzzle = grid_from_text(read_puzzles("sudoku_exchange_easy.txt", 1).front());
    // An asymmetric puzzle has an orbit that mixes clues and empty cells, which is the case under
    // test. With a symmetric one the test would pass without meeting it.
    ASSERT_FALSE(symmetric_under(puzzle, 1));
    const Result result = find_redundant(puzzle, '1');
    expect_marks_by_orbit(puzzle, 1, result);
}

}  // namespace
}  // namespace kelno::test
