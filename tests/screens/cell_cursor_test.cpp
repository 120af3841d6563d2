/*
 * Checks the cursor rules on a 9 by 9 grid without a screen: a cell and a key go in, the new cell
 * comes out, and a table gives the expected result.
 */
#include <gtest/gtest.h>

#include "screens/cell_cursor.h"

namespace kelno {
namespace {

// Wrapping stays in its own axis: k at (8, 8) gives (0, 8) and does not move to another row.
TEST(CellCursor, MovesAndWrapsEachDirectionSeparately) {
    const struct {
        const char* key;
        Int x, y;          // before
        Int after_x, after_y;
    } cases[] = {
        {"i", 4, 4, 4, 3}, {"m", 4, 4, 4, 5}, {"j", 4, 4, 3, 4}, {"k", 4, 4, 5, 4},
        {"j", 0, 3, 8, 3}, {"k", 8, 3, 0, 3}, {"i", 2, 0, 2, 8}, {"m", 2, 8, 2, 0},
        {"i", 0, 0, 0, 8}, {"k", 8, 8, 0, 8},
        {"a", 4, 4, 4, 4}, {"I", 4, 4, 4, 4}, {"", 4, 4, 4, 4}, {"\x1b", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const CellCursor after = moved_cursor({c.x, c.y}, c.key);
        EXPECT_EQ(after.x, c.after_x) << c.key << " from " << c.x << "," << c.y;
        EXPECT_EQ(after.y, c.after_y) << c.key << " from " << c.x << "," << c.y;
    }
}

TEST(CellCursor, OnlyTheFourLettersAreCursorKeys) {
    for (const char* key : {"i", "m", "j", "k"}) EXPECT_TRUE(is_cursor_key(key)) << key;
    // The doubled ii must fail, so a match on the first letter alone is not enough.
    for (const char* key : {"", "I", "l", "ii", "a", "\x1b", "1"}) EXPECT_FALSE(is_cursor_key(key)) << key;
}

}  // namespace
}  // namespace kelno
