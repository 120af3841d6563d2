// Puzzles per second of kelno-batch's rating, rating with the setter's
// figures, explain and the exact count over a sample of the 17-clue
// collection: the whole run (reading, the worker pool, formatting,
// writing), with one thread and with every core, the rating with four
// threads too (its scaling is judged there).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "batch/run.h"

namespace {

constexpr long sample_lines = 4000;

// The first lines of the collection in a file of their own, as the tool
// reads files.
std::string sample_file() {
    const std::string path = (std::filesystem::temp_directory_path() / "kelno_batch_bench_sample.txt").string();
    std::ifstream in(std::string(KELNO_DATA_DIR) + "/17_clue.txt");
    std::ofstream out(path);
    std::string line;
    for (long i = 0; i < sample_lines && std::getline(in, line); ++i) out << line << '\n';
    return path;
}

// The whole run over the sample, options.threads from the benchmark's argument.
void run_sample(benchmark::State& state, kelno::batch::Options options) {
    static const std::string file = sample_file();
    options.files = {file};
    options.threads = static_cast<unsigned>(state.range(0));
    options.quiet = true;
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        if (kelno::batch::run(options, sink, stderr) != kelno::batch::all_good) state.SkipWithError("the run failed");
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * sample_lines);
}

void batch_rating(benchmark::State& state) {
    kelno::batch::Options options;
    options.command = kelno::batch::Command::rate;
    run_sample(state, options);
}

// rate --stats: the rating's figures from the explained solve.
void batch_rating_stats(benchmark::State& state) {
    kelno::batch::Options options;
    options.command = kelno::batch::Command::rate;
    options.stats = true;
    run_sample(state, options);
}

// explain: the explained solve written out, every finding a line.
void batch_explain(benchmark::State& state) {
    kelno::batch::Options options;
    options.command = kelno::batch::Command::explain;
    run_sample(state, options);
}

// generate --stars N: kept puzzles per second, every draw screened by its
// rating; `range(1)` the stars. A 5-star puzzle takes thousands of draws.
void batch_generate_stars(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    kelno::batch::Options options;
    options.command = kelno::batch::Command::generate;
    options.stars = static_cast<int>(state.range(1));
    options.difficulty = 2;
    options.puzzles = static_cast<long>(threads) * (options.stars == 5 ? 1 : 8);
    options.seed = 11;
    options.threads = threads;
    options.quiet = true;
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        if (kelno::batch::run(options, sink, stderr) != kelno::batch::all_good) state.SkipWithError("the run failed");
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * options.puzzles);
}

// solve --count: the exact search is quick enough that the reading and the
// records around it show.
void batch_count(benchmark::State& state) {
    kelno::batch::Options options;
    options.command = kelno::batch::Command::solve;
    options.count = true;
    run_sample(state, options);
}

void one_thread_and_every_core(benchmark::internal::Benchmark* b) {
    b->Arg(1)
        ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

BENCHMARK(batch_rating)->Apply(one_thread_and_every_core)->Arg(4);
BENCHMARK(batch_rating_stats)->Apply(one_thread_and_every_core);
BENCHMARK(batch_explain)->Apply(one_thread_and_every_core);
BENCHMARK(batch_count)->Apply(one_thread_and_every_core);

const int every_core = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
BENCHMARK(batch_generate_stars)
    ->Args({1, 4})
    ->Args({every_core, 4})
    ->Args({1, 5})
    ->Args({every_core, 5})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
