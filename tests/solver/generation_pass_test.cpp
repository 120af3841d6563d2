// The generation pass: techniques chosen by solver_level, findings acting
// at once, nothing recorded.
#include <gtest/gtest.h>

#include "solver_fixture.h"
#include "test_data.h"

namespace kelno::test {
namespace {

// The candidates that the placed digits alone leave, worked out from the
// peers of every placed cell.
bool only_placement_eliminations(const Engine& engine) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (engine.cand[x][y][0] != 0) continue;
            for (int d = 1; d <= 9; ++d) {
                bool seen = false;
                for (int px = 0; px < 9; ++px) {
                    for (int py = 0; py < 9; ++py) {
                        const bool peer = (px == x) != (py == y) || ((px / 3 == x / 3 && py / 3 == y / 3) && !(px == x && py == y));
                        if (peer && engine.cand[px][py][0] == d) seen = true;
                    }
                }
                if (engine.cand[x][y][d] != (seen ? 0 : 1)) return false;
            }
        }
    }
    return true;
}

// Singles cannot finish these; at level 0 nothing but placements removes a
// flag, in both of the generators' counting modes.
TEST(GenerationPass, LevelZeroMakesOnlyThePlacementsEliminations) {
    for (const std::string& line : read_puzzles("sudoku_exchange_hard.txt", 10)) {
        for (Int mode : {Int{generation_mode}, Int{counting_mode}}) {
            Engine engine = solving_engine(line, mode, 0);
            engine.solve();
            if (mode == generation_mode) {
                EXPECT_GT(engine.solve_count, 81);
            } else {
                EXPECT_LT(engine.solve_count, 81);
            }
            EXPECT_EQ(engine.contradiction, 0);
            EXPECT_TRUE(only_placement_eliminations(engine)) << line;
        }
    }
}

// Level 3 (and above) acts as level 2; a negative level as level 0.
TEST(GenerationPass, LevelsAboveTwoActAsTwo) {
    for (const std::string& line : read_puzzles("magictour_top1465.txt", 40, 30)) {
        CandGrid results[2];
        const Int levels[][2] = {{2, 3}, {0, -1}};
        for (const auto& pair : levels) {
            for (int i = 0; i < 2; ++i) {
                Engine engine = solving_engine(line, generation_mode, pair[i]);
                engine.solve();
                results[i] = engine.cand;
            }
            EXPECT_EQ(results[0], results[1]) << line << " level " << pair[1];
        }
    }
}

// The generators keep their own marks in aux_grid and set the switches of
// the technique table; any number of generation solves leaves both alone,
// writes no single_found and no cand_next.
TEST(GenerationPass, RecordsNothing) {
    Engine engine;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int k = 0; k < 10; ++k) engine.aux_grid[x][y][k] = static_cast<Int>((x + y + k) % 3);
        }
    }
    for (int t = 0; t < technique_count; ++t) engine.tech[t] = {static_cast<Int>(t % 2), static_cast<Int>((t + 1) % 2)};
    const CandGrid marks_before = engine.aux_grid;
    const auto tech_before = engine.tech;
    for (const std::string& line : read_puzzles("sudoku_exchange_diabolical.txt", 10)) {
        engine.puzzle = grid_from_text(line);
        engine.solver_mode = generation_mode;
        engine.solver_level = 2;
        engine.activity = activity_step_through;
        engine.key = "x";
        engine.solve();
        EXPECT_EQ(engine.aux_grid, marks_before);
        EXPECT_EQ(engine.tech, tech_before);
        EXPECT_EQ(engine.single_found, Grid{});
        EXPECT_EQ(flag_total(engine.cand_next), 729);
    }
}

// A finding acts on every later search of the pass. Digit 6 of box 0 lies
// only in column 0, so the box-to-column scan clears (0, 3); the box below
// then holds 6 only in row 4, which the box-to-row scan of the same pass
// sees and locks. A technique pass sees only the first lock.
TEST(GenerationPass, LaterSearchesSeeEarlierEliminations) {
    Engine engine;
    engine.init_candidates();
    remove_digit(engine, 6, {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
    remove_digit(engine, 6, {{0, 4}, {0, 5}, {1, 3}, {2, 3}, {1, 5}, {2, 5}});
    Engine technique = engine;
    switch_all(technique, 0);
    technique.tech[0][tech_on] = 1;
    technique.tech[1][tech_on] = 1;
    technique.technique_pass();
    EXPECT_EQ(technique.cand[0][3][6], 0);
    EXPECT_EQ(technique.cand[3][4][6], 1);

    engine.solver_level = 1;
    engine.generation_pass();
    EXPECT_EQ(engine.cand[0][3][6], 0);
    for (int x = 3; x < 9; ++x) EXPECT_EQ(engine.cand[x][4][6], 0) << x;
    EXPECT_EQ(engine.contradiction, 0);
}

}  // namespace
}  // namespace kelno::test
