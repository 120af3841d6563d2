#include <gtest/gtest.h>

#include "generation_fixture.h"
#include "test_data.h"

namespace kelno::test {
namespace {

// The window closed in the middle of a search: the program ends as on "e",
// and "recovery.txt" holds the puzzle as it was before the feature began,
// never a half-tried grid.
TEST(InterruptedSearch, RecoveryHoldsThePuzzleFromBeforeTheFeature) {
    std::string pattern_keys = "c0";
    for (int i = 0; i < 9; ++i) pattern_keys += "1m";
    pattern_keys += "k";
    for (int i = 0; i < 8; ++i) pattern_keys += "1m";
    pattern_keys += "s";
    const struct {
        const char* name;
        std::string keys;
    } features[] = {
        {"generate", "g3"},
        {"create from the current pattern", "cs"},
        {"create from a drawn pattern", pattern_keys},
        {"variants", "v"},
        {"redundant clues", "x1"},
    };
    const std::string line = read_puzzles("sudoku_exchange_medium.txt", 1).front();
    std::string expected = line;
    for (char& c : expected) c = c == '.' ? '0' : c;
    for (const auto& feature : features) {
        for (long end_after : {1L, 20L}) {
            SCOPED_TRACE(testing::Message() << feature.name << " ended at solve " << end_after);
            Lab lab;
            lab.bench.engine.puzzle = grid_from_text(line);
            lab.keys(feature.keys);
            lab.platform.solves = 0;
            lab.platform.end_after = end_after;
            lab.bench.run();
            ASSERT_EQ(lab.platform.solves, end_after) << "the search was still running";
            EXPECT_EQ(lab.scene.read_file("recovery.txt"), expected + "\r\n");
        }
    }
}

std::string recovery_line(const Grid& puzzle) { return grid_to_text(puzzle) + "\r\n"; }

// Wherever the window closes inside create from a pattern, before a puzzle
// is found, "recovery.txt" holds the puzzle from before the feature: not the
// pattern being drawn, not the empty grid of the refusal, not the digits of a
// search. Two crowded columns never make a puzzle, so every search here gets
// stuck.
TEST(InterruptedSearch, CreateFromAPatternKeepsThePuzzleFromBefore) {
    const Grid medium = grid_from_text(read_puzzles("sudoku_exchange_medium.txt", 1).front());
    // Columns 0 and 1 of one valid grid: 17 clues, the current puzzle's
    // pattern for "s".
    const Grid crowded = grid_from_text(
        "14......."
        "25......."
        "36......."
        "47......."
        "58......."
        "69......."
        "71......."
        "82......."
        "9........");
    Grid sixteen = crowded;
    sixteen[0][8] = 0;
    std::string drawn = "c0";
    for (int i = 0; i < 9; ++i) drawn += "1m";
    drawn += "k";
    for (int i = 0; i < 8; ++i) drawn += "1m";
    drawn += "s";
    constexpr long at_a_key = -1;
    const struct {
        const char* name;
        Grid before;
        std::string keys;
        long solves_after_last_key;
    } cases[] = {
        {"symmetry menu", medium, "c", at_a_key},
        {"pattern editor", medium, "c01k1", at_a_key},
        {"refusal screen", medium, "c01s", at_a_key},
        {"stuck question", medium, drawn, at_a_key},
        {"search after continuing with the same grid", medium, drawn + "y", 3},
        {"search again with the same pattern", medium, drawn + "ny", 3},
        {"current puzzle refused", sixteen, "cs", at_a_key},
        {"current puzzle, stuck question", crowded, "cs", at_a_key},
        {"current puzzle, search after continuing", crowded, "csy", 3},
        {"current puzzle, search again", crowded, "csny", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lab lab;
        lab.bench.engine.puzzle = c.before;
        lab.keys(c.keys);
        lab.platform.solves_after_last_key = c.solves_after_last_key;
        lab.bench.run();
        if (c.solves_after_last_key != at_a_key) {
            EXPECT_EQ(lab.platform.solves, lab.platform.end_after) << "the search was not running";
        }
        EXPECT_EQ(lab.scene.read_file("recovery.txt"), recovery_line(c.before));
    }
}

// The pattern being drawn is not a puzzle of the user's: Escape or "e" in
// the pattern editor gives back the puzzle from before the feature, so the
// menu shows it again and an end there writes it, whichever way the run ends.
TEST(InterruptedSearch, LeavingThePatternEditorGivesThePuzzleBack) {
    const Grid before = grid_from_text(read_puzzles("sudoku_exchange_medium.txt", 1).front());
    const struct {
        const char* name;
        std::string keys;
    } cases[] = {
        {"Escape, then the input ends at the menu", "c01k1\x1b"},
        {"Escape, then \"e\" at the menu", "c01k1\x1b" "e"},
        {"\"e\" in the pattern editor", "c01k1e"},
        {"symmetry 1, Escape before any cell", "c1\x1b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lab lab;
        lab.bench.engine.puzzle = before;
        lab.keys(c.keys);
        lab.bench.run();
        EXPECT_EQ(lab.scene.read_file("recovery.txt"), recovery_line(before));
        EXPECT_EQ(lab.bench.engine.puzzle, before);
    }
}

}  // namespace
}  // namespace kelno::test
