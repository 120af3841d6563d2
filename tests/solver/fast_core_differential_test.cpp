// The fast core against the engine: the rating and the generation-mode
// solves over every puzzle of every collection, each output a caller reads
// compared. The engine is itself held to the plain solver by
// differential_test.cpp. Each collection is cut into shards, each its own
// test, so that the shards run side by side; the sanitizer build takes an
// evenly spread sample of each shard instead (KELNO_SAMPLED_DIFFERENTIAL).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "differential_sampling.h"
#include "brute_force.h"
#include "solver/engine/engine.h"
#include "solver/grid_text.h"
#include "solver/fast/rating.h"
#include "solver/techniques.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr std::size_t sample_stride = differential_stride(97);

struct EngineRating {
    Int rating_level = 0;
    Int pass_count = 0;
    Int solve_count = 0;
    Int contradiction = 0;
    bool met_contradiction = false;
};

// The rating's loop over the levels, on the engine alone.
EngineRating rate_on_engine(const Grid& puzzle) {
    Engine engine;
    engine.puzzle = puzzle;
    engine.solver_mode = technique_mode;
    engine.preview_only = 0;
    EngineRating r;
    r.rating_level = past_last_rating_level;
    for (int stars = 1; stars <= most_stars; ++stars) {
        const Int level = rating_level_of_stars(stars);
        engine.activity = level == singles_rating_level ? activity_rating_singles : activity_rating;
        for (int t = 0; t <= level; ++t) engine.tech[t][tech_on] = 1;
        engine.solve();
        r.met_contradiction = r.met_contradiction || engine.contradiction != 0;
        if (engine.solve_count == 81) {
            r.rating_level = level;
            break;
        }
    }
    r.pass_count = engine.pass_count;
    r.solve_count = engine.solve_count;
    r.contradiction = engine.contradiction;
    return r;
}

// The fast core rates exactly the puzzles whose solves meet no
// contradiction, and rates them as the engine does.
void expect_same_rating(const Grid& puzzle, const std::string& cells) {
    const EngineRating expected = rate_on_engine(puzzle);
    const std::optional<fast::Rating> rating = fast::rate(puzzle);
    ASSERT_EQ(rating.has_value(), !expected.met_contradiction) << cells;
    if (!rating) return;
    ASSERT_EQ(rating->rating_level, expected.rating_level) << cells;
    ASSERT_EQ(rating->solve_count, expected.solve_count) << cells;
    if (expected.rating_level == singles_rating_level) {
        ASSERT_EQ(rating->singles_passes, expected.pass_count) << cells;
    }
}

struct GenerationCall {
    Int solver_mode;
    Int solver_level;
};

// The generators' calls: counting at level 0, and every level in mode 1.
constexpr GenerationCall generation_calls[] = {{2, 0}, {1, 0}, {1, 1}, {1, 2}};

std::string generation_difference(const Engine& a, const Engine& b) {
    if (a.cand != b.cand) return "cand";
    if (a.solve_count != b.solve_count) return "solve_count";
    if (a.previous_count != b.previous_count) return "previous_count";
    if (a.contradiction != b.contradiction) return "contradiction";
    if (a.empty_count != b.empty_count) return "empty_count";
    for (int i = 0; i < a.empty_count; ++i) {
        if (a.empty_cells[i] != b.empty_cells[i]) return "empty_cells";
    }
    return "";
}

void expect_same_generation_solves(const Grid& puzzle, bool solution_known, const std::string& cells) {
    for (const GenerationCall& call : generation_calls) {
        Engine fast, plain;
        for (Engine* e : {&fast, &plain}) {
            e->puzzle = puzzle;
            e->solver_mode = call.solver_mode;
            e->solver_level = call.solver_level;
            e->activity = activity_generation;
        }
        fast.fast_solve(solution_known);
        plain.solve();
        ASSERT_EQ(generation_difference(fast, plain), "")
            << cells << " mode " << call.solver_mode << " level " << call.solver_level;
    }
}

// The generator's fill: clue after clue in counting mode at level 0, one
// engine kept throughout (the fast core then goes on from its last board),
// each solve against a fresh engine's. The clues are the puzzle's own, then
// a clashing one, then the puzzle afresh.
void expect_same_growing_solves(const Grid& puzzle, const std::string& cells) {
    Engine fast;
    fast.solver_mode = counting_mode;
    fast.solver_level = 0;
    fast.activity = activity_generation;
    Grid grown{};
    auto solve_both = [&](const Grid& p, const char* step) {
        Engine plain;
        plain.puzzle = fast.puzzle = p;
        plain.solver_mode = counting_mode;
        plain.activity = activity_generation;
        fast.fast_solve(false);
        plain.solve();
        ASSERT_EQ(generation_difference(fast, plain), "") << cells << " " << step;
    };
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (puzzle[x][y] == 0) continue;
            grown[x][y] = puzzle[x][y];
            solve_both(grown, "growing");
        }
    }
    Grid clashing = grown;
    for (int x = 0; x < 9; ++x) {
        if (clashing[x][4] == 0) {
            clashing[x][4] = static_cast<Int>(1 + x);
            break;
        }
    }
    solve_both(clashing, "with a clash");
    solve_both(puzzle, "afresh");
}

// The generator's clue removal: at each level that completes the puzzle,
// the puzzle with a few clues taken away, solved knowing the puzzle and its
// solution, against the engine's solve; and whether it completes, as the
// removal asks it.
void expect_same_solves_within(const Grid& puzzle, std::mt19937& random, const std::string& cells) {
    std::uniform_int_distribution<int> cell(0, 8), count(1, 4);
    for (const Int level : {0, 1, 2}) {
        Engine whole;
        whole.puzzle = puzzle;
        whole.solver_mode = generation_mode;
        whole.solver_level = level;
        whole.solve();
        if (whole.solve_count != 81 || whole.contradiction != 0) continue;
        Grid solution{};
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) solution[x][y] = whole.cand[x][y][0];
        Grid fewer = puzzle;
        for (int i = count(random); i > 0; --i) fewer[cell(random)][cell(random)] = 0;
        Engine fast, plain;
        for (Engine* e : {&fast, &plain}) {
            e->puzzle = fewer;
            e->solver_mode = generation_mode;
            e->solver_level = level;
            e->activity = activity_generation;
        }
        Engine asked = fast;
        fast.fast_solve_within(puzzle, solution);
        plain.solve();
        ASSERT_EQ(generation_difference(fast, plain), "") << cells << " within, level " << level;
        ASSERT_EQ(asked.completes_within(puzzle, solution), plain.solve_count == 81) << cells << " level " << level;
    }
}

// Clues taken away (still a solution, often several) and two clues
// overwritten (often no solution, often clashing givens).
Grid with_fewer_clues(Grid puzzle, std::mt19937& random) {
    std::uniform_int_distribution<int> cell(0, 8);
    for (int i = 0; i < 6; ++i) puzzle[cell(random)][cell(random)] = 0;
    return puzzle;
}

Grid with_clashes(Grid puzzle, std::mt19937& random) {
    std::uniform_int_distribution<int> cell(0, 8), value(1, 9);
    for (int i = 0; i < 2; ++i) puzzle[cell(random)][cell(random)] = static_cast<Int>(value(random));
    return puzzle;
}

struct Shard {
    const char* file;
    int index;
    int count;
};

std::string shard_name(const testing::TestParamInfo<Shard>& info) {
    return collection_name(info.param.file) + "_" + std::to_string(info.param.index + 1) + "_of_" + std::to_string(info.param.count);
}

// The puzzles of one shard: every count-th line of the collection from the
// shard's index on, and of those every sample_stride-th.
std::vector<std::string> puzzles_of(const Shard& shard) {
    std::vector<std::string> all = read_puzzles(shard.file);
    std::vector<std::string> mine;
    for (std::size_t i = static_cast<std::size_t>(shard.index); i < all.size();
         i += static_cast<std::size_t>(shard.count) * sample_stride) {
        mine.push_back(all[i]);
    }
    return mine;
}

class FastCoreDifferential : public testing::TestWithParam<Shard> {};

// Every puzzle as it is, for the rating and the generation solves; every
// tenth also with clues taken away and with clashing clues. A puzzle of the
// collections has a solution, so it keeps one when clues go; with clues
// overwritten the fast core is told nothing.
TEST_P(FastCoreDifferential, RatingAndGenerationSolvesEndAsOnTheEngine) {
    const std::vector<std::string> puzzles = puzzles_of(GetParam());
    ASSERT_FALSE(puzzles.empty());
    std::mt19937 random(static_cast<unsigned>(GetParam().index + 1));
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const Grid puzzle = grid_from_text(puzzles[i]);
        expect_same_rating(puzzle, puzzles[i]);
        expect_same_generation_solves(puzzle, true, puzzles[i]);
        if (i % 10 == 0) {
            expect_same_growing_solves(puzzle, puzzles[i]);
            expect_same_solves_within(puzzle, random, puzzles[i]);
            const Grid fewer = with_fewer_clues(puzzle, random), clashing = with_clashes(puzzle, random);
            expect_same_rating(fewer, puzzles[i] + " with fewer clues");
            expect_same_generation_solves(fewer, true, puzzles[i] + " with fewer clues");
            expect_same_rating(clashing, puzzles[i] + " with clashes");
            expect_same_generation_solves(clashing, false, puzzles[i] + " with clashes");
        }
        if (HasFatalFailure()) return;
    }
}

// Shards of about 3,000 puzzles; the small collections whole.
constexpr Shard shards_of(const char* file, int count, int index) { return {file, index, count}; }

std::vector<Shard> all_shards() {
    const std::pair<const char*, int> collections[] = {
        {"17_clue.txt", 16},
        {"forum_hardest_1905_11plus.txt", 16},
        {"sudoku_exchange_by_se.txt", 14},
        {"serg_benchmark.txt", 4},
        {"magictour_top1465.txt", 1},
        {"forum_hardest_1106_rated.txt", 1},
        {"norvig_top95.txt", 1},
        {"sudoku_exchange_easy.txt", 1},
        {"sudoku_exchange_medium.txt", 1},
        {"sudoku_exchange_hard.txt", 1},
        {"sudoku_exchange_diabolical.txt", 1},
        {"technique_cases.txt", 1},
    };
    std::vector<Shard> shards;
    for (const auto& [file, count] : collections) {
        for (int i = 0; i < count; ++i) shards.push_back(shards_of(file, count, i));
    }
    return shards;
}

INSTANTIATE_TEST_SUITE_P(Collections, FastCoreDifferential, testing::ValuesIn(all_shards()), shard_name);

}  // namespace
}  // namespace kelno::test
