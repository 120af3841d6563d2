// The wide exact search against the scalar one, over every puzzle of every
// collection: each puzzle as it is and with its givens in the odd cells only
// (mostly several solutions, and under 17 givens for the sparser
// collections, where the count takes the digits with the most permutations
// first), and on that grid the search for a solution other than the
// puzzle's. The solution that search finds depends on the order in which
// the whole tree is walked, and both report the guesses they made, so
// agreeing there shows that both searches guess alike at every node. The existing tests of count_solutions
// check the variant this processor runs against the cell-wise search; this
// one keeps the other variant honest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_shards.h"
#include "differential_sampling.h"
#include "solver/exact/scalar_search.h"
#include "solver/exact/wide_search.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr std::size_t sample_stride = differential_stride(37);

const FileShards collections[] = {
    {"sudoku_exchange_by_se.txt", 1},   {"17_clue.txt", 4},        {"magictour_top1465.txt", 1},
    {"forum_hardest_1106_rated.txt", 1}, {"forum_hardest_1905_11plus.txt", 8}, {"serg_benchmark.txt", 1},
};

Grid odd_cells_only(Grid puzzle) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if ((9 * y + x) % 2 == 0) puzzle[x][y] = 0;
        }
    }
    return puzzle;
}

std::string differs(const ExactResult& wide, const ExactResult& scalar) {
    if (wide.count == scalar.count && wide.solution == scalar.solution && wide.guesses == scalar.guesses) return "";
    return "count " + std::to_string(wide.count) + " " + grid_to_text(wide.solution) + " after " +
           std::to_string(wide.guesses) + " guesses, scalar " + std::to_string(scalar.count) + " " +
           grid_to_text(scalar.solution) + " after " + std::to_string(scalar.guesses);
}

class WideExactSearch : public ::testing::TestWithParam<Shard<FileShards>> {};

TEST_P(WideExactSearch, WalksTheScalarSearchsTree) {
    if (!exact::wide_search_runs()) GTEST_SKIP() << "this processor has no AVX-512";
    const FileShards& collection = GetParam().collection;
    const std::vector<std::string> lines = read_puzzles(collection.file);
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> failures;
    int unique = 0, others_found = 0;
    const auto compare = [&](const Grid& grid, const Grid* avoid, const std::string& what) {
        const ExactResult scalar = exact::scalar_search(grid, avoid);
        const std::string difference = differs(exact::wide_search(grid, avoid), scalar);
        if (!difference.empty()) failures.push_back(what + " " + grid_to_text(grid) + ": " + difference);
        return scalar;
    };
    const std::size_t step = static_cast<std::size_t>(collection.shards) * sample_stride;
    for (std::size_t i = GetParam().index; i < lines.size(); i += step) {
        const Grid puzzle = grid_from_text(lines[i]);
        const std::string line = "line " + std::to_string(i + 1);
        const ExactResult as_given = compare(puzzle, nullptr, line);
        const Grid fewer = odd_cells_only(puzzle);
        compare(fewer, nullptr, line + ", odd cells");
        if (as_given.count != 1) continue;
        ++unique;
        compare(puzzle, &as_given.solution, line + ", another");
        others_found += compare(fewer, &as_given.solution, line + ", odd cells, another").count;
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " grids differ, first: " << failures.front();
    // Taking givens away leaves a puzzle of one solution with others, mostly:
    // the searches for another solution were walked to the end.
    if (unique > 0) {
        EXPECT_GT(others_found, unique / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Collections, WideExactSearch, ::testing::ValuesIn(shards_of(collections)),
                         shard_name<FileShards>);

}  // namespace
}  // namespace kelno::test
