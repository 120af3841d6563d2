// Building the candidate grid, placing digits and the consistency check.
#include <gtest/gtest.h>

#include "solver_fixture.h"
#include "test_data.h"

namespace kelno::test {
namespace {

// Integer division gives the box: (4, 7) and (5, 6) both yield 1 and 2, so they are peers although
// they share neither row nor column. A cell is not its own peer.
bool is_peer(int x, int y, int px, int py) {
    if (x == px && y == py) return false;
    return x == px || y == py || (x / 3 == px / 3 && y / 3 == py / 3);
}

TEST(CandidateGrid, EmptyPuzzleHasEveryFlagAndNoContradiction) {
    Engine engine;
    engine.init_candidates();
    // 81 cells with nine flags each make 729.
    EXPECT_EQ(flag_total(engine.cand), 729);
    EXPECT_EQ(flag_total(engine.cand_next), 729);
    for (const auto& column : engine.cand) {
        // Element 0 of a cell holds its placed digit, with 0 for none; elements 1 to 9 are the
        // candidate flags.
        for (const auto& cell : column) EXPECT_EQ(cell[0], 0);
    }
    engine.check_consistency();
    EXPECT_EQ(engine.contradiction, 0);
}

// A digit placed in every cell in turn on an empty grid clears it from
// exactly its 20 peers, keeps its own flag, and changes nothing else.
TEST(CandidateGrid, PlacementClearsExactlyThePeers) {
    for (int px = 0; px < 9; ++px) {
        for (int py = 0; py < 9; ++py) {
            // Each placement needs a fresh engine, since flags cleared by an earlier one would be
            // counted against it.
            Engine engine;
            engine.init_candidates();
            engine.cell_x = static_cast<Int>(px);
            engine.cell_y = static_cast<Int>(py);
            engine.digit = 7;
            // `place_digit` takes its cell and digit from the engine's fields; the test fills in
            // element 0 itself before the call.
            engine.cand[px][py][0] = 7;
            engine.place_digit();
            // The three inputs must survive the call, so a caller may go on using them.
            EXPECT_EQ(engine.cell_x, px);
            EXPECT_EQ(engine.cell_y, py);
            EXPECT_EQ(engine.digit, 7);
            // Placing works on `cand` alone and leaves the second grid full.
            EXPECT_EQ(flag_total(engine.cand_next), 729);
            for (int x = 0; x < 9; ++x) {
                for (int y = 0; y < 9; ++y) {
                    for (int d = 1; d <= 9; ++d) {
                        int expected = 1;
                        // The placed cell loses its eight other flags and the 20 peers lose their
                        // 7, so 701 of the 729 flags remain.
                        if (x == px && y == py) expected = d == 7 ? 1 : 0;
                        else if (d == 7 && is_peer(x, y, px, py)) expected = 0;
                        ASSERT_EQ(engine.cand[x][y][d], expected) << px << py << " " << x << y << d;
                    }
                }
            }
        }
    }
}

TEST(CandidateGrid, PlacingTheSameDigitAgainChangesNothing) {
    Engine engine = solving_engine(read_puzzles("sudoku_exchange_easy.txt", 1)[0], technique_mode, 0);
    // Building the grid has already placed the givens, so the loop below repeats each one and must
    // find nothing left to clear.
    engine.init_candidates();
    const CandGrid before = engine.cand;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (engine.puzzle[x][y] == 0) continue;
            engine.cell_x = static_cast<Int>(x);
            engine.cell_y = static_cast<Int>(y);
            engine.digit = engine.puzzle[x][y];
            engine.place_digit();
        }
    }
    EXPECT_EQ(engine.cand, before);
}

TEST(CandidateGrid, FilledGridHasOneFlagPerCell) {
    Engine engine;
    Grid solution{};
    // The search also hands back the completed grid through its last argument, and that grid
    // becomes the puzzle here.
    ASSERT_EQ(count_solutions(grid_from_text(read_puzzles("sudoku_exchange_easy.txt", 1)[0]), 1, &solution), 1);
    engine.puzzle = solution;
    engine.init_candidates();
    EXPECT_EQ(flag_total(engine.cand), 81);
    EXPECT_TRUE(placed_as(engine.cand, solution));
    EXPECT_TRUE(keeps_solution(engine.cand, solution));
    engine.check_consistency();
    EXPECT_EQ(engine.contradiction, 0);
}

// The second 4 of column 2 lands on a cell that already lost 4 to the
// first: it keeps the digit in element 0 but has no flag at all.
TEST(CandidateGrid, ConflictingGivenKeepsItsDigitButNoFlag) {
    Engine engine;
    engine.puzzle[2][1] = 4;
    engine.puzzle[2][6] = 4;
    engine.init_candidates();
    EXPECT_EQ(engine.cand[2][6][0], 4);
    int flags = 0;
    for (int d = 1; d <= 9; ++d) flags += engine.cand[2][6][d];
    // The first 4 takes away this cell's flag for 4, and placing the second takes away the other
    // eight.
    EXPECT_EQ(flags, 0);
    engine.check_consistency();
    EXPECT_EQ(engine.contradiction, 1);
}

// A named way to spoil an empty puzzle. `make` is a plain function pointer, so the lambdas in the
// table cannot capture anything.
struct ImpossibleGrid {
    const char* name;
    void (*make)(Engine&);
};

const ImpossibleGrid impossible_grids[] = {
    {"equal givens in a column", [](Engine& e) { e.puzzle[5][0] = 3; e.puzzle[5][8] = 3; }},
    {"equal givens in a row", [](Engine& e) { e.puzzle[0][4] = 9; e.puzzle[8][4] = 9; }},
    {"equal givens in a box", [](Engine& e) { e.puzzle[6][6] = 1; e.puzzle[8][8] = 1; }},
    {"an empty cell without candidates",
     [](Engine& e) {
         // Row 0 holds 1 to 8 in columns 1 to 8, which leaves only 9 for cell (0, 0); the 9
         // further along column 0 removes that too. No unit holds a digit twice, so the empty cell
         // is the sole fault.
         for (int x = 1; x < 9; ++x) e.puzzle[x][0] = static_cast<Int>(x);
         e.puzzle[0][5] = 9;
     }},
};

// Impossible grids build without complaint; only the check reports them.
TEST(CandidateGrid, CheckReportsEveryKindOfImpossibleGrid) {
    for (const auto& grid : impossible_grids) {
        Engine engine;
        grid.make(engine);
        engine.init_candidates();
        // The flag is still 0 after building, so the 1 below can come only from
        // `check_consistency`.
        EXPECT_EQ(engine.contradiction, 0) << grid.name;
        engine.check_consistency();
        EXPECT_EQ(engine.contradiction, 1) << grid.name;
    }
}

// A digit with no room in one unit, though every cell keeps candidates.
TEST(CandidateGrid, CheckFindsAUnitWithoutRoomForADigit) {
    struct Case {
        const char* unit;
        std::initializer_list<std::pair<int, int>> cells;
    };
    // Units count from 0 and the first index is the column. Boxes count down each stack before
    // moving right, so columns 3 to 5 with rows 6 to 8 are box 1 * 3 + 2 = 5.
    const Case cases[] = {
        {"column 3", {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}}},
        {"row 7", {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}}},
        {"box 5", {{3, 6}, {4, 6}, {5, 6}, {3, 7}, {4, 7}, {5, 7}, {3, 8}, {4, 8}, {5, 8}}},
    };
    for (const auto& c : cases) {
        Engine engine;
        engine.init_candidates();
        // Each of the nine cells keeps eight candidates, so a check that looked only for cells
        // without any would miss this.
        remove_digit(engine, 6, c.cells);
        engine.check_consistency();
        EXPECT_EQ(engine.contradiction, 1) << c.unit;
    }
}

}  // namespace
}  // namespace kelno::test
