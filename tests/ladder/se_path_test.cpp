// The SE-scale path: its figures against the published ratings of the
// bank, and the path without the uniqueness techniques. Every step of the
// path on every collection is held to the solution in path_steps_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "brute_force.h"
#include "differential_sampling.h"
#include "ladder/se_path.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;

struct RatedPuzzle {
    std::string puzzle;
    int er;  // tenths
};

// The bank's lines: the puzzle, a tab, its published ER; the sanitizer
// build takes every fifth.
std::vector<RatedPuzzle> bank_up_to(int highest_er) {
    std::ifstream in(data_path("sudoku_exchange_by_se.txt"));
    std::vector<RatedPuzzle> rated;
    std::string puzzle;
    double er = 0;
    for (std::size_t line = 0; in >> puzzle >> er; ++line) {
        const int tenths = static_cast<int>(er * 10 + 0.5);
        if (tenths <= highest_er && line % differential_stride(5) == 0) rated.push_back({puzzle, tenths});
    }
    return rated;
}

Grid solution_of(const std::string& puzzle) {
    Grid solution{};
    EXPECT_EQ(count_solutions(grid_from_text(puzzle), 2, &solution), 1) << puzzle;
    return solution;
}

// Up to 6.4 the referee's path seldom takes a technique the ladder lacks
// (aligned pair exclusion, at 6.2): the ratings must be the published
// ones. The referee itself, rebuilt, rates 33 of the 1,000 puzzles
// published at 4.2 as 4.1, as the ladder does (a turbot fish that the
// published version did not see).
TEST(SePath, RatesTheBankAsPublishedBelowTheChains) {
    std::map<int, std::pair<int, int>> bands;  // ER: equal, all
    int equal_in_all = 0;
    int all_puzzles = 0;
    for (const RatedPuzzle& rated : bank_up_to(64)) {
        const ladder::SeRating rating = ladder::rate_se(*CandidateGrid::from_puzzle(rated.puzzle));
        auto& [equal, all] = bands[rated.er];
        ++all;
        const bool same = rating.solved && rating.er == rated.er;
        equal += same;
        equal_in_all += same;
        ++all_puzzles;
        // ED is the first step, EP the hardest up to the first placement.
        ASSERT_FALSE(rating.steps.empty());
        EXPECT_EQ(rating.ed, rating.steps.front().difficulty) << rated.puzzle;
        EXPECT_LE(rating.ed, rating.ep) << rated.puzzle;
        EXPECT_LE(rating.ep, rating.er) << rated.puzzle;
    }
    ASSERT_EQ(bands.size(), 30u);
    for (const auto& [er, counts] : bands)
        EXPECT_GE(counts.first * 100, counts.second * 96) << "ER " << er << ": " << counts.first << " of " << counts.second;
    EXPECT_GE(equal_in_all * 1000, all_puzzles * 995);
}

bool is_uniqueness(ladder::Technique t) {
    using enum ladder::Technique;
    return t == unique_loop_1 || t == unique_loop_2 || t == unique_loop_3_naked || t == unique_loop_3_hidden ||
           t == unique_loop_4 || t == bug_1 || t == bug_2 || t == bug_3 || t == bug_4;
}

// The puzzles published at 4.5 take a unique rectangle: without the
// uniqueness techniques the path takes none, finds another way, and keeps
// the solution on the way. Every technique tried after the rectangles
// rates 4.5 or more, so that way is no easier.
TEST(SePath, LeavesTheUniquenessTechniquesOutWhenAsked) {
    int with_uniqueness = 0;
    for (const RatedPuzzle& rated : bank_up_to(45)) {
        if (rated.er != 45) continue;
        const CandidateGrid start = *CandidateGrid::from_puzzle(rated.puzzle);
        const ladder::SeRating on = ladder::rate_se(start);
        with_uniqueness += std::any_of(on.steps.begin(), on.steps.end(),
                                       [](const ladder::Step& s) { return is_uniqueness(s.technique); });
        const ladder::SeRating off = ladder::rate_se(start, {.uniqueness = false});
        ASSERT_TRUE(off.solved) << rated.puzzle;
        EXPECT_GE(off.er, on.er) << rated.puzzle;
        const Grid solution = solution_of(rated.puzzle);
        for (const ladder::Step& step : off.steps) {
            EXPECT_FALSE(is_uniqueness(step.technique)) << rated.puzzle;
            for (const ladder::CellDigit& e : step.eliminations)
                EXPECT_NE(solution[cell_x(e.cell)][cell_y(e.cell)], e.digit) << rated.puzzle;
        }
    }
    EXPECT_GT(with_uniqueness, 0);
}

}  // namespace
}  // namespace kelno::test
