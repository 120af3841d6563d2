// Lines per second of reading each written form: the format library over a
// text in memory (read_records), and the batch tool's reader over a file
// (the line reader, its quick path for plain lines and the splitter for
// the rest, into the entries the workers take). The same 4000 puzzles of
// the 17-clue collection are written in each form; 81-character lines are
// the measure the others are judged by.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "batch/input_files.h"
#include "collections.h"
#include "formats/text_records.h"
#include "formats/writers.h"

namespace {

// Also the count each reader must give back: both benchmarks compare their records with it and
// report an error on any difference, so the collection must hold at least this many puzzles.
constexpr std::size_t sample_puzzles = 4000;

// batch_reading puts the number of the value in its temporary file's name, so two forms must not
// share a number.
enum class Sample { line, dotted_line, grid, pm, pm729, csv_first, csv_second };

std::vector<kelno::formats::Record> sample_records() {
    std::vector<kelno::formats::Record> records;
    for (const kelno::Grid& grid : kelno::bench::read_collection("17_clue.txt")) {
        // Checked before the push, so the list stops at exactly 4000, though read_collection has
        // by then read the whole collection.
        if (records.size() == sample_puzzles) break;
        kelno::formats::Record record;
        kelno::write_grid_text(grid, record.cells.data());
        records.push_back(record);
    }
    return records;
}

std::string sample_text(Sample sample) {
    using kelno::formats::Kind;
    // Only the CSV forms start with a header. It counts as a line but must not come back as a
    // record, or the check for 4000 fails.
    std::string text = sample == Sample::csv_first ? "quizzes,solutions\n" : sample == Sample::csv_second ? "id,puzzle\n" : "";
    long id = 0;
    for (const kelno::formats::Record& record : sample_records()) {
        switch (sample) {
        case Sample::line:
            text += kelno::formats::written(record, Kind::line, "\n");
            break;
        case Sample::dotted_line: {
            std::string line = kelno::formats::line_text(record.cells);
            for (char& c : line) c = c == '0' ? '.' : c;
            text += line + "\n";
            break;
        }
        case Sample::grid:
            text += kelno::formats::written(record, Kind::grid, "\n");
            break;
        case Sample::pm:
            text += kelno::formats::written(record, Kind::pm, "\n");
            break;
        case Sample::pm729:
            text += kelno::formats::written(record, Kind::pm729, "\n");
            break;
        case Sample::csv_first:
            // The solutions column is filled with 81 ones, which has the length of a solution but
            // solves no puzzle.
            text += kelno::formats::line_text(record.cells) + "," + std::string(81, '1') + "\n";
            break;
        case Sample::csv_second:
            // Raised before use, so the ids run from 1 to 4000.
            text += std::to_string(++id) + "," + kelno::formats::line_text(record.cells) + "\n";
            break;
        }
    }
    return text;
}

long lines_in(const std::string& text) { return static_cast<long>(std::count(text.begin(), text.end(), '\n')); }

// Items are lines, while the counter gives puzzles per second, which stays comparable when a form
// spreads a puzzle over several lines. `records` is the count of one iteration, hence the
// multiplication.
void count(benchmark::State& state, long lines, std::size_t records) {
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["records"] = benchmark::Counter(static_cast<double>(records) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

// The text is built before the timed loop, so only the parsing and the release of its results are
// measured.
void formats_reading(benchmark::State& state, Sample sample) {
    const std::string text = sample_text(sample);
    std::size_t records = 0;
    for (auto _ : state) {
        const std::vector<kelno::formats::Outcome> outcomes = kelno::formats::read_records(text);
        records = outcomes.size();
        benchmark::DoNotOptimize(outcomes.data());
    }
    if (records != sample_puzzles) state.SkipWithError("not every puzzle was read");
    count(state, lines_in(text), records);
}

void batch_reading(benchmark::State& state, Sample sample) {
    const std::string text = sample_text(sample);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("kelno_formats_bench_" + std::to_string(static_cast<int>(sample)))).string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reader opens it.
    std::ofstream(path) << text;
    std::size_t records = 0;
    kelno::batch::Chunk chunk;
    for (auto _ : state) {
        // Made anew in each iteration, so that every pass reads the file from its start.
        kelno::batch::InputFiles files({path}, -1);
        // The inner loop adds up chunks, so without this reset a second iteration would end at
        // 8000 and fail the check below.
        records = 0;
        for (std::size_t index = 0; files.fill(chunk, 64); chunk.reuse(++index)) records += chunk.entries.size();
    }
    std::filesystem::remove(path);
    if (records != sample_puzzles) state.SkipWithError("not every puzzle was read");
    count(state, lines_in(text), records);
}

}  // namespace

// The second argument only names the case, as in formats_reading/line; the third is passed on as
// `sample`.
BENCHMARK_CAPTURE(formats_reading, line, Sample::line);
BENCHMARK_CAPTURE(formats_reading, dotted_line, Sample::dotted_line);
BENCHMARK_CAPTURE(formats_reading, grid, Sample::grid);
BENCHMARK_CAPTURE(formats_reading, pm, Sample::pm);
BENCHMARK_CAPTURE(formats_reading, pm729, Sample::pm729);
BENCHMARK_CAPTURE(formats_reading, csv_first_column, Sample::csv_first);
BENCHMARK_CAPTURE(formats_reading, csv_second_column, Sample::csv_second);
// The same names as above, so that the two readers can be compared form by form.
BENCHMARK_CAPTURE(batch_reading, line, Sample::line);
BENCHMARK_CAPTURE(batch_reading, dotted_line, Sample::dotted_line);
BENCHMARK_CAPTURE(batch_reading, grid, Sample::grid);
BENCHMARK_CAPTURE(batch_reading, pm, Sample::pm);
BENCHMARK_CAPTURE(batch_reading, pm729, Sample::pm729);
BENCHMARK_CAPTURE(batch_reading, csv_first_column, Sample::csv_first);
BENCHMARK_CAPTURE(batch_reading, csv_second_column, Sample::csv_second);
