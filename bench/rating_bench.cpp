// Ratings per second over whole collections: the fast core's rating on its
// own and as rate() asks it, and the rating's loop on the engine alone (the
// figure before the fast core).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "collections.h"
#include "rating/rate.h"
#include "solver/engine/engine.h"
#include "solver/fast/rating.h"

namespace {

using kelno::Engine;
using kelno::Grid;
using kelno::bench::read_collection;

// Call it after the timing loop, when the iteration count is final: 3 iterations over 100 puzzles
// count as 300 ratings.
void report(benchmark::State& state, std::size_t puzzles) {
    const auto total = static_cast<double>(state.iterations() * static_cast<std::int64_t>(puzzles));
    state.counters["ratings_per_second"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["puzzles"] = static_cast<double>(puzzles);
}

void fast_rating(benchmark::State& state, const char* file_name, std::size_t stride) {
    // Read before the timing loop, so file access stays out of the measured time.
    const std::vector<Grid> puzzles = read_collection(file_name, stride);
    for (auto _ : state) {
        for (const Grid& puzzle : puzzles) benchmark::DoNotOptimize(kelno::fast::rate(puzzle));
    }
    report(state, puzzles.size());
}

// With `fast_core` off, rate() runs the engine's own solves level by level.
void rating(benchmark::State& state, const char* file_name, std::size_t stride, bool fast_core) {
    const std::vector<Grid> puzzles = read_collection(file_name, stride);
    Engine engine;
    engine.fast_core = fast_core;
    for (auto _ : state) {
        for (const Grid& puzzle : puzzles) benchmark::DoNotOptimize(kelno::rate(engine, puzzle));
    }
    report(state, puzzles.size());
}

void engine_rating(benchmark::State& state, const char* file_name, std::size_t stride) {
    rating(state, file_name, stride, false);
}

void rate_function(benchmark::State& state, const char* file_name, std::size_t stride) {
    rating(state, file_name, stride, true);
}

BENCHMARK_CAPTURE(fast_rating, 17_clue, "17_clue.txt", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fast_rating, forum_hardest_1905, "forum_hardest_1905_11plus.txt", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fast_rating, sudoku_exchange_by_se, "sudoku_exchange_by_se.txt", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rate_function, 17_clue, "17_clue.txt", 1)->Unit(benchmark::kMillisecond);
// The engine is some thirty times slower: every 20th puzzle keeps a run short.
BENCHMARK_CAPTURE(engine_rating, 17_clue_every_20th, "17_clue.txt", 20)->Unit(benchmark::kMillisecond);

}  // namespace
