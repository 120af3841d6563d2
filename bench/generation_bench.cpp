// Puzzles per second of the generator at each difficulty, driven through its
// menu keys as a user would, over many seeds; and the variant and redundant
// clue searches of a 17-clue and a 30-clue puzzle.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/headless_platform.h"
#include "shell/workbench.h"
#include "solver/grid_text.h"

namespace {

using kelno::Grid;
using kelno::grid_from_text;
using kelno::HeadlessPlatform;
using kelno::Int;
using kelno::Workbench;

const std::string escape(1, '\x1b');

// The searches write "variants.txt"; keep it out of the caller's directory.
void work_in_temporary_directory() {
    static const bool moved = [] {
        const auto dir = std::filesystem::temp_directory_path() / "kelno-generation-bench";
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        return true;
    }();
    (void)moved;
}

// The first puzzle of the collection with exactly `clues` givens.
Grid puzzle_with_clues(const std::string& file_name, int clues) {
    std::ifstream in(std::string(KELNO_DATA_DIR) + "/" + file_name);
    for (std::string line; std::getline(in, line);) {
        const Grid grid = grid_from_text(line);
        int count = 0;
        for (const auto& column : grid)
            for (Int d : column) count += d != 0;
        if (count == clues) return grid;
    }
    throw std::runtime_error("no puzzle with that many clues in " + file_name);
}

// One generation per iteration, each from a seed of its own; with fast_core
// off every solve runs on the engine (the figure before the fast core).
void generate_with(benchmark::State& state, bool fast_core) {
    const char difficulty = static_cast<char>('1' + state.range(0));
    unsigned seed = 1;
    long attempts = 0;
    for (auto _ : state) {
        HeadlessPlatform platform;
        Workbench bench(platform);
        bench.start_up();
        bench.fast_core = fast_core;
        platform.seed_random(seed++);
        platform.push_keys(std::string(1, difficulty) + escape);
        bench.generate_puzzle();
        attempts += bench.attempt_count;
        benchmark::DoNotOptimize(bench.puzzle);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["attempts_per_puzzle"] =
        benchmark::Counter(static_cast<double>(attempts) / static_cast<double>(state.iterations()));
}
void generate(benchmark::State& state) { generate_with(state, true); }
void generate_on_engine(benchmark::State& state) { generate_with(state, false); }
// Seeds 1 to 200 for both, so that both make the same puzzles.
BENCHMARK(generate)->DenseRange(0, 3)->ArgName("difficulty")->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(generate_on_engine)->DenseRange(0, 3)->ArgName("difficulty")->Unit(benchmark::kMillisecond)->Iterations(200);

Grid benchmark_puzzle(int clues) {
    return clues == 17 ? puzzle_with_clues("17_clue.txt", 17) : puzzle_with_clues("sudoku_exchange_medium.txt", clues);
}

// One run of `feature` per iteration on a fresh workbench holding the
// benchmark puzzle with state.range(0) clues, `keys` answering its questions.
void run_feature(benchmark::State& state, void (Workbench::*feature)(), const std::string& keys) {
    const Grid puzzle = benchmark_puzzle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        HeadlessPlatform platform;
        Workbench bench(platform);
        bench.start_up();
        bench.puzzle = puzzle;
        platform.push_keys(keys);
        (bench.*feature)();
        benchmark::DoNotOptimize(bench.aux_grid);
        benchmark::DoNotOptimize(bench.variant_count);
    }
    state.SetItemsProcessed(state.iterations());
}

// The variants are appended to "variants.txt", so they run in a scratch directory.
void variants(benchmark::State& state) {
    work_in_temporary_directory();
    run_feature(state, &Workbench::list_variants, escape);
}
BENCHMARK(variants)->Arg(17)->Arg(30)->ArgName("clues")->Unit(benchmark::kMillisecond);

void redundant_clues(benchmark::State& state) { run_feature(state, &Workbench::find_redundant_clues, "0" + escape); }
BENCHMARK(redundant_clues)->Arg(17)->Arg(30)->ArgName("clues")->Unit(benchmark::kMillisecond);

}  // namespace
