// The variants search with the fast core against the same search on the
// engine alone: the same variants in the same order over puzzles of several
// collections, and the flag of each solve. Most puzzles with a given changed
// have no solution, and many of their solves meet a contradiction, of which
// the search reads the flag only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "differential_sampling.h"
#include "generation/variants.h"
#include "generation_fixture.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr std::size_t puzzle_stride = differential_stride(9);

// Each variant found, and each solve's contradiction flag.
struct VariantTrace {
    std::vector<Grid> variants;
    std::vector<Int> flags;
    bool operator==(const VariantTrace&) const = default;
};

class FlagTracingPlatform : public HeadlessPlatform {
public:
    // At each solve's start the last solve's flag stands.
    void keep_alive() override {
        if (bench != nullptr) flags.push_back(bench->engine.contradiction);
    }
    const Workbench* bench = nullptr;
    std::vector<Int> flags;
};

VariantTrace variants_with(bool fast_core, const Grid& puzzle) {
    FlagTracingPlatform platform;
    Workbench bench(platform);
    bench.start_up();
    bench.engine.fast_core = fast_core;
    bench.engine.puzzle = puzzle;
    platform.bench = &bench;
    VariantTrace trace;
    variants(bench.engine, bench.generation.memory.trial_base, puzzle,
             [&trace](const Grid& variant) { trace.variants.push_back(variant); });
    platform.keep_alive();
    trace.flags = std::move(platform.flags);
    return trace;
}

class FastCoreVariants : public testing::TestWithParam<const char*> {};

TEST_P(FastCoreVariants, VariantsAndFlagsAreThoseOfTheEngine) {
    const std::vector<std::string> puzzles = read_puzzles(GetParam(), 300);
    for (std::size_t i = 0; i < puzzles.size(); i += puzzle_stride) {
        const Grid puzzle = grid_from_text(puzzles[i]);
        ASSERT_TRUE(variants_with(true, puzzle) == variants_with(false, puzzle)) << puzzles[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Collections, FastCoreVariants,
                         testing::Values("17_clue.txt", "forum_hardest_1905_11plus.txt", "sudoku_exchange_by_se.txt",
                                         "sudoku_exchange_easy.txt", "serg_benchmark.txt", "technique_cases.txt"),
                         [](const testing::TestParamInfo<const char*>& info) { return collection_name(info.param); });

}  // namespace
}  // namespace kelno::test
