// Every step of the SE-scale path and of the full ladder's, on every
// collection: no step removes a digit of the solution or places another,
// and each step's pattern, read again by the independent checks of
// step_checks.h on the grid before it, proves what the step claims. The test builds take a sample of each
// collection; scripts/ladder-sweep.sh builds with KELNO_WHOLE_COLLECTIONS
// and runs every puzzle, each collection cut into shards.
#include <gtest/gtest.h>

#include "brute_force.h"
#include "collection_shards.h"
#include "differential_sampling.h"
#include "ladder/se_path.h"
#include "ladder/step_text.h"
#include "solver/grid_text.h"
#include "step_checks.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;

struct Collection {
    const char* file;
    std::size_t stride;  // of the test builds' sample
    int shards;          // of the whole collection's sweep
    // The collection of puzzles with several solutions: the path leaves the
    // uniqueness techniques out, and must keep every solution.
    bool several_solutions = false;
};

constexpr Collection collections[] = {
    {"sudoku_exchange_easy.txt", 100, 1},
    {"sudoku_exchange_medium.txt", 100, 1},
    {"sudoku_exchange_hard.txt", 25, 1},
    {"sudoku_exchange_diabolical.txt", 25, 1},
    {"sudoku_exchange_by_se.txt", 50, 24},
    {"17_clue.txt", 200, 8},
    {"magictour_top1465.txt", 20, 2},
    {"norvig_top95.txt", 10, 1},
    {"forum_hardest_1106_rated.txt", 20, 4},
    {"forum_hardest_1905_11plus.txt", 2000, 48},
    {"serg_benchmark.txt", 10000, 4, true},
};

#ifdef KELNO_WHOLE_COLLECTIONS
constexpr std::size_t stride_of(const Collection&) { return 1; }
constexpr int shard_count(const Collection& c) { return c.shards; }
#else
constexpr std::size_t stride_of(const Collection& c) { return c.stride * differential_stride(10); }
constexpr int shard_count(const Collection&) { return 1; }
#endif

struct SweepShard {
    Collection collection;
    int index;
};

std::vector<SweepShard> all_shards() {
    std::vector<SweepShard> all;
    for (const Collection& c : collections)
        for (int i = 0; i < shard_count(c); ++i) all.push_back({c, i});
    return all;
}

void PrintTo(const SweepShard& s, std::ostream* out) { *out << s.collection.file << " shard " << s.index; }

// The shard's puzzles: every shard-count-th of the sample, from its index.
std::vector<std::string> puzzles_of(const SweepShard& s) {
    const std::vector<std::string> sample = read_puzzles(s.collection.file, 0, stride_of(s.collection));
    std::vector<std::string> mine;
    const auto count = static_cast<std::size_t>(shard_count(s.collection));
    for (std::size_t i = static_cast<std::size_t>(s.index); i < sample.size(); i += count) mine.push_back(sample[i]);
    return mine;
}

Grid with_digit(Grid grid, int cell, int d) {
    grid[cell_x(cell)][cell_y(cell)] = static_cast<Int>(d);
    return grid;
}

// What the solutions say of a step: with one solution, its digits; with
// several, whether any solution has a removed candidate or lacks a placed
// one.
class Truth {
public:
    explicit Truth(const std::string& puzzle, bool several) : puzzle_(grid_from_text(puzzle)), several_(several) {
        if (!several) {
            EXPECT_EQ(count_solutions(puzzle_, 2, &solution_), 1) << puzzle;
        }
    }

    bool possible(int cell, int d) const {
        if (!several_) return solution_[cell_x(cell)][cell_y(cell)] == d;
        return count_solutions(with_digit(puzzle_, cell, d), 1) > 0;
    }

    // Empty when the step keeps every solution.
    std::string kept(const CandidateGrid& grid, const ladder::Step& step) const {
        for (const ladder::CellDigit& e : step.eliminations)
            if (possible(e.cell, e.digit)) return "removes a solution's " + ladder::cell_name(e.cell) + "=" + std::to_string(e.digit);
        for (const ladder::CellDigit& p : step.placements)
            for (const int d : bits_of(grid.candidates(p.cell)))
                if (d != p.digit && possible(p.cell, d)) return "places against a solution at " + ladder::cell_name(p.cell);
        return {};
    }

private:
    Grid puzzle_;
    Grid solution_{};
    bool several_;
};

class SePathSteps : public testing::TestWithParam<SweepShard> {};

// Every step of the path of each puzzle of the shard held to the solution
// and to its check; the number of steps made.
int walk(const SweepShard& shard, bool full) {
    const bool several = shard.collection.several_solutions;
    int steps = 0;
    for (const std::string& puzzle : puzzles_of(shard)) {
        const Truth truth(puzzle, several);
        CandidateGrid grid = *CandidateGrid::from_puzzle(puzzle);
        const ladder::PathOptions options{.uniqueness = !several, .beyond_se = full};
        while (std::optional<ladder::Step> step = ladder::next_step(grid, options)) {
            const std::string wrong = truth.kept(grid, *step);
            EXPECT_EQ(wrong, "") << puzzle << ": " << ladder::step_text(*step);
            EXPECT_EQ(unproven(grid, *step), "") << puzzle;
            if (testing::Test::HasFailure()) return steps;
            ladder::apply(grid, *step);
            ++steps;
        }
    }
    return steps;
}

TEST_P(SePathSteps, KeepTheSolutionAndProveWhatTheyClaim) { EXPECT_GT(walk(GetParam(), false), 0); }

// The full ladder's path, which takes the techniques beyond the scale where
// they are no harder than the scale's next step.
TEST_P(SePathSteps, OfTheFullLadderKeepTheSolutionAndProveWhatTheyClaim) { EXPECT_GT(walk(GetParam(), true), 0); }

INSTANTIATE_TEST_SUITE_P(Collections, SePathSteps, testing::ValuesIn(all_shards()), [](const auto& info) {
    return collection_name(info.param.collection.file) + "_" + std::to_string(info.param.index);
});

}  // namespace
}  // namespace kelno::test
