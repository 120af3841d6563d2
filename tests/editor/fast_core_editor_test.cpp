// The editor with the fast core against the editor on the engine alone:
// editing sessions of random keys over puzzles of several collections, the
// same keys on both. At every key wait, what the editor and the user see must
// be the same: the puzzle, cand, the counts and the contradiction of the last
// solve, the technique table, and every pixel of the screen. The keys type
// digits (so puzzles without a solution and clashes come up), empty cells,
// empty the grid, move, and switch techniques off and on (then the engine
// solves). The singles of the last pass are not compared: the board draws a
// single as the digit placed in its cell and forgets it.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "differential_sampling.h"
#include "editor/puzzle_editor.h"
#include "platform/headless_platform.h"
#include "scenario.h"
#include "shell/workbench.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr std::size_t puzzle_stride = differential_stride(9);

constexpr char escape = 27;
constexpr char enter = 13;

struct Seen {
    Grid puzzle{};
    CandGrid cand{};
    std::array<std::array<Int, 2>, technique_count> tech{};
    Int solve_count = 0;
    Int previous_count = 0;
    Int contradiction = 0;
    std::size_t pixels = 0;
    bool operator==(const Seen&) const = default;
};

class WatchingPlatform : public HeadlessPlatform {
public:
    std::string poll_key() override {
        if (bench != nullptr) {
            const auto& pixels = screen().pixels();
            const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size());
            const Engine& engine = bench->engine;
            seen.push_back({engine.puzzle, engine.cand, engine.tech, engine.solve_count, engine.previous_count,
                            engine.contradiction, std::hash<std::string_view>{}(bytes)});
        }
        return HeadlessPlatform::poll_key();
    }
    const Workbench* bench = nullptr;
    std::vector<Seen> seen;
};

std::vector<Seen> edit_with(bool fast_core, const Grid& puzzle, const std::string& keys) {
    Scenario scene;
    WatchingPlatform platform;
    Workbench bench(platform);
    bench.start_up();
    bench.engine.fast_core = fast_core;
    bench.engine.puzzle = puzzle;
    platform.bench = &bench;
    platform.push_keys(keys);
    bench.engine.key = "d";
    puzzle_editor(bench.console, bench.engine, bench.files);
    return std::move(platform.seen);
}

// Mostly digits and moves; now and then a cleared cell, a technique letter
// (pressed again a few keys later), "a" or an emptied grid.
std::string session_keys(std::mt19937& random) {
    const std::string moves = "ijkm", letters = "bgpwxtrsquv";
    std::string keys;
    for (int i = 0; i < 60; ++i) {
        const unsigned r = random() % 100;
        if (r < 40) {
            keys += static_cast<char>('1' + random() % 9);
        } else if (r < 80) {
            keys += moves[random() % 4];
        } else if (r < 90) {
            keys += '0';
        } else if (r < 97) {
            keys += letters[random() % letters.size()];
        } else if (r < 99) {
            keys += 'a';
        } else {
            keys += enter;
        }
    }
    return keys + escape;
}

class FastCoreEditor : public testing::TestWithParam<const char*> {};

TEST_P(FastCoreEditor, EveryKeyShowsWhatTheEngineShows) {
    const std::vector<std::string> puzzles = read_puzzles(GetParam(), 120);
    std::mt19937 random(7);
    for (std::size_t i = 0; i < puzzles.size(); i += puzzle_stride) {
        const Grid puzzle = grid_from_text(puzzles[i]);
        const std::string keys = session_keys(random);
        const std::vector<Seen> fast = edit_with(true, puzzle, keys), engine = edit_with(false, puzzle, keys);
        ASSERT_EQ(fast.size(), engine.size());
        for (std::size_t k = 0; k < fast.size(); ++k) {
            ASSERT_TRUE(fast[k] == engine[k]) << puzzles[i] << " keys " << keys << ": differs at key wait " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Collections, FastCoreEditor,
                         testing::Values("sudoku_exchange_easy.txt", "sudoku_exchange_by_se.txt",
                                         "forum_hardest_1905_11plus.txt", "17_clue.txt", "technique_cases.txt"),
                         [](const testing::TestParamInfo<const char*>& info) { return collection_name(info.param); });

}  // namespace
}  // namespace kelno::test
