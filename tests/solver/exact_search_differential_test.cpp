// The exact search against the cell-wise search it replaced, over every
// puzzle of every collection: each puzzle as it is, with a wrong given added
// (no solution left), with a given that clashes with another, and with every
// third given taken away (mostly several
// solutions). Count and solution must agree. Each collection is cut into
// shards, each its own test; the sanitizer build takes an evenly spread
// sample of each shard (KELNO_SAMPLED_DIFFERENTIAL).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cellwise_exact_search.h"
#include "differential_sampling.h"
#include "solver/exact/exact_search.h"
#include "solver/grid_text.h"
#include "collection_shards.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr std::size_t sample_stride = differential_stride(37);

struct Collection {
    const char* file;
    int shards;
};

const Collection collections[] = {
    {"sudoku_exchange_easy.txt", 1},      {"sudoku_exchange_medium.txt", 1},   {"sudoku_exchange_hard.txt", 1},
    {"sudoku_exchange_diabolical.txt", 1}, {"sudoku_exchange_by_se.txt", 2},    {"17_clue.txt", 6},
    {"magictour_top1465.txt", 1},          {"norvig_top95.txt", 1},             {"forum_hardest_1106_rated.txt", 1},
    {"forum_hardest_1905_11plus.txt", 12}, {"serg_benchmark.txt", 1},
};

// A digit other than the solution's in the first empty cell from `start` on
// (reading order, wrapping): it clashes with no given, yet leaves a puzzle
// with one solution without any.
Grid with_wrong_given(Grid puzzle, const Grid& solution, int start) {
    for (int k = 0; k < 81; ++k) {
        const int cell = (start + k) % 81, x = cell % 9, y = cell / 9;
        if (puzzle[x][y] != 0) continue;
        puzzle[x][y] = static_cast<Int>(solution[x][y] % 9 + 1);
        break;
    }
    return puzzle;
}

// The first empty cell from `start` on (reading order, wrapping) whose row
// holds a given, given that digit too: two equal givens in a row.
Grid with_clash(Grid puzzle, int start) {
    for (int k = 0; k < 81; ++k) {
        const int cell = (start + k) % 81, x = cell % 9, y = cell / 9;
        if (puzzle[x][y] != 0) continue;
        for (int other = 0; other < 9; ++other) {
            if (puzzle[other][y] == 0) continue;
            puzzle[x][y] = puzzle[other][y];
            return puzzle;
        }
    }
    return puzzle;
}

// Every third given, in reading order from the `offset`-th on, taken away.
Grid with_fewer_givens(Grid puzzle, int offset) {
    int seen = 0;
    for (int cell = 0; cell < 81; ++cell) {
        Int& value = puzzle[cell % 9][cell / 9];
        if (value != 0 && seen++ % 3 == offset % 3) value = 0;
    }
    return puzzle;
}

// The outcomes seen, so that a shard shows it met each kind of grid.
struct Tally {
    int counts[3] = {};
    std::vector<std::string> failures;

    // Both searches on one grid; returns the reference's answer.
    ExactResult compare(const Grid& grid, const std::string& what) {
        const ExactResult expected = cellwise_count(grid);
        const ExactResult found = count_solutions(grid);
        ++counts[expected.count];
        if (found.count != expected.count || found.solution != expected.solution) {
            failures.push_back(what + " " + grid_to_text(grid) + ": count " + std::to_string(found.count) +
                               ", expected " + std::to_string(expected.count));
        }
        return expected;
    }
};

class ExactSearchDifferential : public ::testing::TestWithParam<Shard<Collection>> {};

TEST_P(ExactSearchDifferential, CountsAndSolvesAsTheCellwiseSearch) {
    const Collection& collection = GetParam().collection;
    const std::vector<std::string> lines = read_puzzles(collection.file);
    ASSERT_FALSE(lines.empty());
    Tally tally;
    const std::size_t step = static_cast<std::size_t>(collection.shards) * sample_stride;
    for (std::size_t i = GetParam().index; i < lines.size(); i += step) {
        const Grid puzzle = grid_from_text(lines[i]);
        const int seed = static_cast<int>(i);
        const ExactResult as_given = tally.compare(puzzle, "line " + std::to_string(i + 1));
        if (as_given.count == 1) {
            const Grid wrong = with_wrong_given(puzzle, as_given.solution, seed % 81);
            EXPECT_EQ(tally.compare(wrong, "wrong given").count, 0) << lines[i];
        }
        EXPECT_EQ(tally.compare(with_clash(puzzle, seed % 81), "clash").count, 0) << lines[i];
        tally.compare(with_fewer_givens(puzzle, seed), "fewer givens");
    }
    EXPECT_TRUE(tally.failures.empty()) << tally.failures.size() << " grids differ, first: " << tally.failures.front();
    // Every shard meets grids of each kind: a count the new search always
    // missed would not pass unseen.
    EXPECT_GT(tally.counts[0], 0);
    EXPECT_GT(tally.counts[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Collections, ExactSearchDifferential, ::testing::ValuesIn(shards_of(collections)),
                         shard_name<Collection>);

}  // namespace
}  // namespace kelno::test
