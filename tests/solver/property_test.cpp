// Properties of the whole solver over the real collections, each checked
// against the brute-force solution.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver_fixture.h"
#include "test_data.h"

namespace kelno::test {
namespace {

struct Collection {
    const char* file;
    std::size_t limit;
    std::size_t stride;
};

// Large files are sampled with a stride so the program stays quick, also
// under the sanitizers.
const Collection collections[] = {
    {"sudoku_exchange_easy.txt", 0, 5},
    {"sudoku_exchange_medium.txt", 0, 5},
    {"sudoku_exchange_hard.txt", 0, 5},
    {"sudoku_exchange_diabolical.txt", 0, 5},
    {"sudoku_exchange_by_se.txt", 0, 430},
    {"17_clue.txt", 0, 490},
    {"magictour_top1465.txt", 0, 15},
    {"norvig_top95.txt", 0, 1},
    {"forum_hardest_1106_rated.txt", 0, 4},
    {"forum_hardest_1905_11plus.txt", 0, 490},
};

class SolverProperties : public ::testing::TestWithParam<Collection> {
protected:
    void SetUp() override {
        const Collection& c = GetParam();
        for (const std::string& line : read_puzzles(c.file, c.limit, c.stride)) {
            Grid puzzle = grid_of(line);
            Grid solution{};
            ASSERT_EQ(count_solutions(puzzle, 2, &solution), 1) << line;
            puzzles.push_back(puzzle);
            solutions.push_back(solution);
        }
        ASSERT_FALSE(puzzles.empty());
    }

    std::vector<Grid> puzzles;
    std::vector<Grid> solutions;
};

// Every pass of the technique solver, with all techniques on, keeps the
// solution's digit in every cell, and a solve that ends at 81 flags without
// a contradiction has placed exactly the solution.
TEST_P(SolverProperties, TechniquePassesKeepTheSolution) {
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        Engine engine;
        engine.puzzle = puzzles[i];
        switch_all(engine, 1);
        engine.init_candidates();
        for (int pass = 0; pass < 200; ++pass) {
            const int before = flag_total(engine.cand);
            engine.technique_pass();
            ASSERT_TRUE(keeps_solution(engine.cand, solutions[i])) << "puzzle " << i << " pass " << pass;
            ASSERT_EQ(engine.contradiction, 0);
            if (flag_total(engine.cand) == before) break;
        }
        engine.solve();
        if (engine.solve_count == 81 && engine.contradiction == 0) {
            EXPECT_TRUE(placed_as(engine.cand, solutions[i])) << "puzzle " << i;
        }
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Collections, SolverProperties, ::testing::ValuesIn(collections),
                         [](const auto& info) {
                             const std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace kelno::test
