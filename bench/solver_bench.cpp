// Puzzles per second of the solver driver over whole puzzle collections,
// in the three ways the program calls it: the technique pass with every
// technique (rating, editor), the generation pass at level 2 (create,
// variants, redundant clues) and at level 0 counting filled cells (the
// generator building grids).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "collections.h"
#include "solver/engine.h"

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
