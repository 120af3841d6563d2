// The generation features with the fast core against the same features on
// the engine alone: the same seed must give the same puzzle, the same
// solution, the same draws and the same solves. Seeds 1 to 200 at every
// difficulty, in shards that run side by side; the sanitizer build takes
// every ninth seed (KELNO_SAMPLED_DIFFERENTIAL).
#include <gtest/gtest.h>

#include "differential_sampling.h"
#include "generation/fill_grid.h"
#include "generation_fixture.h"
#include "rating/rate.h"
#include "screens/generate_screen.h"
#include "screens/redundant_screen.h"
#include "screens/variants_screen.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr unsigned seed_stride = static_cast<unsigned>(differential_stride(9));

constexpr char escape = 27;

// Everything of a finished feature that a later feature or the user sees.
struct Outcome {
    Grid puzzle{};
    CandGrid aux_grid{};
    Int symmetry = 0;
    RatingResult rating;
    Int contradiction = 0;
    long solves = 0;
    std::string variants_file;
    std::vector<std::string> rows;

};

// The name of the first part that differs, or "".
std::string difference(const Outcome& a, const Outcome& b) {
    if (a.puzzle != b.puzzle) return "puzzle";
    if (a.aux_grid != b.aux_grid) return "aux_grid";
    if (a.symmetry != b.symmetry) return "symmetry";
    if (a.rating.outcome != b.rating.outcome || a.rating.stars != b.rating.stars || a.rating.steps != b.rating.steps ||
        a.rating.rating_level != b.rating.rating_level || a.contradiction != b.contradiction)
        return "rating";
    if (a.variants_file != b.variants_file) return "variants";
    if (a.solves != b.solves) return "solves";
    if (a.rows != b.rows) return "screen";
    return "";
}

Outcome outcome_of(Lab& lab) {
    Outcome o;
    Workbench& bench = lab.bench;
    o.puzzle = bench.engine.puzzle;
    o.aux_grid = bench.engine.aux_grid;
    o.symmetry = static_cast<Int>(bench.generation.symmetry);
    o.contradiction = bench.engine.contradiction;
    o.solves = lab.platform.solves;
    if (lab.scene.file_exists("variants.txt")) o.variants_file = lab.scene.read_file("variants.txt");
    for (int r = 1; r <= 25; ++r) o.rows.push_back(lab.row(r));
    // Last, since it solves: the rating of the puzzle the feature left, as
    // its screen shows it, on the same side of the fast core.
    o.rating = rate(bench.engine, bench.engine.puzzle);
    return o;
}

template <class Run>
Outcome run_feature(bool fast_core, unsigned seed, const std::string& keys, const Grid& puzzle, Run run) {
    Lab lab(seed);
    lab.bench.engine.fast_core = fast_core;
    lab.bench.engine.puzzle = puzzle;
    lab.keys(keys);
    run(lab.bench);
    return outcome_of(lab);
}

template <class Run>
void expect_same_with_and_without(unsigned seed, const std::string& keys, const Grid& puzzle, Run run) {
    const Outcome fast = run_feature(true, seed, keys, puzzle, run);
    const Outcome engine = run_feature(false, seed, keys, puzzle, run);
    EXPECT_EQ(difference(fast, engine), "") << "seed " << seed << " keys " << keys;
}

struct SeedShard {
    char difficulty;
    unsigned first_seed;
    unsigned last_seed;
};

class FastCoreGeneration : public testing::TestWithParam<SeedShard> {};

TEST_P(FastCoreGeneration, EverySeedGivesThePuzzleOfTheEngine) {
    const SeedShard shard = GetParam();
    for (unsigned seed = shard.first_seed; seed <= shard.last_seed; seed += seed_stride) {
        expect_same_with_and_without(seed, std::string(1, shard.difficulty) + escape, Grid{}, [](Workbench& bench) {
            generate_puzzle(bench.console, bench.engine, bench.generation);
        });
        if (HasFailure()) return;
    }
}

std::vector<SeedShard> seed_shards() {
    std::vector<SeedShard> shards;
    for (const char difficulty : {'1', '2', '3', '4'}) {
        for (unsigned first = 1; first <= 200; first += 50) shards.push_back({difficulty, first, first + 49});
    }
    return shards;
}

std::string seed_shard_name(const testing::TestParamInfo<SeedShard>& info) {
    return std::string("key_") + info.param.difficulty + "_seeds_" + std::to_string(info.param.first_seed) + "_to_" +
           std::to_string(info.param.last_seed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FastCoreGeneration, testing::ValuesIn(seed_shards()), seed_shard_name);

// What a fill leaves for its caller: the clues, the solver's grid and
// counts, the empty cells in their order, and the solves and draws made.
struct FillOutcome {
    Grid puzzle{};
    CandGrid cand{};
    Int solve_count = 0;
    Int previous_count = 0;
    Int contradiction = 0;
    std::vector<Int> empty_cells;
    long solves = 0;
    double next_draw = 0;

    bool operator==(const FillOutcome&) const = default;
};

// Fills as the generator makes them, for every symmetry: random grids until
// one is complete (those that end in a contradiction included), then clues
// from that grid.
std::vector<FillOutcome> fills(bool fast_core, unsigned seed) {
    Lab lab(seed);
    Workbench& bench = lab.bench;
    bench.engine.fast_core = fast_core;
    std::vector<FillOutcome> outcomes;
    const auto outcome = [&] {
        const Engine& engine = bench.engine;
        return FillOutcome{engine.puzzle, engine.cand, engine.solve_count, engine.previous_count, engine.contradiction,
                           std::vector<Int>(engine.empty_cells.begin(),
                                            engine.empty_cells.begin() + engine.empty_count),
                           lab.platform.solves, 0};
    };
    for (Symmetry symmetry = 0; symmetry <= 9; ++symmetry) {
        std::optional<Grid> grid;
        do {
            grid = fill_grid(bench.engine, bench.generation.random, symmetry);
            outcomes.push_back(outcome());
        } while (!grid);
        fill_from_solution(bench.engine, bench.generation.random, symmetry, *grid);
        outcomes.push_back(outcome());
    }
    outcomes.back().next_draw = lab.bench.generation.random.real();
    return outcomes;
}

TEST(FastCoreGeneration, FillsLeaveWhatTheEngineLeaves) {
    for (unsigned seed = 1; seed <= 60; seed += seed_stride) {
        const std::vector<FillOutcome> fast = fills(true, seed), engine = fills(false, seed);
        ASSERT_EQ(fast.size(), engine.size()) << "seed " << seed;
        for (std::size_t i = 0; i < fast.size(); ++i) ASSERT_TRUE(fast[i] == engine[i]) << "seed " << seed << " fill " << i;
    }
}

// The rating of each attempt, on puzzles that the levels 0, 1 and 2 each
// complete first: the level found and the solver's grid and counts left.
struct LevelOutcome {
    Int solver_level = 0;
    CandGrid cand{};
    Int solve_count = 0;
    Int previous_count = 0;
    Int contradiction = 0;
    long solves = 0;

    bool operator==(const LevelOutcome&) const = default;
};

LevelOutcome lowest_level(bool fast_core, const Grid& puzzle) {
    Lab lab;
    Workbench& bench = lab.bench;
    bench.engine.fast_core = fast_core;
    bench.engine.puzzle = puzzle;
    bench.engine.solver_mode = generation_mode;
    bench.engine.activity = activity_generation;
    bench.engine.fast_solve_to_lowest_level();
    const Engine& engine = bench.engine;
    return {engine.solver_level, engine.cand, engine.solve_count, engine.previous_count, engine.contradiction,
            lab.platform.solves};
}

TEST(FastCoreGeneration, TheLowestLevelIsTheEnginesWithItsGrid) {
    std::array<int, 3> at_level{};
    for (const char* file : {"sudoku_exchange_easy.txt", "sudoku_exchange_medium.txt", "sudoku_exchange_hard.txt",
                             "sudoku_exchange_diabolical.txt", "17_clue.txt"}) {
        for (const std::string& p : read_puzzles(file, 40, 97)) {
            const Grid puzzle = grid_from_text(p);
            if (!completed_at(puzzle, 2)) continue;
            const LevelOutcome fast = lowest_level(true, puzzle), engine = lowest_level(false, puzzle);
            ASSERT_TRUE(fast == engine) << p;
            ++at_level[engine.solver_level];
        }
    }
    for (int level = 0; level < 3; ++level) EXPECT_GT(at_level[level], 0) << "no puzzle of level " << level;
}

// Variants and redundant clues on puzzles of several collections, which
// also meet puzzles without a solution (a changed given) and with several.
TEST(FastCoreGeneration, VariantsAndRedundantCluesAreThoseOfTheEngine) {
    std::vector<std::string> puzzles = read_puzzles("17_clue.txt", 6, 7001);
    for (const char* file : {"sudoku_exchange_medium.txt", "sudoku_exchange_diabolical.txt", "norvig_top95.txt"}) {
        for (const std::string& p : read_puzzles(file, 4, 23)) puzzles.push_back(p);
    }
    for (const std::string& p : puzzles) {
        const Grid puzzle = grid_from_text(p);
        expect_same_with_and_without(1, std::string(1, escape), puzzle, [](Workbench& bench) {
            list_variants(bench.console, bench.engine, bench.generation, bench.files);
        });
        for (const char symmetry : {'0', '6'}) {
            expect_same_with_and_without(1, std::string(1, symmetry) + escape, puzzle, [](Workbench& bench) {
                find_redundant_clues(bench.console, bench.engine, bench.generation);
            });
        }
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace kelno::test
