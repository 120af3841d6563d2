// Puzzles per second of the second ladder's SE-scale path (rate_se), on
// one thread: every tenth puzzle of the bank rated from 2.5 to 9.2, the
// whole bank, and the hardest collection (whose deeper nested chains the
// path does not reach yet: it stops there, after the longest searches).
#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ladder/se_path.h"

namespace {

using kelno::ladder::CandidateGrid;

std::vector<CandidateGrid> read_grids(const std::string& file_name, std::size_t stride) {
    std::ifstream in(std::string(KELNO_DATA_DIR) + "/" + file_name);
    if (!in) throw std::runtime_error("cannot open " + file_name);
    std::vector<CandidateGrid> grids;
    std::string line;
    for (std::size_t index = 0; std::getline(in, line); ++index) {
        if (index % stride != 0) continue;
        if (const auto grid = CandidateGrid::from_puzzle(line)) grids.push_back(*grid);
    }
    return grids;
}

void se_rating(benchmark::State& state, const char* file_name, std::size_t stride) {
    const std::vector<CandidateGrid> grids = read_grids(file_name, stride);
    double solved = 0;
    for (auto _ : state) {
        solved = 0;
        for (const CandidateGrid& grid : grids) solved += kelno::ladder::rate_se(grid).solved;
    }
    const auto total = static_cast<double>(state.iterations() * static_cast<std::int64_t>(grids.size()));
    state.counters["puzzles_per_second"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["puzzles"] = static_cast<double>(grids.size());
    state.counters["solved_share"] = solved / static_cast<double>(grids.size());
}

BENCHMARK_CAPTURE(se_rating, sudoku_exchange_by_se_every_10th, "sudoku_exchange_by_se.txt", 10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(se_rating, sudoku_exchange_by_se, "sudoku_exchange_by_se.txt", 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(se_rating, forum_hardest_1106, "forum_hardest_1106_rated.txt", 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
