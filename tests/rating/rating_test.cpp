#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board_pixels.h"
#include "brute_force.h"
#include "rating/rate.h"
#include "rating/technique_switches.h"
#include "scenario.h"
#include "screens/rate_puzzle.h"
#include "singles_oracle.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno {
namespace {

// For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text is
// erased. Leading blanks stay, which the exit key checks rely on.
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class Rating : public testing::Test {
protected:
    void SetUp() override { bench.start_up(); }

    // Rates `cells` and returns the result line from its first column.
    std::string rate_on_screen(const std::string& cells, const std::string& keys = "\x1b") {
        scenario.set_puzzle(cells);
        scenario.keys(keys);
        rate_puzzle(bench.console, bench.engine);
        return trimmed(scenario.row(15).substr(20));
    }

    // Builds the line the screen should show from the plain solver's pass count. It is meant for
    // puzzles that singles alone solve; for others the expectation inside it fails.
    std::string singles_line(const std::string& cells) {
        const test::SinglesRun run = test::run_singles(grid_from_text(cells));
        EXPECT_TRUE(run.solved) << cells;
        return "rating:* steps: " + std::to_string(run.placing_passes);
    }

    test::Scenario scenario;
    // Refers into scenario, so it must be declared after it: members are initialised in
    // declaration order.
    Workbench& bench = scenario.bench;
};

// The line is used twice: as the exact text on the screen, and as the source of the expected
// outcome and star count when no screen is drawn.
struct RatedPuzzle {
    const char* source;  // file in tests/data and line, with the SE rating there
    const char* cells;
    const char* line;
};

// The stars follow from each puzzle's SE rating: 2.6 needs locked
// candidates, 3.2 an X-wing, 3.8 a swordfish, 5.0 a naked quad and 5.2 a
// jellyfish, each with nothing harder on its path.
const RatedPuzzle rated_puzzles[] = {
    {"sudoku_exchange_by_se.txt:1002 (2.6)",
     "000006007007050000054090100090304080003060700010907050006080410000070900900100000", "rating:**"},
    {"sudoku_exchange_by_se.txt:4001 (3.2)",
     "970306042805000109000050000207000304010020080400738001000905000000000000100847003", "rating:***"},
    {"sudoku_exchange_by_se.txt:7001 (3.8)",
     "009603004010700080400080003000000641005000200164000000600010002050002060300407500", "rating:****"},
    {"sudoku_exchange_by_se.txt:15553 (5.0)",
     "000705000000000000070619030306000908000203000010000020090000010107050604400108005", "rating:*****"},
    {"sudoku_exchange_by_se.txt:16095 (5.2)",
     "000506000060020090280301067650000012920050076300000005000000000000402000510080029", "rating:*****"},
    {"empty grid", "000000000000000000000000000000000000000000000000000000000000000000000000000000000",
     "rating: not solved"},
    {"two 1s in the top row",
     "110000000000000000000000000000000000000000000000000000000000000000000000000000000",
     "rating: invalid"},
    {"sudoku_exchange_easy.txt:7 with a 3 in r1c1, where its solution has 7: no clash, no solution",
     "302009000015008760040000051620407000000010000000206074170000090098500610000700800",
     "rating: invalid"},
};

TEST_F(Rating, EachLevelGivesItsStars) {
    ASSERT_EQ(test::count_solutions(grid_from_text(rated_puzzles[7].cells), 1), 0);
    for (const RatedPuzzle& puzzle : rated_puzzles) {
        test::Scenario fresh;
        fresh.bench.start_up();
        fresh.set_puzzle(puzzle.cells);
        fresh.keys("\x1b");
        rate_puzzle(fresh.bench.console, fresh.bench.engine);
        EXPECT_EQ(trimmed(fresh.row(15).substr(20)), puzzle.line) << puzzle.source;
    }
}

// The rating alone, on a bare engine, finds what the screen shows: the
// outcome, the stars and their level; and for one star the placing passes.
TEST_F(Rating, RateWithoutTheScreenGivesTheShownResult) {
    for (const RatedPuzzle& puzzle : rated_puzzles) {
        Engine engine;
        const RatingResult result = rate(engine, grid_from_text(puzzle.cells));
        const std::string line = puzzle.line;
        const RatingOutcome expected = line.ends_with("invalid")      ? RatingOutcome::invalid
                                       : line.ends_with("not solved") ? RatingOutcome::not_solved
                                                                      : RatingOutcome::stars;
        EXPECT_EQ(result.outcome, expected) << puzzle.source;
        const int stars = static_cast<int>(std::count(line.begin(), line.end(), '*'));
        EXPECT_EQ(result.stars, stars) << puzzle.source;
        EXPECT_EQ(result.rating_level, stars > 0 ? rating_level_of_stars(stars) : past_last_rating_level)
            << puzzle.source;
    }
    Engine engine;
    const RatingResult result =
        rate(engine, grid_from_text("002009000015008760040000051620407000000010000000206074170000090098500610000700800"));
    EXPECT_EQ(result.stars, 1);
    EXPECT_EQ(result.rating_level, singles_rating_level);
    EXPECT_EQ(result.steps, 7);
}

// The engine's own loop and the fast core rate alike, and both serve the
// window once per level they try: the menu stays alive through keep_alive.
TEST_F(Rating, EachLevelTriedKeepsTheWindowAliveOnBothSides) {
    struct CountingEngine : Engine {
        int kept_alive = 0;
        void keep_alive() override { ++kept_alive; }
    };
    for (const RatedPuzzle& puzzle : rated_puzzles) {
        const Grid grid = grid_from_text(puzzle.cells);
        CountingEngine fast, plain;
        plain.fast_core = false;
        const RatingResult by_fast = rate(fast, grid);
        const RatingResult by_plain = rate(plain, grid);
        EXPECT_EQ(by_fast.outcome, by_plain.outcome) << puzzle.source;
        EXPECT_EQ(by_fast.rating_level, by_plain.rating_level) << puzzle.source;
        EXPECT_EQ(fast.kept_alive, plain.kept_alive) << puzzle.source;
        const int levels_tried = by_plain.stars > 0 ? by_plain.stars : most_stars;
        EXPECT_EQ(plain.kept_alive, levels_tried) << puzzle.source;
    }
}

// The rating leaves the givens in the engine's puzzle, and the rating
// screen draws them from there.
TEST_F(Rating, RateTakesThePuzzleItIsGiven) {
    const std::string cells = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";
    Engine engine;
    engine.puzzle = grid_from_text(rated_puzzles[0].cells);
    EXPECT_EQ(rate(engine, grid_from_text(cells)).stars, 1);
    EXPECT_EQ(engine.puzzle, grid_from_text(cells));
}

// sudoku_exchange_easy.txt:7 takes seven placing passes of singles.
TEST_F(Rating, SinglesPuzzleShowsItsPlacingPasses) {
    const std::string cells = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";
    ASSERT_EQ(singles_line(cells), "rating:* steps: 7");
    EXPECT_EQ(rate_on_screen(cells), "rating:* steps: 7");
}

// Singles puzzles show one star and as many steps as placing passes; the
// others of the medium file never get one star.
TEST_F(Rating, SinglesLevelAgreesWithAPlainSinglesSolver) {
    for (const char* file : {"sudoku_exchange_easy.txt", "sudoku_exchange_medium.txt"}) {
        for (const std::string& cells : test::read_puzzles(file, 40, 12)) {
            test::Scenario fresh;
            fresh.bench.start_up();
            fresh.set_puzzle(cells);
            fresh.keys("\x1b");
            rate_puzzle(fresh.bench.console, fresh.bench.engine);
            const std::string line = trimmed(fresh.row(15).substr(20));
            const test::SinglesRun run = test::run_singles(grid_from_text(cells));
            if (run.solved) {
                EXPECT_EQ(line, "rating:* steps: " + std::to_string(run.placing_passes)) << cells;
            } else {
                EXPECT_EQ(line.rfind("rating:**", 0), 0u) << cells << " " << line;
            }
        }
    }
}

TEST_F(Rating, PuzzlesWithTwoSolutionsAreNotSolved) {
    for (const std::string& cells : test::read_puzzles("serg_benchmark.txt", 3, 1000)) {
        ASSERT_GE(test::count_solutions(grid_from_text(cells), 2), 2);
        test::Scenario fresh;
        fresh.bench.start_up();
        fresh.set_puzzle(cells);
        fresh.keys("\x1b");
        rate_puzzle(fresh.bench.console, fresh.bench.engine);
        EXPECT_EQ(trimmed(fresh.row(15).substr(20)), "rating: not solved") << cells;
    }
}

TEST_F(Rating, TechniquesOfTheLevelStayOn) {
    rate_on_screen("000006007007050000054090100090304080003060700010907050006080410000070900900100000");
    for (int t = 0; t < technique_count; ++t) EXPECT_EQ(bench.engine.tech[t][tech_on], t <= 1 ? 1 : 0) << t;
    test::Scenario failed;
    failed.bench.start_up();
    failed.keys("\x1b");
    rate_puzzle(failed.bench.console, failed.bench.engine);
    for (int t = 0; t < technique_count; ++t) EXPECT_EQ(failed.bench.engine.tech[t][tech_on], 1) << t;
}

// Stale switches from an earlier feature must not lift a puzzle's rating.
TEST_F(Rating, StartsFromSinglesWhateverWasOn) {
    enable_all_techniques(bench.engine);
    const std::string cells = "007020850200516000400000006070648090930102068060953020700000005000495002029060100";
    EXPECT_EQ(rate_on_screen(cells), singles_line(cells));
}

TEST_F(Rating, OnlyEscapeOrEndLeaves) {
    rate_on_screen("000000000000000000000000000000000000000000000000000000000000000000000000000000000", "a \rqx#e\x1bz");
    EXPECT_EQ(bench.engine.key, "e");
    EXPECT_TRUE(scenario.platform.keys_left());
    test::Scenario other;
    other.bench.start_up();
    other.keys("mm\x1b");
    rate_puzzle(other.bench.console, other.bench.engine);
    EXPECT_EQ(other.bench.engine.key, "\x1b");
    EXPECT_FALSE(other.platform.keys_left());
}

// Only the upper mini board is drawn, with the givens; the main grid and the
// lower board stay black where no text is written (the result and exit keys
// take rows 15 to 17, pixels 112 to 135, from column 20 on); the exit keys
// stand below the result.
TEST_F(Rating, ScreenShowsTheGivensBoardAndTheExitKeys) {
    const std::string cells = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";
    rate_on_screen(cells);
    const Framebuffer& screen = scenario.platform.screen();
    for (int x = 0; x < 152; ++x)
        for (int y = 0; y < 200; ++y) ASSERT_EQ(screen.pixel(x, y), 0) << x << "," << y;
    for (int x = 152; x <= 247; ++x)
        for (int y = 136; y <= 183; ++y) ASSERT_EQ(screen.pixel(x, y), 0) << x << "," << y;
    EXPECT_EQ(screen.pixel(175, 31), 3);
    EXPECT_EQ(screen.pixel(247, 103), 3);
    EXPECT_EQ(screen.pixel(199, 60), 3);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const char given = cells[9 * y + x];
            EXPECT_EQ(screen.text_at(5 + y, 23 + x), given == '0' ? ' ' : given) << x << "," << y;
        }
    EXPECT_EQ(trimmed(scenario.row(16)), std::string(19, ' ') + "press esc for menu");
    EXPECT_EQ(trimmed(scenario.row(17)), std::string(20, ' ') + "press 'e' to end");
}

}  // namespace
}  // namespace kelno
