// Ratings per second over whole collections: the fast core's rating, and
// the rating's loop on the engine alone (the figure before the fast core).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "collections.h"
#include "solver/engine/engine.h"
#include "solver/fast/rating.h"

namespace {

using kelno::Engine;
using kelno::Grid;
using kelno::bench::read_collection;
using kelno::Int;

Int rate_on_engine(Engine& engine) {
    engine.solver_mode = kelno::technique_mode;
    for (auto& row : engine.tech) row[kelno::tech_on] = 0;
    Int level = -5;
    do {
        level = static_cast<Int>(level + 3);
        engine.activity = level == -2 ? kelno::activity_rating_singles : kelno::activity_rating;
        if (level <= 10) {
            for (int t = 0; t <= level; ++t) engine.tech[t][kelno::tech_on] = 1;
            engine.solve();
        }
    } while (engine.solve_count != 81 && level <= 10);
    return level;
}

void report(benchmark::State& state, std::size_t puzzles) {
    const auto total = static_cast<double>(state.iterations() * static_cast<std::int64_t>(puzzles));
    state.counters["ratings_per_second"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["puzzles"] = static_cast<double>(puzzles);
}

void fast_rating(benchmark::State& state, const char* file_name, std::size_t stride) {
    const std::vector<Grid> puzzles = read_collection(file_name, stride);
    for (auto _ : state) {
        for (const Grid& puzzle : puzzles) benchmark::DoNotOptimize(kelno::fast::rate(puzzle));
    }
    report(state, puzzles.size());
}

void engine_rating(benchmark::State& state, const char* file_name, std::size_t stride) {
    const std::vector<Grid> puzzles = read_collection(file_name, stride);
    Engine engine;
    for (auto _ : state) {
        for (const Grid& puzzle : puzzles) {
            engine.puzzle = puzzle;
            benchmark::DoNotOptimize(rate_on_engine(engine));
        }
    }
    report(state, puzzles.size());
}

BENCHMARK_CAPTURE(fast_rating, 17_clue, "17_clue.txt", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fast_rating, forum_hardest_1905, "forum_hardest_1905_11plus.txt", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fast_rating, sudoku_exchange_by_se, "sudoku_exchange_by_se.txt", 1)->Unit(benchmark::kMillisecond);
// The engine is some thirty times slower: every 20th puzzle keeps a run short.
BENCHMARK_CAPTURE(engine_rating, 17_clue_every_20th, "17_clue.txt", 20)->Unit(benchmark::kMillisecond);

}  // namespace
