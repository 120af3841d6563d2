// Properties of the whole solver over the real collections, each checked
// against the brute-force solution: no pass of either kind at any level
// removes a solution digit; a finished solve has placed the solution; and
// the generation pass at levels 0, 1, 2 finishes exactly the puzzles the
// technique pass finishes with no technique, with locked candidates, and
// with everything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver_fixture.h"
#include "test_data.h"

namespace kelno::test {
namespace {

struct Collection {
    const char* file;
    std::size_t stride;
};

// Large files are sampled with a stride so the program stays quick, also
// under the sanitizers.
const Collection collections[] = {
    {"sudoku_exchange_easy.txt", 5},     {"sudoku_exchange_medium.txt", 5},
    {"sudoku_exchange_hard.txt", 5},     {"sudoku_exchange_diabolical.txt", 5},
    {"sudoku_exchange_by_se.txt", 430},  {"17_clue.txt", 1000},
    {"magictour_top1465.txt", 15},       {"norvig_top95.txt", 1},
    {"forum_hardest_1106_rated.txt", 4}, {"forum_hardest_1905_11plus.txt", 500},
};

// The technique switches that match each generation level.
void switch_for_level(Engine& engine, int level) {
    if (level == 0) switch_all(engine, 0);
    if (level == 1) switch_up_to(engine, 1);
    if (level == 2) switch_all(engine, 1);
}

// Runs passes by hand from the givens until one changes nothing, checking
// after each that the solution survives. Returns false at the first loss.
bool passes_keep(const Grid& puzzle, const Grid& solution, int level, bool generation, std::string& failure) {
    Engine engine = solving_engine(puzzle, technique_mode, level);
    switch_for_level(engine, level);
    engine.init_candidates();
    for (int pass = 0; pass < 100; ++pass) {
        const CandGrid before = engine.cand;
        if (generation) engine.generation_pass(); else engine.technique_pass();
        if (!keeps_solution(engine.cand, solution) || engine.contradiction != 0) {
            failure = std::string(generation ? "generation" : "technique") + " pass " + std::to_string(pass) +
                      " at level " + std::to_string(level);
            return false;
        }
        if (engine.cand == before) break;
    }
    return true;
}

struct Outcome {
    bool solved = false;
    bool equals_solution = false;
};

Outcome solve_with(const Grid& puzzle, const Grid& solution, Int mode, int level) {
    Engine engine = solving_engine(puzzle, mode, level);
    switch_for_level(engine, level);
    engine.solve();
    Outcome outcome;
    outcome.solved = engine.solve_count == 81 && engine.contradiction == 0;
    outcome.equals_solution = placed_as(engine.cand, solution);
    return outcome;
}

class SolverProperties : public ::testing::TestWithParam<Collection> {};

TEST_P(SolverProperties, AgainstTheBruteForceSolution) {
    const auto lines = read_puzzles(GetParam().file, 0, GetParam().stride);
    ASSERT_FALSE(lines.empty());
    int solved_with_everything = 0;
    for (const std::string& line : lines) {
        const Grid puzzle = grid_from_text(line);
        Grid solution{};
        ASSERT_EQ(count_solutions(puzzle, 2, &solution), 1) << line;
        for (int level = 0; level <= 2; ++level) {
            std::string failure;
            EXPECT_TRUE(passes_keep(puzzle, solution, level, false, failure)) << failure << ": " << line;
            EXPECT_TRUE(passes_keep(puzzle, solution, level, true, failure)) << failure << ": " << line;

            const Outcome technique = solve_with(puzzle, solution, 0, level);
            const Outcome generation = solve_with(puzzle, solution, 1, level);
            if (technique.solved) {
                EXPECT_TRUE(technique.equals_solution) << line;
            }
            if (generation.solved) {
                EXPECT_TRUE(generation.equals_solution) << line;
            }
            EXPECT_EQ(generation.solved, technique.solved) << "level " << level << ": " << line;
            if (level == 0) {
                EXPECT_EQ(solve_with(puzzle, solution, 2, 0).solved, technique.solved) << line;
            }
            if (level == 2 && technique.solved) ++solved_with_everything;
        }
    }
    RecordProperty("solved_with_all_techniques", solved_with_everything);
}

INSTANTIATE_TEST_SUITE_P(Collections, SolverProperties, ::testing::ValuesIn(collections),
                         [](const auto& info) { return collection_name(info.param.file); });

// Every puzzle of the singles-only bank is finished by singles alone.
TEST(SolverProperties, EasyBankFallsToSingles) {
    for (const std::string& line : read_puzzles("sudoku_exchange_easy.txt")) {
        Engine engine = solving_engine(line, technique_mode, 0);
        switch_all(engine, 0);
        engine.solve();
        EXPECT_EQ(engine.solve_count, 81) << line;
    }
}

// Puzzles with two or more solutions: sound logic can never finish them and
// never finds them impossible, and no pass removes a digit of a solution.
TEST(SolverProperties, SeveralSolutionsAreNeverFinished) {
    for (const std::string& line : read_puzzles("serg_benchmark.txt", 0, 250)) {
        const Grid puzzle = grid_from_text(line);
        Grid solution{};
        ASSERT_EQ(count_solutions(puzzle, 2, &solution), 2) << line;
        for (int level = 0; level <= 2; ++level) {
            std::string failure;
            EXPECT_TRUE(passes_keep(puzzle, solution, level, false, failure)) << failure << ": " << line;
            EXPECT_TRUE(passes_keep(puzzle, solution, level, true, failure)) << failure << ": " << line;
            for (Int mode : {Int{technique_mode}, Int{generation_mode}, Int{counting_mode}}) {
                Engine engine = solving_engine(puzzle, mode, level);
                switch_for_level(engine, level);
                engine.solve();
                EXPECT_NE(engine.solve_count, 81) << line;
                EXPECT_EQ(engine.contradiction, 0) << line;
            }
        }
    }
}

}  // namespace
}  // namespace kelno::test
