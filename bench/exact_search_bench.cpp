// Puzzles per second of the exact solution count, on the 17-clue collection
// (mostly settled by propagation) and on the hardest one (deep searches).
#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/exact_search.h"
#include "solver/grid_text.h"

namespace {

using kelno::Grid;

std::vector<Grid> read_collection(const std::string& file_name) {
    std::ifstream in(std::string(KELNO_DATA_DIR) + "/" + file_name);
    if (!in) throw std::runtime_error("cannot open " + file_name);
    std::vector<Grid> puzzles;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 81) continue;
        puzzles.push_back(kelno::grid_from_text(line));
    }
    return puzzles;
}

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
BENCHMARK_CAPTURE(count_collection, serg_benchmark, "serg_benchmark.txt")->Unit(benchmark::kMillisecond);

}  // namespace
