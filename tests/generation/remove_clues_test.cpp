#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "generation_fixture.h"
#include "test_data.h"

namespace kelno::test {
namespace {

// A grid of nothing but ones: every solve of it ends in a contradiction, so
// no orbit is ever removed and every cell of the region is visited, in order.
std::vector<Cell> visited_region(int symmetry, int activity) {
    Lab lab;
    Workbench& bench = lab.bench;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) bench.puzzle[x][y] = bench.aux_grid[x][y][0] = 1;
    bench.symmetry = static_cast<Int>(symmetry);
    bench.set_image_range();
    bench.activity = static_cast<Int>(activity);
    bench.solver_level = 2;
    bench.remove_clues();
    EXPECT_EQ(clues_of(bench.puzzle), 81);
    return lab.platform.sources;
}

struct RegionCase {
    int symmetry;
    std::size_t cells;
};

TEST(RemovalRegion, EveryOrbitHasAVisitedCell) {
    // Orbit counts by Burnside; quarter turn and half turn visit four
    // orbits twice.
    const RegionCase cases[] = {{1, 15}, {2, 25}, {3, 25}, {4, 25}, {5, 45}, {6, 45}, {7, 45}};
    for (const RegionCase& c : cases) {
        const auto visited = visited_region(c.symmetry, 5);
        EXPECT_EQ(visited.size(), c.cells) << "symmetry " << c.symmetry;
        EXPECT_TRUE(std::is_sorted(visited.begin(), visited.end())) << "x outer, y inner";
        std::set<Cell> reached;
        for (auto [x, y] : visited)
            for (Cell cell : orbit_of(c.symmetry, x, y)) reached.insert(cell);
        EXPECT_EQ(reached.size(), 81u) << "symmetry " << c.symmetry;
    }
}

TEST(RemovalRegion, BothDiagonalsKeepToTheTopQuarter) {
    const auto visited = visited_region(3, 5);
    const std::set<Cell> region(visited.begin(), visited.end());
    for (Cell in : {Cell{0, 0}, Cell{8, 0}, Cell{4, 4}}) EXPECT_TRUE(region.count(in));
    for (Cell out : {Cell{0, 8}, Cell{8, 8}, Cell{4, 5}}) EXPECT_FALSE(region.count(out));
}

TEST(RemovalRegion, MarkingVisitsEveryCellButTheBottomForHorizontal) {
    for (int symmetry = 0; symmetry <= 9; ++symmetry) {
        const auto visited = visited_region(symmetry, 8);
        if (symmetry == 9) {
            ASSERT_EQ(visited.size(), 45u);
            EXPECT_TRUE(std::all_of(visited.begin(), visited.end(), [](Cell c) { return c.second <= 4; }));
        } else {
            EXPECT_EQ(visited.size(), 81u) << "symmetry " << symmetry;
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
            bench.puzzle = solution;
            for (int x = 0; x < 9; ++x)
                for (int y = 0; y < 9; ++y) bench.aux_grid[x][y][0] = solution[x][y];
            bench.symmetry = static_cast<Int>(symmetry);
            bench.set_image_range();
            bench.activity = activity_generation;
            bench.solver_level = static_cast<Int>(level);
            bench.remove_clues();
            EXPECT_EQ(bench.solver_mode, 1);
            EXPECT_LT(clues_of(bench.puzzle), 81);
            EXPECT_TRUE(symmetric_under(bench.puzzle, symmetry));
            EXPECT_TRUE(completed_at(bench.puzzle, level)) << symmetry << " " << level;
            for (int x = 0; x < 9; ++x) {
                for (int y = 0; y < 9; ++y) {
                    if (bench.puzzle[x][y] != 0) {
                        EXPECT_EQ(bench.puzzle[x][y], solution[x][y]);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace kelno::test
