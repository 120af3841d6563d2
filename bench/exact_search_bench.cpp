// Puzzles per second of the exact solution count, and the guesses a puzzle
// takes, on the 17-clue collection (mostly settled by propagation), on the
// hardest ones (deep searches) and on puzzles with several solutions (the
// search stops at the second): as the program counts (the wide search where
// the processor has AVX-512), and with the scalar search every other
// processor runs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "collections.h"
#include "solver/exact/scalar_search.h"
#include "solver/exact/exact_search.h"

namespace {

using kelno::Grid;
using kelno::bench::read_collection;

template <class Search>
void count_with(benchmark::State& state, const char* file_name, Search search) {
    const std::vector<Grid> puzzles = read_collection(file_name);
    std::int64_t unique = 0, guesses = 0;
    for (auto _ : state) {
        for (const Grid& puzzle : puzzles) {
            const kelno::ExactResult result = search(puzzle);
            unique += result.count == 1;
            guesses += result.guesses;
            benchmark::DoNotOptimize(result);
        }
    }
    const auto total = state.iterations() * static_cast<std::int64_t>(puzzles.size());
    state.SetItemsProcessed(total);
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
    state.counters["unique_share"] = static_cast<double>(unique) / static_cast<double>(total);
    state.counters["guesses_per_puzzle"] = static_cast<double>(guesses) / static_cast<double>(total);
}

void count_collection(benchmark::State& state, const char* file_name) {
    count_with(state, file_name, [](const Grid& puzzle) { return kelno::count_solutions(puzzle); });
}

void count_collection_scalar(benchmark::State& state, const char* file_name) {
    count_with(state, file_name, [](const Grid& puzzle) { return kelno::exact::scalar_search(puzzle, nullptr); });
}

struct Collection {
    const char* name;
    const char* file;
};

constexpr Collection collections[] = {{"17_clue", "17_clue.txt"},
                                      {"forum_hardest_1905_11plus", "forum_hardest_1905_11plus.txt"},
                                      {"magictour_top1465", "magictour_top1465.txt"},
                                      {"serg_benchmark", "serg_benchmark.txt"}};

const bool registered = [] {
    for (const auto& [name, file] : collections) {
        benchmark::RegisterBenchmark(("count_collection/" + std::string(name)).c_str(), count_collection, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("count_collection_scalar/" + std::string(name)).c_str(), count_collection_scalar,
                                     file)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
