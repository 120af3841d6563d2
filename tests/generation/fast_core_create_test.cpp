// The create search with the fast core against the same search on the
// engine alone. After every solve of the search, what the search and the
// screen read (the puzzle solved, cand, solve_count, previous_count,
// contradiction, single_found) must be what the engine leaves (of a trial
// digit that meets a contradiction, the flag), and the search must end with
// the same puzzle, the same random draws and the same screen. Most of its solves meet puzzles without a solution, and some a
// contradiction. The patterns are the clue cells of puzzles of several
// collections, taken as the current puzzle ("s"), and random patterns drawn
// orbit by orbit in the pattern editor under every symmetry; each search has
// its own seed. The sanitizer build takes every ninth pattern
// (KELNO_SAMPLED_DIFFERENTIAL); scripts/differential-sweep.sh runs them all.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "differential_sampling.h"
#include "generation_fixture.h"
#include "screens/create_screen.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr std::size_t pattern_stride = differential_stride(9);

constexpr char escape = 27;
// The answers when stuck: a pattern of a collection goes on with the same
// grid once, a drawn one searches again once from an empty grid; then
// either gives up. A found puzzle's rating takes the keys left until the
// Escape.
const std::string collection_answers = std::string("ynn") + escape;
const std::string drawn_answers = std::string("nynn") + escape;

// What one solve left for the search and the screen to read.
struct SolveResult {
    Grid puzzle{};
    CandGrid cand{};
    Grid single_found{};
    Int solve_count = 0;
    Int previous_count = 0;
    Int contradiction = 0;
    bool operator==(const SolveResult&) const = default;
};

SolveResult result_of(const Engine& engine) {
    return {engine.puzzle,      engine.cand,           engine.single_found,
            engine.solve_count, engine.previous_count, engine.contradiction};
}

// Each solve starts with keep_alive: there the last solve's results are
// taken, beside the puzzle about to be solved. The rating of a puzzle found
// (in technique mode) keeps only what it shows, so the trace ends with the
// results of the search's last solve, where the rating starts.
class TracingPlatform : public HeadlessPlatform {
public:
    void keep_alive() override {
        if (bench == nullptr || rating_reached) return;
        results.push_back(result_of(bench->engine));
        rating_reached = bench->engine.solver_mode == technique_mode;
    }
    const Workbench* bench = nullptr;
    bool rating_reached = false;
    std::vector<SolveResult> results;
};

struct Outcome {
    std::vector<SolveResult> results;
    Grid puzzle{};
    CandGrid aux_grid{};
    Framebuffer::Pixels pixels{};
    std::vector<std::string> rows;
    double next_draw = 0;
};

Outcome search_with(bool fast_core, unsigned seed, const Grid& puzzle, const std::string& keys) {
    Scenario scene;
    TracingPlatform platform;
    Workbench bench(platform);
    bench.start_up();
    bench.engine.fast_core = fast_core;
    bench.generation.random.seed(seed);
    platform.bench = &bench;
    bench.engine.puzzle = puzzle;
    // As an earlier solve in technique mode may leave them: the first
    // refresh of the search must not show them.
    bench.engine.single_found = puzzle;
    platform.push_keys(keys);
    create_from_pattern(bench.console, bench.engine, bench.generation);
    platform.keep_alive();
    Outcome o;
    o.results = std::move(platform.results);
    o.puzzle = bench.engine.puzzle;
    o.aux_grid = bench.engine.aux_grid;
    o.pixels = platform.screen().pixels();
    for (int r = 1; r <= 25; ++r) o.rows.push_back(platform.screen().text_row(r));
    o.next_draw = bench.generation.random.real();
    return o;
}

// Whether the solve whose results were taken at trace entry i tried a
// digit: its puzzle had one clue more than the ones solved before and after
// it, which were the same. Of a trial that meets a contradiction the search
// reads the flag only, and the fast core keeps nothing else of it.
bool tried_a_digit(const std::vector<SolveResult>& results, std::size_t i) {
    return i >= 2 && results[i - 2].puzzle == results[i].puzzle &&
           clues_of(results[i - 1].puzzle) == clues_of(results[i].puzzle) + 1;
}

bool same_flag(const SolveResult& a, const SolveResult& b) {
    return a.puzzle == b.puzzle && a.single_found == b.single_found && a.contradiction == b.contradiction;
}

// The first solve whose results differ, or the part of the end that does,
// or "".
std::string difference(const Outcome& fast, const Outcome& engine) {
    const std::size_t common = std::min(fast.results.size(), engine.results.size());
    for (std::size_t i = 0; i < common; ++i) {
        const SolveResult &a = fast.results[i], &b = engine.results[i];
        const bool flag_only = b.contradiction == 1 && tried_a_digit(engine.results, i);
        if (flag_only ? same_flag(a, b) : a == b) continue;
        std::string part = a.puzzle != b.puzzle                 ? "puzzle"
                           : a.cand != b.cand                   ? "cand"
                           : a.single_found != b.single_found   ? "single_found"
                           : a.solve_count != b.solve_count     ? "solve_count"
                           : a.previous_count != b.previous_count ? "previous_count"
                                                                  : "contradiction";
        return part + " after solve " + std::to_string(i);
    }
    if (fast.results.size() != engine.results.size()) return "number of solves";
    if (fast.puzzle != engine.puzzle) return "puzzle";
    if (fast.aux_grid != engine.aux_grid) return "aux_grid";
    if (fast.next_draw != engine.next_draw) return "random draws";
    if (fast.rows != engine.rows) return "screen text";
    if (fast.pixels != engine.pixels) return "screen pixels";
    return "";
}

// A random pattern drawn in the editor: a symmetry, then orbits filled
// after a few cursor moves each, at times one cleared again.
std::string drawn_pattern_keys(unsigned seed) {
    std::mt19937 random(seed);
    const std::string moves = "ijkm";
    std::string keys(1, static_cast<char>('0' + random() % 10));
    const unsigned orbits = 6 + random() % 20;
    for (unsigned i = 0; i < orbits; ++i) {
        for (unsigned m = 1 + random() % 5; m > 0; --m) keys += moves[random() % 4];
        keys += random() % 8 == 0 ? '0' : '1';
    }
    return keys + "s" + drawn_answers;
}

struct Shard {
    const char* file;  // nullptr: patterns drawn in the editor
    std::size_t first;
    std::size_t count;
};

struct Source {
    const char* file;
    std::size_t patterns;
    std::size_t per_shard;
};

std::string shard_name(const testing::TestParamInfo<Shard>& info) {
    const std::string name = info.param.file == nullptr ? "drawn" : collection_name(info.param.file);
    return name + "_from_" + std::to_string(info.param.first);
}

class FastCoreCreate : public testing::TestWithParam<Shard> {};

TEST_P(FastCoreCreate, EverySolveAndTheEndAreThoseOfTheEngine) {
    const Shard shard = GetParam();
    std::vector<std::string> puzzles;
    if (shard.file != nullptr) puzzles = read_puzzles(shard.file, shard.first + shard.count);
    for (std::size_t i = shard.first; i < shard.first + shard.count; i += pattern_stride) {
        const unsigned seed = static_cast<unsigned>(i + 1);
        const Grid puzzle = shard.file == nullptr ? Grid{} : grid_from_text(puzzles.at(i));
        const std::string keys = shard.file == nullptr ? drawn_pattern_keys(seed) : "s" + collection_answers;
        const std::string diff = difference(search_with(true, seed, puzzle, keys), search_with(false, seed, puzzle, keys));
        ASSERT_EQ(diff, "") << (shard.file == nullptr ? "drawn pattern, keys " + keys : puzzles[i]) << ", seed "
                            << seed;
    }
}

// Sparse patterns make long searches that seldom succeed: fewer of them go
// into a shard. A shard takes a few seconds.
std::vector<Shard> all_shards() {
    const Source sources[] = {
        {"sudoku_exchange_by_se.txt", 300, 150}, {"forum_hardest_1905_11plus.txt", 300, 150},
        {"sudoku_exchange_hard.txt", 150, 150},  {"serg_benchmark.txt", 60, 30},
        {"norvig_top95.txt", 60, 30},            {"magictour_top1465.txt", 60, 30},
        {"17_clue.txt", 60, 30},                 {nullptr, 300, 50},
    };
    std::vector<Shard> shards;
    for (const Source& source : sources) {
        for (std::size_t first = 0; first < source.patterns; first += source.per_shard)
            shards.push_back({source.file, first, std::min(source.per_shard, source.patterns - first)});
    }
    return shards;
}

INSTANTIATE_TEST_SUITE_P(Patterns, FastCoreCreate, testing::ValuesIn(all_shards()), shard_name);

}  // namespace
}  // namespace kelno::test
