#include <gtest/gtest.h>

#include <string>

#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno {
namespace {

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
    const std::string bad[] = {good.substr(1), good + "1", good.substr(1) + "x", good.substr(1) + " ",
                               good.substr(1) + "-", std::string(80, '1') + "\r", ""};
    for (const std::string& text : bad) EXPECT_FALSE(is_grid_text(text)) << '"' << text << '"';
}

}  // namespace
}  // namespace kelno
