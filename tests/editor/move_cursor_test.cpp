/*
 * Calls move_cursor directly, with no editor loop, on a table of keys and start cells, and checks
 * both coordinates.
 */
#include <gtest/gtest.h>

#include "scenario.h"

namespace kelno {
namespace {

TEST(MoveCursor, MovesAndWrapsEachDirectionSeparately) {
    const struct {
        const char* key;
        Int x, y;          // before
        // Only the moved coordinate wraps: "k" at (8, 8) gives (0, 8), still in row 8.
        Int after_x, after_y;
    } cases[] = {
        {"i", 4, 4, 4, 3}, {"m", 4, 4, 4, 5}, {"j", 4, 4, 3, 4}, {"k", 4, 4, 5, 4},
        {"j", 0, 3, 8, 3}, {"k", 8, 3, 0, 3}, {"i", 2, 0, 2, 8}, {"m", 2, 8, 2, 0},
        {"i", 0, 0, 0, 8}, {"k", 8, 8, 0, 8},
        {"a", 4, 4, 4, 4}, {"I", 4, 4, 4, 4}, {"", 4, 4, 4, 4}, {"\x1b", 0, 0, 0, 0},
    };
    test::Scenario scenario;
    Workbench& bench = scenario.bench;
    for (const auto& c : cases) {
        // The cases share one bench, so key and position are set anew; otherwise a case would
        // start where the last ended.
        bench.engine.key = c.key;
        bench.cursor_x = c.x;
        bench.cursor_y = c.y;
        bench.move_cursor();
        EXPECT_EQ(bench.cursor_x, c.after_x) << c.key << " from " << c.x << "," << c.y;
        EXPECT_EQ(bench.cursor_y, c.after_y) << c.key << " from " << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace kelno
