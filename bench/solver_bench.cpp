// Puzzles per second of the engine's own solve driver over whole puzzle
// collections, in its three modes: the technique pass with every technique,
// the generation pass at level 2 and at level 0 counting filled cells. The
// program's rating, generators and editor answer on the fast core; the
// engine is the reference the fast core must match, and it answers where
// the fast core hands a solve back (src/solver/fast/README.md), in the
// step-through and in the explained solution path.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "collections.h"
#include "solver/engine/engine.h"

namespace {

using kelno::Engine;
using kelno::Grid;
using kelno::bench::read_collection;
using kelno::Int;

struct SolverCall {
    Int solver_mode;
    Int solver_level;
    bool all_techniques;
};

constexpr SolverCall technique_pass_all{kelno::technique_mode, 0, true};
constexpr SolverCall generation_level_2{kelno::generation_mode, 2, false};
constexpr SolverCall generation_counting_level_0{kelno::counting_mode, 0, false};

void solve_collection(benchmark::State& state, SolverCall call, const char* file_name, std::size_t stride) {
    const std::vector<Grid> puzzles = read_collection(file_name, stride);
    Engine engine;
    engine.solver_mode = call.solver_mode;
    engine.solver_level = call.solver_level;
    for (auto& row : engine.tech) row[kelno::tech_on] = call.all_techniques ? 1 : 0;
    std::int64_t solved = 0;
    for (auto _ : state) {
        for (const Grid& puzzle : puzzles) {
            engine.puzzle = puzzle;
            engine.solve();
            solved += engine.solve_count == 81 && engine.contradiction == 0;
            benchmark::DoNotOptimize(engine.cand);
        }
    }
    const auto total = static_cast<double>(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
    state.counters["puzzles_per_second"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
    state.counters["solved_share"] = static_cast<double>(solved) / total;
}

// 17_clue.txt holds 49,158 puzzles; every 10th keeps one run short.
#define KELNO_COLLECTIONS(call)                                                             \
    BENCHMARK_CAPTURE(solve_collection, call/easy, call, "sudoku_exchange_easy.txt", 1)     \
        ->Unit(benchmark::kMillisecond);                                                    \
    BENCHMARK_CAPTURE(solve_collection, call/17_clue_every_10th, call, "17_clue.txt", 10)   \
        ->Unit(benchmark::kMillisecond);                                                    \
    BENCHMARK_CAPTURE(solve_collection, call/forum_hardest_1106, call,                      \
                      "forum_hardest_1106_rated.txt", 1)                                    \
        ->Unit(benchmark::kMillisecond);                                                    \
    BENCHMARK_CAPTURE(solve_collection, call/magictour_top1465, call, "magictour_top1465.txt", 1) \
        ->Unit(benchmark::kMillisecond)

KELNO_COLLECTIONS(technique_pass_all);
KELNO_COLLECTIONS(generation_level_2);
KELNO_COLLECTIONS(generation_counting_level_0);

}  // namespace
