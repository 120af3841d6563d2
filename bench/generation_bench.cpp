// Puzzles per second of the generator at each difficulty over many seeds;
// the create search over the clue patterns of a collection; and the variant
// and redundant clue searches of a 17-clue and a 30-clue puzzle, driven
// through their menu keys as a user would.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "collections.h"
#include "generation/generator.h"
#include "generation/pattern_search.h"
#include "platform/headless_platform.h"
#include "screens/redundant_screen.h"
#include "screens/variants_screen.h"
#include "shell/workbench.h"
#include "solver/grid_text.h"

namespace {

using kelno::Grid;
using kelno::grid_from_text;
using kelno::HeadlessPlatform;
using kelno::Int;
using kelno::Workbench;

const std::string escape(1, '\x1b');

// Every solve calls keep_alive once.
class CountingPlatform : public HeadlessPlatform {
public:
    void keep_alive() override { ++solves; }
    long solves = 0;
};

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

// One generation per iteration, each from a seed of its own, as the menu's
// generator makes it on a fresh start; with fast_core off every solve runs
// on the engine (the figure before the fast core).
void generate_with(benchmark::State& state, bool fast_core) {
    const auto level = static_cast<kelno::Level>(state.range(0));
    unsigned seed = 1;
    long attempts = 0;
    for (auto _ : state) {
        HeadlessPlatform platform;
        Workbench bench(platform);
        bench.start_up();
        bench.engine.fast_core = fast_core;
        bench.generation.random.seed(seed++);
        kelno::GenerationState& generation = bench.generation;
        const kelno::Generated generated =
            kelno::generate(bench.engine, generation.random, generation.memory.removal_memory, level, 0, std::nullopt);
        attempts += generated.attempts;
        benchmark::DoNotOptimize(generated);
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

// The create search on the clue pattern of every 1000th puzzle of the
// SE-rated collection (43 patterns of 20 to 35 cells), one pattern and seed
// per iteration, searching again with the same pattern up to three times as
// a user answering "n" then "y" would. The counter is the solves per pattern.
void create_with(benchmark::State& state, bool fast_core) {
    static const std::vector<Grid> patterns = kelno::bench::read_collection("sudoku_exchange_by_se.txt", 1000);
    std::size_t next = 0;
    long solves = 0;
    for (auto _ : state) {
        CountingPlatform platform;
        Workbench bench(platform);
        bench.start_up();
        bench.engine.fast_core = fast_core;
        bench.generation.random.seed(static_cast<unsigned>(next + 1));
        kelno::PatternSearch search(bench.engine, bench.generation.random, bench.generation.memory.trial_base,
                                    patterns[next++ % patterns.size()]);
        for (int restart = 0; restart < 3 && !search.run(); ++restart) search.start_again();
        solves += platform.solves;
        benchmark::DoNotOptimize(bench.engine.puzzle);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["solves_per_pattern"] =
        benchmark::Counter(static_cast<double>(solves) / static_cast<double>(state.iterations()));
}
void create(benchmark::State& state) { create_with(state, true); }
void create_on_engine(benchmark::State& state) { create_with(state, false); }
// Each pattern once, with the same seed for both.
BENCHMARK(create)->Unit(benchmark::kMillisecond)->Iterations(43);
BENCHMARK(create_on_engine)->Unit(benchmark::kMillisecond)->Iterations(43);

Grid benchmark_puzzle(int clues) {
    return clues == 17 ? puzzle_with_clues("17_clue.txt", 17) : puzzle_with_clues("sudoku_exchange_medium.txt", clues);
}

// One run of `feature` per iteration on a fresh workbench holding the
// benchmark puzzle with state.range(0) clues, `keys` answering its questions.
void run_feature(benchmark::State& state, void (*feature)(Workbench&), const std::string& keys) {
    const Grid puzzle = benchmark_puzzle(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        HeadlessPlatform platform;
        Workbench bench(platform);
        bench.start_up();
        bench.engine.puzzle = puzzle;
        platform.push_keys(keys);
        feature(bench);
        benchmark::DoNotOptimize(bench.engine.aux_grid);
    }
    state.SetItemsProcessed(state.iterations());
}

// The variants are appended to "variants.txt", so they run in a scratch directory.
void variants(benchmark::State& state) {
    work_in_temporary_directory();
    run_feature(
        state, [](Workbench& bench) { list_variants(bench.console, bench.engine, bench.generation, bench.files); },
        escape);
}
BENCHMARK(variants)->Arg(17)->Arg(30)->ArgName("clues")->Unit(benchmark::kMillisecond);

void redundant_clues(benchmark::State& state) {
    run_feature(
        state, [](Workbench& bench) { find_redundant_clues(bench.console, bench.engine, bench.generation); },
        "0" + escape);
}
BENCHMARK(redundant_clues)->Arg(17)->Arg(30)->ArgName("clues")->Unit(benchmark::kMillisecond);

}  // namespace
