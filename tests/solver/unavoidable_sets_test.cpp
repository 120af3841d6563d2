// The clue removal's shortcuts against the brute force: every unavoidable
// set of a solution, emptied, leaves a puzzle with two solutions or more; a
// second solution found after the singles is one; and a puzzle with one
// solution gets none. Learned sets count until newer ones replace them.
#include "solver/fast/unavoidable_sets.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "brute_force.h"
#include "solver/fast/second_solution.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

Grid solution_of(const std::string& cells) {
    Grid solution{};
    EXPECT_EQ(count_solutions(grid_from_text(cells), 2, &solution), 1) << cells;
    return solution;
}

Grid without(Grid grid, const fast::CellSet& cells) {
    cells.for_each([&](int c) { grid[c / 9][c % 9] = 0; });
    return grid;
}

std::vector<Grid> sample_solutions() {
    std::vector<Grid> solutions;
    for (const std::string& cells : read_puzzles("sudoku_exchange_hard.txt", 0, 25)) solutions.push_back(solution_of(cells));
    return solutions;
}

TEST(UnavoidableSets, EachSetEmptiedLeavesASecondSolution) {
    for (const Grid& solution : sample_solutions()) {
        fast::UnavoidableSets sets;
        ASSERT_TRUE(sets.use_solution(solution));
        // Every grid has a digit pair of which some chain is not the whole
        // 18 cells, and two lines of a band differ somewhere.
        ASSERT_GT(sets.all().size(), 27u);
        for (const fast::CellSet& set : sets.all()) {
            const fast::CellSet rest = fast::clue_cells(solution).without(set);
            EXPECT_TRUE(sets.missed_by(rest));
            EXPECT_GE(count_solutions(without(solution, set), 2), 2);
        }
        EXPECT_FALSE(sets.missed_by(fast::clue_cells(solution)));
    }
}

TEST(UnavoidableSets, AGridThatIsNoSolutionHasNoSets) {
    Grid solution = sample_solutions().front();
    Grid clashing = solution, unfinished = solution, out_of_range = solution;
    std::swap(clashing[0][0], clashing[0][1]);
    clashing[1][0] = clashing[0][0];
    unfinished[4][4] = 0;
    out_of_range[8][8] = 10;
    for (const Grid& grid : {clashing, unfinished, out_of_range}) {
        fast::UnavoidableSets sets;
        EXPECT_FALSE(sets.use_solution(grid));
        EXPECT_TRUE(sets.all().empty());
        EXPECT_FALSE(sets.missed_by({}));
    }
    // Taking a valid grid again after an invalid one builds its sets.
    fast::UnavoidableSets sets;
    EXPECT_FALSE(sets.use_solution(clashing));
    EXPECT_TRUE(sets.use_solution(solution));
    EXPECT_FALSE(sets.all().empty());
}

fast::CellSet cells_of(std::initializer_list<int> cells) {
    fast::CellSet set;
    for (const int c : cells) set.add(c);
    return set;
}

// Sets of fewer than four cells are never structural, so they show when a
// learned set counts.
TEST(UnavoidableSets, LearnedSetsCountUntilNewerOnesTakeTheirPlace) {
    const Grid solution = sample_solutions().front();
    const fast::CellSet all = fast::clue_cells(solution);
    fast::UnavoidableSets sets;
    ASSERT_TRUE(sets.use_solution(solution));
    const fast::CellSet first = cells_of({0});
    EXPECT_FALSE(sets.missed_by(all.without(first)));
    sets.learn(first);
    EXPECT_TRUE(sets.missed_by(all.without(first)));
    fast::CellSet newest;
    for (int i = 0; i < 300; ++i) {
        newest = cells_of({1 + i % 80, 1 + (i + 1 + i / 80) % 80});
        sets.learn(newest);
    }
    EXPECT_FALSE(sets.missed_by(all.without(first)));
    EXPECT_TRUE(sets.missed_by(all.without(newest)));
    // A new solution starts without them.
    Grid other = solution;
    for (auto& column : other) std::swap(column[0], column[1]);
    ASSERT_TRUE(sets.use_solution(other));
    EXPECT_FALSE(sets.missed_by(fast::clue_cells(other).without(newest)));
}

// Puzzles of the collections with a few clues taken away: where the rest
// has several solutions the search finds a set that meets the clues taken
// away and no clue left; where it has one, the search finds nothing.
TEST(SecondSolution, FindsOnlyRealSecondSolutions) {
    std::mt19937 random(7);
    int several = 0, one = 0;
    int index = 0;
    for (const std::string& cells : read_puzzles("sudoku_exchange_medium.txt", 0, 5)) {
        const Grid puzzle = grid_from_text(cells), solution = solution_of(cells);
        const fast::CellSet clues = fast::clue_cells(puzzle);
        std::vector<int> clue_list;
        clues.for_each([&](int c) { clue_list.push_back(c); });
        fast::CellSet taken_away;
        for (int i = 0; i < 1 + index++ % 2; ++i) taken_away.add(clue_list[random() % clue_list.size()]);
        const Grid fewer = without(puzzle, taken_away);
        const fast::CellSet found = fast::second_solution(fewer, solution);
        if (count_solutions(fewer, 2) == 1) {
            ++one;
            EXPECT_TRUE(found.empty()) << cells;
            continue;
        }
        ++several;
        // The puzzle had one solution, so the other differs in a clue taken
        // away, and in no clue left.
        ASSERT_FALSE(found.empty()) << cells;
        EXPECT_TRUE(found.meets(taken_away)) << cells;
        EXPECT_FALSE(found.meets(fast::clue_cells(fewer))) << cells;
        EXPECT_GE(count_solutions(without(solution, found), 2), 2) << cells;
    }
    EXPECT_GT(several, 10);
    EXPECT_GT(one, 10);
}

}  // namespace
}  // namespace kelno::test
