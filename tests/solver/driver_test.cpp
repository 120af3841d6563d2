// The solver driver: its counting modes, pass_count, contradictions, and
// the order of the singles within a pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "solver_fixture.h"
#include "test_data.h"

namespace kelno::test {
namespace {

int placed_cells(const Engine& engine) {
    int placed = 0;
    for (const auto& column : engine.cand) {
        for (const auto& cell : column) placed += cell[0] != 0;
    }
    return placed;
}

TEST(Driver, EmptyPuzzleWithoutTechniquesStopsAfterOnePass) {
    Engine engine;
    switch_all(engine, 0);
    engine.solve();
    EXPECT_EQ(engine.solve_count, 729);
    EXPECT_EQ(engine.pass_count, 0);
    EXPECT_EQ(engine.contradiction, 0);
}

struct CountingMode {
    const char* name;
    Int solver_mode;
    Int activity;
};

// In counting mode (the rating with singles only, or the generators'
// mode 2) a singles puzzle ends at 81 filled cells, and pass_count is the
// number of passes that placed a digit, counted here by running the passes
// by hand.
TEST(Driver, CountingModePassCountIsThePassesThatPlacedADigit) {
    const CountingMode modes[] = {{"rating with singles only", technique_mode, activity_rating_singles},
                                  {"generation mode 2", counting_mode, activity_none}};
    for (const std::string& line : read_puzzles("sudoku_exchange_easy.txt", 20)) {
        for (const auto& mode : modes) {
            Engine engine = solving_engine(line, mode.solver_mode, 0);
            switch_all(engine, 0);
            engine.activity = mode.activity;
            engine.solve();
            EXPECT_EQ(engine.solve_count, 81) << mode.name;
            EXPECT_EQ(engine.empty_count, 0);

            Engine by_hand = solving_engine(line, technique_mode, 0);
            switch_all(by_hand, 0);
            by_hand.init_candidates();
            int placing_passes = 0;
            for (int placed = placed_cells(by_hand);;) {
                if (mode.solver_mode == technique_mode) by_hand.technique_pass(); else by_hand.generation_pass();
                const int now = placed_cells(by_hand);
                if (now == placed) break;
                placed = now;
                ++placing_passes;
            }
            EXPECT_EQ(engine.pass_count, placing_passes) << mode.name;
        }
    }
}

// In the normal mode pass_count counts the passes that removed a flag.
TEST(Driver, NormalModePassCountIsThePassesThatRemovedAFlag) {
    for (const std::string& line : read_puzzles("sudoku_exchange_hard.txt", 20)) {
        for (Int mode : {Int{technique_mode}, Int{generation_mode}}) {
            Engine engine = solving_engine(line, mode, 2);
            switch_all(engine, 1);
            engine.solve();

            Engine by_hand = solving_engine(line, technique_mode, 2);
            switch_all(by_hand, 1);
            by_hand.init_candidates();
            int changing_passes = 0;
            for (int flags = flag_total(by_hand.cand);;) {
                if (mode == technique_mode) by_hand.technique_pass(); else by_hand.generation_pass();
                const int now = flag_total(by_hand.cand);
                if (now == flags) break;
                flags = now;
                ++changing_passes;
            }
            EXPECT_EQ(engine.pass_count, changing_passes);
            EXPECT_EQ(engine.solve_count, flag_total(engine.cand));
        }
    }
}

// A pass that only eliminates counts as no progress when filled cells are
// counted; the list of empty cells is then what is left, x outer, y inner.
TEST(Driver, CountingModeListsTheEmptyCells) {
    const std::string line = read_puzzles("magictour_top1465.txt", 1)[0];
    Engine engine = solving_engine(line, technique_mode, 0);
    switch_all(engine, 1);
    engine.activity = activity_rating_singles;
    engine.solve();
    ASSERT_LT(engine.solve_count, 81);
    std::vector<Int> expected;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (engine.cand[x][y][0] == 0) expected.push_back(empty_cell_code(x, y));
        }
    }
    ASSERT_EQ(engine.empty_count, static_cast<Int>(expected.size()));
    EXPECT_EQ(engine.solve_count + engine.empty_count, 81);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), engine.empty_cells.begin()));
}

// Clashing givens, or a cell left without a candidate by the givens: every
// kind of solve stops after its first pass with the contradiction.
TEST(Driver, ImpossiblePuzzlesStopAfterTheFirstPass) {
    const std::string easy = read_puzzles("sudoku_exchange_easy.txt", 1)[0];
    std::vector<std::string> impossible;
    for (int i = 0; i < 81; ++i) {
        if (easy[i] == '0' || easy[i] == '.') continue;
        // Copy the given to the next empty cell of its row: a clash.
        const int row = i / 9;
        for (int j = 9 * row; j < 9 * row + 9; ++j) {
            if (easy[j] == '0' || easy[j] == '.') {
                std::string clash = easy;
                clash[j] = easy[i];
                impossible.push_back(clash);
                break;
            }
        }
        if (impossible.size() >= 5) break;
    }
    impossible.push_back("012345678" + std::string(18, '0') + "900000000" + std::string(45, '0'));
    for (const std::string& line : impossible) {
        ASSERT_EQ(count_solutions(grid_from_text(line), 1), 0) << line;
        for (Int mode : {Int{technique_mode}, Int{generation_mode}, Int{counting_mode}}) {
            Engine engine = solving_engine(line, mode, 2);
            switch_all(engine, 1);
            engine.solve();
            EXPECT_EQ(engine.contradiction, 1) << line << " mode " << mode;
            EXPECT_EQ(engine.pass_count, 0) << line << " mode " << mode;
        }
    }
}

// Digit 1 is a hidden single of box 0 and digit 2 one of column 0, both in
// cell (0, 0): the technique pass keeps the later find (columns come after
// boxes), the generation pass places the first and the second finds no
// cell. Either way the grid is impossible and the check says so.
TEST(Driver, SinglesAreFoundBoxesFirstThenColumnsRowsAndNakedLast) {
    auto prepare = [](Engine& engine) {
        engine.init_candidates();
        remove_digit(engine, 1, {{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}});
        remove_digit(engine, 2, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}});
    };
    Engine technique;
    prepare(technique);
    switch_all(technique, 0);
    technique.technique_pass();
    EXPECT_EQ(technique.single_found[0][0], 2);
    EXPECT_EQ(technique.cand[0][0][0], 2);
    EXPECT_EQ(technique.contradiction, 1);

    Engine generation;
    prepare(generation);
    generation.generation_pass();
    EXPECT_EQ(generation.cand[0][0][0], 1);
    EXPECT_EQ(generation.contradiction, 1);

    // A cell that is a hidden single of its row and a naked single ends as -d.
    Engine both;
    both.init_candidates();
    restrict_cell(both, 4, 8, "5");
    remove_digit(both, 5, {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 8}});
    both.technique_pass();
    EXPECT_EQ(both.single_found[4][8], -5);
}

// single_found survives a pass: an entry of an earlier pass is placed again
// by the next commit, which changes nothing.
TEST(Driver, SinglesOfEarlierPassesArePlacedAgainHarmlessly) {
    Engine engine = solving_engine(read_puzzles("sudoku_exchange_easy.txt", 1)[0], technique_mode, 0);
    switch_all(engine, 0);
    engine.init_candidates();
    engine.technique_pass();
    const Grid first = engine.single_found;
    engine.technique_pass();
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (first[x][y] != 0) {
                EXPECT_NE(engine.single_found[x][y], 0);
            }
            if (engine.single_found[x][y] != 0) {
                const int d = engine.single_found[x][y] < 0 ? -engine.single_found[x][y] : engine.single_found[x][y];
                EXPECT_EQ(engine.cand[x][y][0], d);
            }
        }
    }
    EXPECT_EQ(engine.contradiction, 0);
}

}  // namespace
}  // namespace kelno::test
