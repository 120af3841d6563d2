#include <gtest/gtest.h>

#include <set>

#include "generation/remove_clues.h"
#include "generation_fixture.h"
#include "test_data.h"

namespace kelno::test {
namespace {

std::vector<Cell> removal_region(int symmetry) {
    std::vector<Cell> cells;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (in_removal_region(symmetry, x, y)) cells.emplace_back(x, y);
    return cells;
}

struct RegionCase {
    int symmetry;
    std::size_t cells;
};

TEST(RemovalRegion, EveryOrbitHasAVisitedCell) {
    // Orbit counts by Burnside; quarter turn and half turn visit four
    // orbits twice. Symmetries 0, 8 and 9, which the generator never draws,
    // get regions that cover their orbits all the same.
    const RegionCase cases[] = {{0, 81}, {1, 15}, {2, 25}, {3, 25}, {4, 25},
                                {5, 45}, {6, 45}, {7, 45}, {8, 81}, {9, 45}};
    for (const RegionCase& c : cases) {
        const auto region = removal_region(c.symmetry);
        EXPECT_EQ(region.size(), c.cells) << "symmetry " << c.symmetry;
        std::set<Cell> reached;
        for (auto [x, y] : region)
            for (Cell cell : orbit_of(c.symmetry, x, y)) reached.insert(cell);
        EXPECT_EQ(reached.size(), 81u) << "symmetry " << c.symmetry;
    }
}

TEST(RemovalRegion, BothDiagonalsKeepToTheTopQuarter) {
    const auto region = removal_region(3);
    const std::set<Cell> cells(region.begin(), region.end());
    for (Cell in : {Cell{0, 0}, Cell{8, 0}, Cell{4, 4}}) EXPECT_TRUE(cells.count(in));
    for (Cell out : {Cell{0, 8}, Cell{8, 8}, Cell{4, 5}}) EXPECT_FALSE(cells.count(out));
}

// A grid of nothing but ones: every solve of it ends in a contradiction, so
// no orbit is ever removed and each clue cell of the region is tried once,
// x outer and y inner, each trial with its orbit emptied.
TEST(RemoveClues, TriesTheOrbitOfEachCellOfTheRegionInOrder) {
    Grid ones{};
    for (auto& column : ones)
        for (Int& cell : column) cell = 1;
    for (int symmetry : {1, 3, 6, 7}) {
        Lab lab;
        lab.bench.engine.puzzle = ones;
        const Grid left =
            remove_clues(lab.bench.engine, lab.bench.generation.memory.removal_memory, symmetry, 2, ones);
        EXPECT_EQ(left, ones);
        EXPECT_EQ(lab.bench.engine.puzzle, ones);
        const auto region = removal_region(symmetry);
        const auto& solved = lab.platform.solved;
        ASSERT_EQ(solved.size(), region.size()) << "symmetry " << symmetry;
        for (std::size_t i = 0; i < region.size(); ++i) {
            const auto [x, y] = region[i];
            const Grid emptied = without_orbit(ones, symmetry, x, y);
            EXPECT_EQ(solved[i], emptied) << "symmetry " << symmetry << " cell " << x << y;
        }
    }
}

// From a complete grid the removal takes away whole orbits only, restores
// nothing wrongly, and the solver at the level used still completes the rest.
TEST(RemoveClues, LeavesWholeOrbitsThatTheLevelStillCompletes) {
    const auto line = read_puzzles("sudoku_exchange_easy.txt", 1).front();
    Grid solution{};
    ASSERT_EQ(count_solutions(grid_from_text(line), 2, &solution), 1);
    for (int symmetry : {1, 3, 6}) {
        for (int level : {0, 1, 2}) {
            Lab lab;
            Workbench& bench = lab.bench;
            bench.engine.puzzle = solution;
            const Grid left = remove_clues(bench.engine, bench.generation.memory.removal_memory, symmetry,
                                           static_cast<Int>(level), solution);
            EXPECT_EQ(left, bench.engine.puzzle);
            EXPECT_EQ(bench.engine.solver_mode, generation_mode);
            EXPECT_LT(clues_of(left), 81);
            EXPECT_TRUE(symmetric_under(left, symmetry));
            EXPECT_TRUE(completed_at(left, level)) << symmetry << " " << level;
            for (int x = 0; x < 9; ++x) {
                for (int y = 0; y < 9; ++y) {
                    if (left[x][y] != 0) {
                        EXPECT_EQ(left[x][y], solution[x][y]);
                    }
                }
            }
            for (auto [x, y] : removal_region(symmetry)) {
                if (left[x][y] == 0) continue;
                EXPECT_FALSE(completed_at(without_orbit(left, symmetry, x, y), level))
                    << "an orbit that could go is left: " << x << y;
            }
        }
    }
}

}  // namespace
}  // namespace kelno::test
