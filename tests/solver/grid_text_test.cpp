/*
 * Checks the conversions between text and grid in two ways. Fixed texts pin the cell order, the
 * handling of short text and the strict check to values written by hand. Random texts and grids
 * then go through both the conversions and the two plain helpers, and the results must agree; the
 * seeds are fixed, so a failing n can be run again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string>

#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno {
namespace {

// Character i belongs to cell (i % 9, i / 9), so x runs fastest: the 4 at index 9 lands in (0, 1),
// and the 9 follows 10 + 70 characters at index 80, which is (8, 8).
TEST(GridText, ReadsColumnFirstAndWritesEmptyCellsAsZero) {
    const std::string line = "1.3" + std::string(6, '0') + "4" + std::string(70, '.') + "9";
    const Grid grid = grid_from_text(line);
    EXPECT_EQ(grid[0][0], 1);
    EXPECT_EQ(grid[1][0], 0);
    EXPECT_EQ(grid[2][0], 3);
    EXPECT_EQ(grid[0][1], 4);
    EXPECT_EQ(grid[8][8], 9);
    std::string written = line;
    for (char& c : written) c = c == '.' ? '0' : c;
    EXPECT_EQ(grid_to_text(grid), written);
}

TEST(GridText, EveryCollectionLineComesBackAsWritten) {
    for (const std::string& line : test::read_puzzles("sudoku_exchange_hard.txt")) {
        std::string written = line.substr(0, grid_text_length);
        for (char& c : written) c = c == '.' ? '0' : c;
        EXPECT_EQ(grid_to_text(grid_from_text(line)), written);
    }
}

TEST(GridText, ShortTextLeavesTheRestEmpty) {
    const Grid grid = grid_from_text("12");
    Grid expected{};
    expected[0][0] = 1;
    expected[1][0] = 2;
    EXPECT_EQ(grid, expected);
}

TEST(GridText, OnlyExactlyEightyOneCellCharactersAreStrict) {
    const std::string good = std::string(40, '.') + std::string(41, '5');
    EXPECT_TRUE(is_grid_text(good));
    EXPECT_TRUE(is_grid_text(std::string(81, '0')));
    // The wrong lengths are 80, 82 and 0; the other four texts have 81 characters and fail on the
    // last one alone.
    const std::string bad[] = {good.substr(1), good + "1", good.substr(1) + "x", good.substr(1) + " ",
                               good.substr(1) + "-", std::string(80, '1') + "\r", ""};
    for (const std::string& text : bad) EXPECT_FALSE(is_grid_text(text)) << '"' << text << '"';
}

// The conversions as their rules say, a cell at a time, against which the
// vectorised ones are compared.
Grid plain_from_text(const std::string& text) {
    Grid grid{};
    for (std::size_t i = 0; i < std::min(text.size(), grid_text_length); ++i)
        if (text[i] >= '1' && text[i] <= '9') grid[i % 9][i / 9] = static_cast<Int>(text[i] - '0');
    return grid;
}

std::string plain_to_text(const Grid& grid) {
    std::string text;
    // The sign is dropped before the remainder is taken, so -1 is written as 1, -10 as 0 and 255
    // as 5.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) text += static_cast<char>('0' + std::abs(grid[x][y]) % 10);
    return text;
}

// Texts of every length around 81 made of every byte value, most of them
// cells, so that both the digits and the other bytes land in every place.
TEST(GridText, ReadsAnyTextAsTheCellByCellRuleDoes) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> cell(0, 10);
    for (int n = 0; n < 4000; ++n) {
        std::string text(static_cast<std::size_t>(n % 90), '\0');
        for (char& c : text) {
            const int pick = cell(random);
            c = static_cast<char>(pick == 10 ? byte(random) : pick == 0 ? '.' : '0' + pick - 1);
        }
        // The first 256 texts put each byte value once among 80 valid cells, so a misread byte
        // shows by itself: n = 100 puts byte 100 at index 19.
        if (n < 256) text = std::string(81, '5').replace(static_cast<std::size_t>(n) % 81, 1, 1, static_cast<char>(n));
        EXPECT_EQ(grid_from_text(text), plain_from_text(text)) << n;
    }
}

// Grids of cells 0 to 9, and grids with one value out of that range in any
// place, which is written as the last digit of its decimal text.
TEST(GridText, WritesAnyGridAsTheCellByCellRuleDoes) {
    std::mt19937 random(29);
    std::uniform_int_distribution<int> cell(0, 9);
    std::uniform_int_distribution<int> any(std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    const Int edges[] = {10, -1, -10, 19, 255, 256, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()};
    for (int n = 0; n < 2000; ++n) {
        Grid grid;
        for (auto& column : grid)
            for (Int& c : column) c = static_cast<Int>(cell(random));
        if (n % 2 == 1) {
            const int at = n % 81;
            // Odd n below 200 cycle through the eight edge values, so n = 5 puts -10 in cell (5,
            // 0); later odd n draw from the whole range of Int.
            grid[at % 9][at / 9] = n < 200 ? edges[(n / 2) % std::size(edges)] : static_cast<Int>(any(random));
        }
        EXPECT_EQ(grid_to_text(grid), plain_to_text(grid)) << n;
        char written[grid_text_length];
        write_grid_text(grid, written);
        EXPECT_EQ(std::string(written, grid_text_length), plain_to_text(grid)) << n;
    }
}

}  // namespace
}  // namespace kelno
