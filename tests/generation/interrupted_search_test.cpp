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
            lab.bench.puzzle = grid_from_text(line);
            lab.keys(feature.keys);
            lab.platform.solves = 0;
            lab.platform.end_after = end_after;
            lab.bench.run();
            ASSERT_EQ(lab.platform.solves, end_after) << "the search was still running";
            EXPECT_EQ(lab.scene.read_file("recovery.txt"), expected + "\r\n");
        }
    }
}

}  // namespace
}  // namespace kelno::test
