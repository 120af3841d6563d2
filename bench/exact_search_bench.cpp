// Puzzles per second of the exact solution count, on the 17-clue collection
// (mostly settled by propagation), on the hardest ones (deep searches) and on
// puzzles with several solutions (the search stops at the second).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "collections.h"
#include "solver/exact_search.h"

namespace {

using kelno::Grid;
using kelno::bench::read_collection;

void count_collection(benchmark::State& state, const char* file_name) {
    const std::vector<Grid> puzzles = read_collection(file_name);
    std::int64_t unique = 0;
    for (auto _ : state) {
        for (const Grid& puzzle : puzzles) {
            const kelno::ExactResult result = kelno::count_solutions(puzzle);
            unique += result.count == 1;
            benchmark::DoNotOptimize(result);
        }
    }
    const auto total = state.iterations() * static_cast<std::int64_t>(puzzles.size());
    state.SetItemsProcessed(total);
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
    state.counters["unique_share"] = static_cast<double>(unique) / static_cast<double>(total);
}

BENCHMARK_CAPTURE(count_collection, 17_clue, "17_clue.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(count_collection, forum_hardest_1905_11plus, "forum_hardest_1905_11plus.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(count_collection, magictour_top1465, "magictour_top1465.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(count_collection, serg_benchmark, "serg_benchmark.txt")->Unit(benchmark::kMillisecond);

}  // namespace
