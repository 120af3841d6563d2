// The loader's count of a collection's records through the platform, as
// "l" counts them: the same puzzles as CR LF lines (the classic rules) and
// as LF lines (a record a line, after the test of the whole file that
// chooses those rules); records per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/headless_platform.h"

namespace {

// The collection's lines with the given line end, in a folder of their own
// that is the current one while the benchmark runs.
class CollectionFile {
public:
    CollectionFile(const std::string& collection, const std::string& line_end)
        : dir_(std::filesystem::temp_directory_path() / ("kelno-loading-bench-" + std::to_string(::getpid()))),
          previous_(std::filesystem::current_path()) {
        std::filesystem::create_directories(dir_);
        std::ifstream in(std::string(KELNO_DATA_DIR) + "/" + collection);
        std::ofstream out(dir_ / "c.txt", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            out << line << line_end;
            ++lines_;
        }
        std::filesystem::current_path(dir_);
    }
    ~CollectionFile() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    long lines() const { return lines_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
    long lines_ = 0;
};

long count_records(kelno::Platform& platform) {
    platform.open_input(1, "c.txt");
    long count = 1;
    while (!platform.end_of_file(1)) {
        platform.read_record(1);
        if (!platform.end_of_file(1)) ++count;
    }
    platform.close_file(1);
    return count;
}

void records(benchmark::State& state, const std::string& collection, const std::string& line_end) {
    const CollectionFile file(collection, line_end);
    kelno::HeadlessPlatform platform;
    for (auto _ : state) {
        const long count = count_records(platform);
        if (count != file.lines()) state.SkipWithError("the count is not the collection's");
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * file.lines());
}

}  // namespace

BENCHMARK_CAPTURE(records, serg_benchmark_crlf, "serg_benchmark.txt", "\r\n")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(records, serg_benchmark_lf, "serg_benchmark.txt", "\n")->Unit(benchmark::kMillisecond);
// Each line with a rating after a tab.
BENCHMARK_CAPTURE(records, sudoku_exchange_by_se_crlf, "sudoku_exchange_by_se.txt", "\r\n")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(records, sudoku_exchange_by_se_lf, "sudoku_exchange_by_se.txt", "\n")->Unit(benchmark::kMillisecond);
