#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "scenario.h"
#include "screens/board.h"
#include "screens/board_geometry.h"

namespace kelno {
namespace {

// Each digit as it must appear around the pen, 5x5 pixels, top row first,
// worked out by hand from the moves of its macro.
const std::array<std::array<const char*, 5>, 10> digit_art{{
    {},
    {"...#.", "...#.", "...#.", "...#.", "...#."},
    {"#####", "....#", "#####", "#....", "#####"},
    {"#####", "....#", "#####", "....#", "#####"},
    {"#...#", "#...#", "#####", "....#", "....#"},
    {"#####", "#....", "#####", "....#", "#####"},
    {"#####", "#....", "#####", "#...#", "#####"},
    {"#####", "....#", "....#", "....#", "....#"},
    {"#####", "#...#", "#####", "#...#", "#####"},
    {"#####", "#...#", "#####", "....#", "#####"},
}};

int lit_count(int digit) {
    int lit = 0;
    for (const char* row : digit_art[digit]) lit += static_cast<int>(std::count(row, row + 5, '#'));
    return lit;
}

class Board : public testing::Test {
protected:
    void SetUp() override { bench.start_up(); }

    void draw(int digit, int x, int y, const std::string& colour) {
        place_pen(scenario.platform, x, y);
        draw_glyph(scenario.platform, static_cast<Int>(digit), colour);
    }
    int pixel(int x, int y) const { return scenario.platform.screen().pixel(x, y); }
    int count(int colour) const {
        const auto& pixels = scenario.platform.screen().pixels();
        return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
    }

    test::Scenario scenario;
    Workbench& bench = scenario.bench;
};

TEST_F(Board, CandidatePlacesFollowTheCellGeometry) {
    EXPECT_EQ(board::candidate_x(0, 1), 3);
    EXPECT_EQ(board::candidate_y(0, 1), 28);
    EXPECT_EQ(board::candidate_x(8, 9), 159);
    EXPECT_EQ(board::candidate_y(8, 9), 184);
    EXPECT_EQ(board::candidate_x(4, 5), 18 * 4 + 9);
    EXPECT_EQ(board::candidate_y(4, 5), 25 + 18 * 4 + 9);
    EXPECT_EQ(board::candidate_x(2, 3), 18 * 2 + 15);
    EXPECT_EQ(board::candidate_y(6, 7), 25 + 18 * 6 + 15);
}

// Every digit of every cell, drawn where the solver screen draws it, is its
// exact shape, in its colour, inside its own cell and off the grid lines.
TEST_F(Board, EveryGlyphHasItsShapeAroundItsPlace) {
    for (int cell = 0; cell < 81; ++cell)
        for (int d = 1; d <= 9; ++d) {
            const int x = cell % 9;
            const int y = cell / 9;
            const int cx = board::candidate_x(x, d);
            const int cy = board::candidate_y(y, d);
            ASSERT_GT(cx - 2, 18 * x);
            ASSERT_LT(cx + 2, 18 * x + 18);
            ASSERT_GT(cy - 2, 25 + 18 * y);
            ASSERT_LT(cy + 2, 25 + 18 * y + 18);
            scenario.platform.clear_screen();
            draw(d, cx, cy, "c3");
            for (int row = 0; row < 5; ++row)
                for (int column = 0; column < 5; ++column)
                    ASSERT_EQ(pixel(cx - 2 + column, cy - 2 + row), digit_art[d][row][column] == '#' ? 3 : 0)
                        << "digit " << d << " of cell " << x << "," << y << " at " << column << "," << row;
            ASSERT_EQ(count(3), lit_count(d)) << "digit " << d << " drew outside its 5x5 place";
        }
}

// The prefixes of 1, 5, 6 and 7 draw before the colour command, in the colour
// the previous macro left; the body must cover that stroke again.
TEST_F(Board, GlyphsAreEntirelyInTheirOwnColour) {
    for (int d = 1; d <= 9; ++d)
        for (const char* colour : {"c1", "c3", "c4"}) {
            scenario.platform.clear_screen();
            scenario.platform.place_pen(300, 190);
            scenario.platform.draw_macro("c14");
            draw(d, 100, 100, colour);
            EXPECT_EQ(count(14), 0) << "digit " << d << " in " << colour;
            EXPECT_EQ(count(colour[1] - '0'), lit_count(d)) << "digit " << d << " in " << colour;
        }
}

TEST_F(Board, DigitsOutsideOneToNineDrawNothing) {
    for (int d : {0, 10, -1}) {
        scenario.platform.screen().filled_box(0, 0, 319, 199, 5);
        draw(d, 50, 60, "c4");
        EXPECT_EQ(count(5), 320 * 200 - 1) << d;
        EXPECT_EQ(pixel(50, 60), 0) << d;
    }
}

TEST_F(Board, PlacingThePenBlackensOnlyThePixelUnderIt) {
    scenario.platform.screen().filled_box(0, 0, 319, 199, 12);
    place_pen(scenario.platform, 81, 97);
    EXPECT_EQ(pixel(81, 97), 0);
    EXPECT_EQ(count(12), 320 * 200 - 1);
    EXPECT_EQ(scenario.platform.screen().pen_x(), 81);
    EXPECT_EQ(scenario.platform.screen().pen_y(), 97);
}

TEST_F(Board, ClearPuzzleEmptiesEveryCell) {
    scenario.set_puzzle("123456789456789123789123456234567891567891234891234567345678912678912345912345678");
    clear_puzzle(bench.engine.puzzle);
    EXPECT_EQ(scenario.puzzle_text(), std::string(81, '0'));
}

// Midpoints of the four sides of a cell's outline, for checking colours
// without caring which line drew a shared corner.
struct Sides {
    int left, right, top, bottom;
};

class Highlight : public Board {
protected:
    Sides main_sides(int x, int y) const {
        const int l = 18 * x, t = 25 + 18 * y;
        return {pixel(l, t + 9), pixel(l + 18, t + 9), pixel(l + 9, t), pixel(l + 9, t + 18)};
    }
    Sides mini_sides(int top, int x, int y) const {
        const int l = 175 + 8 * x, t = top + 8 * y;
        return {pixel(l, t + 4), pixel(l + 8, t + 4), pixel(l + 4, t), pixel(l + 4, t + 8)};
    }
    void move_to(int x, int y) {
        const CellCursor to{static_cast<Int>(x), static_cast<Int>(y)};
        move_highlight(scenario.platform, bench.console.style, highlighted, to);
        highlighted = to;
    }
    void start_at(int x, int y) {
        highlighted = {static_cast<Int>(x), static_cast<Int>(y)};
        move_to(x, y);
    }
    static void expect_sides(const Sides& got, const Sides& want, const std::string& where) {
        EXPECT_EQ(got.left, want.left) << where << " left";
        EXPECT_EQ(got.right, want.right) << where << " right";
        EXPECT_EQ(got.top, want.top) << where << " top";
        EXPECT_EQ(got.bottom, want.bottom) << where << " bottom";
    }

    CellCursor highlighted;
};

TEST_F(Highlight, FromTwoTwoToThreeTwo) {
    // Something inside the cells, which the highlight must not touch.
    scenario.platform.filled_box(37, 62, 53, 78, 13);
    scenario.platform.filled_box(192, 48, 198, 54, 13);
    start_at(2, 2);
    move_to(3, 2);
    expect_sides(main_sides(2, 2), {4, 2, 4, 7}, "old main");
    expect_sides(mini_sides(31, 2, 2), {1, 4, 1, 3}, "old upper");
    expect_sides(mini_sides(111, 2, 2), {1, 4, 1, 3}, "old lower");
    expect_sides(main_sides(3, 2), {2, 2, 2, 2}, "new main");
    expect_sides(mini_sides(31, 3, 2), {4, 4, 4, 4}, "new upper");
    expect_sides(mini_sides(111, 3, 2), {4, 4, 4, 4}, "new lower");
    // The old bottom is a box line, grey up to the corner the new outline takes.
    EXPECT_EQ(pixel(54, 79), 2);
    EXPECT_EQ(pixel(36, 79), 7);
    EXPECT_EQ(pixel(45, 70), 13);
    EXPECT_EQ(pixel(195, 51), 13);
    EXPECT_EQ(count(13), 17 * 17 + 7 * 7);
}

// Leaving any cell for one that shares no side with it gives the old cell the
// frame's colours: red and blue for thin lines, grey and cyan for box lines.
TEST_F(Highlight, LeavingAnyCellRestoresTheFrameColours) {
    for (int cell = 0; cell < 81; ++cell) {
        const int x = cell % 9;
        const int y = cell / 9;
        scenario.platform.clear_screen();
        start_at(x, y);
        move_to((x + 4) % 9, (y + 4) % 9);
        const std::string where = "cell " + std::to_string(x) + "," + std::to_string(y);
        auto side = [](bool box_line, int thin, int box) { return box_line ? box : thin; };
        expect_sides(main_sides(x, y),
                     {side(x % 3 == 0, 4, 7), side(x % 3 == 2, 4, 7), side(y % 3 == 0, 4, 7), side(y % 3 == 2, 4, 7)},
                     where + " main");
        for (int top : {31, 111})
            expect_sides(mini_sides(top, x, y),
                         {side(x % 3 == 0, 1, 3), side(x % 3 == 2, 1, 3), side(y % 3 == 0, 1, 3),
                          side(y % 3 == 2, 1, 3)},
                         where + " mini " + std::to_string(top));
    }
}

TEST_F(Highlight, MovingToTheSameCellKeepsTheHighlightThere) {
    start_at(4, 6);
    move_to(4, 6);
    expect_sides(main_sides(4, 6), {2, 2, 2, 2}, "main");
    expect_sides(mini_sides(31, 4, 6), {4, 4, 4, 4}, "upper");
    expect_sides(mini_sides(111, 4, 6), {4, 4, 4, 4}, "lower");
}

}  // namespace
}  // namespace kelno
