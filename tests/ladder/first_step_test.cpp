// The chain searches that gather every step of a kind before they hand one
// over look, for a sink that takes only the first, for no step that could
// not come first, and keep what they found of a digit while its places
// stay the same. Their first step must be the one the same search hands
// first to a sink that takes every step, on every grid of the SE path.
#include <gtest/gtest.h>

#include "differential_sampling.h"
#include "ladder/searches.h"
#include "ladder/se_path.h"
#include "path_dump.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;
using ladder::StepSink;

struct ChainSearch {
    const char* name;
    void (*run)(const CandidateGrid&, StepSink&);
};

constexpr ChainSearch chain_searches[] = {
    {"two strong links", [](const CandidateGrid& g, StepSink& s) { ladder::find_strong_links(g, 2, s); }},
    {"three strong links", [](const CandidateGrid& g, StepSink& s) { ladder::find_strong_links(g, 3, s); }},
    {"four strong links", [](const CandidateGrid& g, StepSink& s) { ladder::find_strong_links(g, 4, s); }},
    {"cycles and forcing chains", ladder::find_cycles_and_forcing_chains},
};

// Every field of a sink's first step, or "none".
std::string first_of(const StepSink& sink) {
    if (sink.empty()) return "none";
    ladder::SeRating one;
    one.steps.push_back(sink.steps().front());
    return ladder::path_dump(one);
}

// The searches on every grid of the puzzle's path, from the first grid
// where a chain of two strong links is the easiest step left: before it
// nothing would ask them.
int compare_along_path(const std::string& puzzle) {
    CandidateGrid grid = *CandidateGrid::from_puzzle(puzzle);
    int compared = 0;
    bool reached = false;
    while (std::optional<ladder::Step> step = ladder::next_step(grid, {})) {
        reached = reached || step->difficulty >= 40;
        for (const ChainSearch& search : chain_searches) {
            if (!reached) break;
            StepSink first;
            StepSink every(false);
            search.run(grid, first);
            search.run(grid, every);
            EXPECT_EQ(first_of(first), first_of(every)) << search.name << " on the path of " << puzzle;
            ++compared;
        }
        ladder::apply(grid, *step);
    }
    return compared;
}

TEST(FirstStep, OfTheChainSearchesIsTheFirstOfEveryStepTheyFind) {
    int compared = 0;
    for (const std::string& puzzle : read_puzzles("sudoku_exchange_by_se.txt", 0, 400 * differential_stride(2))) {
        compared += compare_along_path(puzzle);
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace kelno::test
