// Puzzles per second of kelno-batch's rating over a sample of the 17-clue
// collection: the whole run (reading, the worker pool, formatting,
// writing), with one thread, four and every core.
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

void batch_rating(benchmark::State& state) {
    static const std::string file = sample_file();
    kelno::batch::Options options;
    options.command = kelno::batch::Command::rate;
    options.files = {file};
    options.threads = static_cast<unsigned>(state.range(0));
    options.quiet = true;
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        if (kelno::batch::run(options, sink, stderr) != kelno::batch::all_good)
            state.SkipWithError("the rating run failed");
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * sample_lines);
}

BENCHMARK(batch_rating)
    ->Arg(1)
    ->Arg(4)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
