#include <gtest/gtest.h>

#include <utility>

#include "board_pixels.h"
#include "generation/pattern_search.h"
#include "generation_fixture.h"
#include "platform/cursor_keys.h"
#include "screens/create_screen.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr char escape = 27;
const std::string no_puzzle = padded("no puzzle found");
const std::string continue_question = "continue with the same grid?";
const std::string search_again_question = "search again with the same pattern?";

// The restart blanks rows 1 to 3 with a filled box, so each question stands
// alone on its row, with nothing left of the text it replaced.
bool asks(const std::pair<std::string, std::string>& screen, const std::string& question) {
    return screen.first == no_puzzle && screen.second == padded(question);
}

// A pattern of `count` cells taken row by row from the top, starting in row
// `first_row`: too crowded in a few rows to ever make a puzzle.
Grid rows_pattern(int first_row, int count) {
    Grid pattern{};
    for (int i = 0; i < count; ++i) pattern[i % 9][first_row + i / 9] = 1;
    return pattern;
}

// Digits exactly where the pattern has cells, or fewer when some cell had
// no acceptable digit; never outside the pattern.
bool only_on_pattern(const Grid& puzzle, const Grid& pattern) {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (pattern[x][y] == 0 && puzzle[x][y] != 0) return false;
    return true;
}

bool fills_pattern(const Grid& puzzle, const Grid& pattern) {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if ((pattern[x][y] != 0) != (puzzle[x][y] != 0)) return false;
    return true;
}

// What a search of the pattern ended with, called as the menu calls it on a
// fresh workbench with the seed of the menu's tests: each time it is stuck
// the next answers are taken as the menu takes them ("y" goes on, "n" then
// "y" starts again, "n" twice gives up).
struct SearchRun {
    int clue_count = 0;
    bool found = false;
    Grid puzzle{};
    std::optional<ChangedCell> last_change;
};

SearchRun search_pattern(const Grid& pattern, unsigned seed, const std::string& answers, Int contradiction = 0) {
    Lab lab(seed);
    lab.bench.engine.contradiction = contradiction;
    GenerationState& state = lab.bench.generation;
    PatternSearch search(lab.bench.engine, state.random, state.memory.trial_base, pattern);
    SearchRun run;
    run.clue_count = search.clue_count();
    const auto swept = [&run](std::optional<ChangedCell> change) { run.last_change = change; };
    std::size_t next = 0;
    while (!(run.found = search.run(swept))) {
        if (next < answers.size() && answers[next] == 'y') {
            ++next;
            search.go_on();
            continue;
        }
        ++next;
        if (next >= answers.size() || answers[next++] == 'n') break;
        search.start_again();
    }
    run.puzzle = lab.bench.engine.puzzle;
    return run;
}

// The pattern drawn is the puzzle at the editor's last key wait; leaving
// gives back the puzzle from before.
TEST(PatternEditor, FillsAndClearsWholeOrbits) {
    const Grid before = grid_from_text(read_puzzles("sudoku_exchange_easy.txt", 1).front());
    Lab lab;
    lab.bench.engine.puzzle = before;
    lab.keys(std::string("1k1") + escape);
    create_from_pattern(lab.bench.console, lab.bench.engine, lab.bench.generation);
    EXPECT_EQ(lab.bench.engine.key, std::string(1, escape));
    Grid expected{};
    for (auto [x, y] : orbit_of(1, 1, 0)) expected[x][y] = 1;
    ASSERT_FALSE(lab.platform.puzzles.empty());
    EXPECT_EQ(lab.platform.puzzles.back(), expected);
    EXPECT_EQ(clues_of(expected), 8);
    EXPECT_EQ(lab.bench.engine.puzzle, before);
    ASSERT_GE(lab.platform.screens.size(), 2u);
    EXPECT_EQ(lab.platform.screens[1].second, padded("press '1' to fill cell, '0' to clear it"));
    EXPECT_EQ(lab.row(3), padded("i=up m=down j=left k=right s=start"));

    Lab clearing;
    clearing.keys("1k1jm0e");
    create_from_pattern(clearing.bench.console, clearing.bench.engine, clearing.bench.generation);
    EXPECT_EQ(clearing.bench.engine.key, "e");
    EXPECT_EQ(clues_of(clearing.platform.puzzles.back()), 0);
    EXPECT_EQ(test::highlighted_cell(clearing.platform.screen()), std::pair(0, 1));
}

// The arrow keys move the pattern editor's cursor as the letters do.
TEST(PatternEditor, ArrowKeysMoveTheCursor) {
    Lab lab;
    lab.keys("0");
    for (std::string_view arrow : {arrow_left_key, arrow_down_key, arrow_down_key, arrow_up_key})
        lab.platform.push_key(std::string(arrow));
    lab.keys(std::string("1") + escape);
    create_from_pattern(lab.bench.console, lab.bench.engine, lab.bench.generation);
    Grid expected{};
    expected[8][1] = 1;
    ASSERT_FALSE(lab.platform.puzzles.empty());
    EXPECT_EQ(lab.platform.puzzles.back(), expected);
    EXPECT_EQ(test::highlighted_cell(lab.platform.screen()), std::pair(8, 1));
}

TEST(PatternSearch, SixteenCellsAreRefused) {
    Lab lab;
    lab.bench.engine.puzzle = rows_pattern(0, 16);
    lab.keys(std::string("sy") + escape);
    create_from_pattern(lab.bench.console, lab.bench.engine, lab.bench.generation);
    EXPECT_FALSE(lab.platform.keys_left());
    EXPECT_EQ(lab.platform.screens.back(),
              std::make_pair(padded("no puzzle found."), padded("press escape to return to the menu")));
    EXPECT_EQ(clues_of(lab.bench.engine.puzzle), 0);
    EXPECT_EQ(lab.platform.solves, 0);
}

// A 17-clue pattern is searched in full: here every sweep fills all its
// cells without making the puzzle unique, so after "n" twice no puzzle is
// found and the grid left holds a digit on each pattern cell and on no
// other, with more than one solution.
TEST(PatternSearch, SeventeenCellsAreSearched) {
    const Grid puzzle = grid_from_text(read_puzzles("17_clue.txt", 1).front());
    Lab lab;
    lab.bench.engine.puzzle = puzzle;
    lab.keys(std::string("snn") + escape);
    lab.bench.generation.symmetry = 4;
    create_from_pattern(lab.bench.console, lab.bench.engine, lab.bench.generation);
    EXPECT_GT(lab.platform.solves, 17);
    EXPECT_EQ(lab.platform.screens.back(),
              std::make_pair(padded("no puzzle found"), padded("search again with the same pattern?")));
    EXPECT_TRUE(fills_pattern(lab.bench.engine.puzzle, puzzle));
    EXPECT_EQ(count_solutions(lab.bench.engine.puzzle, 2), 2);
    EXPECT_EQ(lab.bench.generation.symmetry, 4) << "the pattern choice keeps the symmetry";

    const SearchRun run = search_pattern(puzzle, 1, "nn");
    EXPECT_EQ(run.clue_count, 17);
    EXPECT_FALSE(run.found);
    EXPECT_EQ(run.puzzle, lab.bench.engine.puzzle);
}

TEST(PatternSearch, FindsAPuzzleForAnAmplePattern) {
    const Grid pattern = grid_from_text(read_puzzles("sudoku_exchange_easy.txt", 1).front());
    for (unsigned seed = 1; seed <= 3; ++seed) {
        Lab lab(seed);
        lab.bench.engine.puzzle = pattern;
        lab.keys(std::string("s") + escape);
        create_from_pattern(lab.bench.console, lab.bench.engine, lab.bench.generation);
        EXPECT_FALSE(lab.platform.keys_left());
        EXPECT_EQ(lab.row(15).substr(20, 7), "rating:") << "the rating screen of the puzzle found";

        const SearchRun run = search_pattern(pattern, seed, "");
        ASSERT_TRUE(run.found);
        EXPECT_EQ(run.puzzle, lab.bench.engine.puzzle);
        EXPECT_TRUE(fills_pattern(run.puzzle, pattern));
        EXPECT_TRUE(completed_at(run.puzzle, 2));
        EXPECT_EQ(count_solutions(run.puzzle, 2), 1);
    }
}

// On a large pattern the solver completes the grid before the sweep has
// reached the last pattern cells; the puzzle found still has exactly the
// pattern drawn, and stays unique.
TEST(PatternSearch, PuzzleFoundHasExactlyThePattern) {
    Grid every_cell{};
    Grid chequer{};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            every_cell[x][y] = 1;
            chequer[x][y] = (x + y) % 2 == 0 ? 1 : 0;
        }
    }
    ASSERT_TRUE(symmetric_under(chequer, 6));
    for (const Grid& pattern : {every_cell, chequer}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << clues_of(pattern) << " cells, seed " << seed);
            const SearchRun run = search_pattern(pattern, seed, "");
            ASSERT_TRUE(run.found);
            EXPECT_TRUE(fills_pattern(run.puzzle, pattern));
            EXPECT_EQ(count_solutions(run.puzzle, 2), 1);
            EXPECT_TRUE(completed_at(run.puzzle, 2));
        }
    }
}

// "y" keeps the grid, "n" then "y" starts again, "n" twice gives up; the
// last counted change stays green on both small boards.
TEST(PatternSearch, StuckSearchAsksItsTwoQuestions) {
    const Grid pattern = rows_pattern(0, 17);
    Lab lab;
    lab.bench.engine.puzzle = pattern;
    lab.keys("synynn");
    create_from_pattern(lab.bench.console, lab.bench.engine, lab.bench.generation);
    EXPECT_FALSE(lab.platform.keys_left());
    const auto& screens = lab.platform.screens;
    // The symmetry menu, then: continue "y", continue "n", search again
    // "y", continue "n", search again "n".
    ASSERT_EQ(screens.size(), 6u);
    EXPECT_TRUE(asks(screens[1], continue_question));
    EXPECT_TRUE(asks(screens[2], continue_question));
    EXPECT_TRUE(asks(screens[3], search_again_question));
    EXPECT_TRUE(asks(screens[4], continue_question));
    EXPECT_TRUE(asks(screens[5], search_again_question));
    // The first sweep gives every pattern cell a digit.
    EXPECT_TRUE(fills_pattern(lab.platform.puzzles[1], pattern));
    EXPECT_TRUE(only_on_pattern(lab.bench.engine.puzzle, pattern));
    EXPECT_GE(count_solutions(lab.bench.engine.puzzle, 1), 1) << "the digits keep the grid possible";

    const SearchRun run = search_pattern(pattern, 1, "ynynn");
    EXPECT_FALSE(run.found);
    EXPECT_EQ(run.puzzle, lab.bench.engine.puzzle);
    ASSERT_TRUE(run.last_change.has_value());
    const int x = run.last_change->x;
    const int y = run.last_change->y;
    const char shown = static_cast<char>('0' + lab.bench.engine.puzzle[x][y]);
    for (int row : {5 + y, 15 + y}) {
        EXPECT_EQ(lab.platform.screen().text_at(row, 23 + x), shown);
        EXPECT_EQ(lab.platform.screen().text_colour_at(row, 23 + x), 2);
    }
}

// A contradiction left by an earlier feature must not end the first sweep
// at a first cell outside the pattern.
TEST(PatternSearch, LeftOverContradictionDoesNotEndTheSweeps) {
    const Grid pattern = rows_pattern(1, 17);
    ASSERT_EQ(pattern[0][0], 0);
    Lab lab;
    lab.bench.engine.puzzle = pattern;
    lab.bench.engine.contradiction = 1;
    lab.keys("snn");
    create_from_pattern(lab.bench.console, lab.bench.engine, lab.bench.generation);
    ASSERT_EQ(lab.platform.puzzles.size(), 3u);
    EXPECT_TRUE(fills_pattern(lab.platform.puzzles[1], pattern));
    const SearchRun run = search_pattern(pattern, 1, "nn", 1);
    EXPECT_TRUE(run.last_change.has_value());
    EXPECT_EQ(run.puzzle, lab.bench.engine.puzzle);
}

}  // namespace
}  // namespace kelno::test
