// The SE-scale path: its figures against the published ratings of the
// bank, and every step it takes against the puzzle's unique solution.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "brute_force.h"
#include "ladder/se_path.h"
#include "ladder/step_text.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;

struct RatedPuzzle {
    std::string puzzle;
    int er;  // tenths
};

// The bank's lines: the puzzle, a tab, its published ER.
std::vector<RatedPuzzle> bank_up_to(int highest_er) {
    std::ifstream in(data_path("sudoku_exchange_by_se.txt"));
    std::vector<RatedPuzzle> rated;
    std::string puzzle;
    double er = 0;
    while (in >> puzzle >> er) {
        const int tenths = static_cast<int>(er * 10 + 0.5);
        if (tenths <= highest_er) rated.push_back({puzzle, tenths});
    }
    return rated;
}

// Up to 3.8 the referee's path takes no technique past the swordfish and the
// hidden triple, all of which the ladder has: the ratings must be the
// published ones in every band.
TEST(SePath, RatesTheBankAsPublishedUpToSwordfish) {
    std::map<int, std::pair<int, int>> bands;  // ER: equal, all
    for (const RatedPuzzle& rated : bank_up_to(38)) {
        const ladder::SeRating rating = ladder::rate_se(*CandidateGrid::from_puzzle(rated.puzzle));
        auto& [equal, all] = bands[rated.er];
        ++all;
        equal += rating.solved && rating.er == rated.er;
    }
    ASSERT_EQ(bands.size(), 8u);
    for (const auto& [er, counts] : bands) {
        EXPECT_EQ(counts.first, counts.second) << "ER " << er / 10.0;
    }
}

// ED is the first step, EP the hardest step up to the first placement: a
// puzzle whose first step places has all three alike when nothing harder
// follows, and ED never exceeds EP, nor EP ER.
TEST(SePath, DiamondPearlAndRatingAreOrdered) {
    for (const RatedPuzzle& rated : bank_up_to(38)) {
        const ladder::SeRating r = ladder::rate_se(*CandidateGrid::from_puzzle(rated.puzzle));
        ASSERT_FALSE(r.steps.empty());
        EXPECT_EQ(r.ed, r.steps.front().difficulty) << rated.puzzle;
        EXPECT_LE(r.ed, r.ep) << rated.puzzle;
        EXPECT_LE(r.ep, r.er) << rated.puzzle;
        if (!r.steps.front().placements.empty()) {
            EXPECT_EQ(r.ep, r.ed) << rated.puzzle;
        }
    }
}

Grid solution_of(const std::string& puzzle) {
    Grid solution{};
    EXPECT_EQ(count_solutions(grid_from_text(puzzle), 2, &solution), 1) << puzzle;
    return solution;
}

// No step removes a digit of the unique solution or places another.
struct Sample {
    const char* file;
    std::size_t stride;
};

class SePathSteps : public testing::TestWithParam<Sample> {};

TEST_P(SePathSteps, KeepTheUniqueSolution) {
    for (const std::string& puzzle : read_puzzles(GetParam().file, 0, GetParam().stride)) {
        const Grid solution = solution_of(puzzle);
        CandidateGrid grid = *CandidateGrid::from_puzzle(puzzle);
        while (std::optional<ladder::Step> step = ladder::next_step(grid)) {
            const auto truth = [&](int cell) { return solution[cell_x(cell)][cell_y(cell)]; };
            for (const ladder::CellDigit& e : step->eliminations)
                ASSERT_NE(truth(e.cell), e.digit) << puzzle << ": " << ladder::step_text(*step);
            for (const ladder::CellDigit& p : step->placements)
                ASSERT_EQ(truth(p.cell), p.digit) << puzzle << ": " << ladder::step_text(*step);
            ladder::apply(grid, *step);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Collections, SePathSteps,
                         testing::Values(Sample{"sudoku_exchange_by_se.txt", 20}, Sample{"magictour_top1465.txt", 5},
                                         Sample{"17_clue.txt", 200}, Sample{"forum_hardest_1106_rated.txt", 1}),
                         [](const auto& info) { return collection_name(info.param.file); });

}  // namespace
}  // namespace kelno::test
