/*
 * Pins down a screen of 320 by 200 pixels that also holds 25 rows of 40 text cells, and the font
 * drawn on it. The framebuffer tests write or draw on a new screen and read the result back as
 * pixels, as the text shadow with its colours, or as the cursor position. Pixels and shadow have
 * to agree after scrolling, painting over and clearing. Text positions count from 1 and pixels
 * from 0, so row 3, column 5 starts at pixel (32, 16).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "platform/font.h"
#include "platform/framebuffer.h"
#include "platform/platform_error.h"

namespace kelno {
namespace {

// Differs from 0 and from the text colour used with it, so a pixel that text has touched can be
// told from one left alone.
constexpr int background = 9;

// Looks at the whole screen, so comparing its result with an exact number also shows that nothing
// was drawn elsewhere.
int count_colour(const Framebuffer& screen, int colour) {
    return static_cast<int>(std::count(screen.pixels().begin(), screen.pixels().end(), colour));
}

// Every pixel of the 8x8 cell of text position (row, column) is glyph colour
// or 0, with at least one in the glyph colour.
void expect_cell_written(const Framebuffer& screen, int row, int column, int colour) {
    // Counts glyph pixels, because a cell of zeros alone would pass the check inside the loop.
    int lit = 0;
    for (int y = 8 * (row - 1); y < 8 * row; ++y)
        for (int x = 8 * (column - 1); x < 8 * column; ++x) {
            const int pixel = screen.pixel(x, y);
            ASSERT_TRUE(pixel == 0 || pixel == colour) << "pixel " << x << "," << y << " is " << pixel;
            lit += pixel == colour;
        }
    EXPECT_GT(lit, 0);
}

TEST(FramebufferText, CharactersFillWholeCellsOnColourZero) {
    Framebuffer screen;
    // A new screen is all 0, which would hide whether a character paints the blank part of its
    // cell.
    screen.filled_box(0, 0, 319, 199, background);
    screen.set_text_colour(2);
    screen.locate(3, 5);
    screen.write_text("AB");
    expect_cell_written(screen, 3, 5, 2);
    expect_cell_written(screen, 3, 6, 2);
    // The neighbours of the two cells are untouched.
    EXPECT_EQ(screen.pixel(31, 20), background);
    EXPECT_EQ(screen.pixel(48, 20), background);
    EXPECT_EQ(screen.pixel(35, 15), background);
    EXPECT_EQ(screen.pixel(35, 24), background);
    // Two cells of 64 pixels each have lost the background, and no other pixel has.
    EXPECT_EQ(count_colour(screen, background), 320 * 200 - 2 * 64);
    EXPECT_EQ(screen.text_at(3, 5), 'A');
    EXPECT_EQ(screen.text_colour_at(3, 6), 2);
    EXPECT_EQ(screen.cursor_row(), 3);
    EXPECT_EQ(screen.cursor_column(), 7);
}

TEST(FramebufferText, BlankOverwritesAGlyphEntirely) {
    Framebuffer screen;
    screen.set_text_colour(15);
    screen.locate(1, 1);
    screen.write_text("W");
    screen.locate(1, 1);
    screen.write_text(" ");
    // No pixel of the "W" may remain, so a blank has to paint its cell and not just move the
    // cursor.
    EXPECT_EQ(count_colour(screen, 0), 320 * 200);
    EXPECT_EQ(screen.text_at(1, 1), ' ');
}

TEST(FramebufferText, LineEndGoesToColumnOneOfTheNextRow) {
    Framebuffer screen;
    screen.locate(4, 10);
    screen.write_text("ab");
    screen.new_line();
    EXPECT_EQ(screen.cursor_row(), 5);
    EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(FramebufferText, TextPastColumnFortyGoesOnInTheNextRow) {
    Framebuffer screen;
    screen.locate(2, 39);
    // "a" and "b" take columns 39 and 40, and "c" goes to column 1 of row 3.
    screen.write_text("abc");
    EXPECT_EQ(screen.text_at(2, 39), 'a');
    EXPECT_EQ(screen.text_at(2, 40), 'b');
    EXPECT_EQ(screen.text_at(3, 1), 'c');
}

TEST(FramebufferText, AFullRowThenALineEndMovesDownOneRowOnly) {
    Framebuffer screen;
    screen.locate(6, 1);
    // Filling column 40 must not use up a row by itself: the line end leads to row 7, not row 8.
    screen.write_text(std::string(40, 'x'));
    screen.new_line();
    EXPECT_EQ(screen.cursor_row(), 7);
    EXPECT_EQ(screen.cursor_column(), 1);
    EXPECT_EQ(screen.text_row(7), std::string(40, ' '));
}

TEST(FramebufferText, LineEndOnTheLastRowScrollsTextAndPixelsUp) {
    Framebuffer screen;
    screen.set_text_colour(4);
    screen.locate(1, 1);
    screen.write_text("top");
    screen.locate(25, 1);
    screen.write_text("bottom");
    // On the bottom pixel line and clear of the text, whose six cells end at x = 47. Scrolling one
    // text row moves it up 8 pixels, from 199 to 191.
    screen.set_pixel(100, 199, 6);
    screen.new_line();
    EXPECT_EQ(screen.cursor_row(), 25);
    EXPECT_EQ(screen.cursor_column(), 1);
    EXPECT_EQ(screen.text_row(24).substr(0, 6), "bottom");
    EXPECT_EQ(screen.text_colour_at(24, 1), 4);
    EXPECT_EQ(screen.text_row(25), std::string(40, ' '));
    // Row 1 scrolled off the top; the pixels moved with their text.
    EXPECT_EQ(screen.text_row(1), std::string(40, ' '));
    EXPECT_EQ(screen.pixel(100, 191), 6);
    EXPECT_EQ(screen.pixel(100, 199), 0);
    expect_cell_written(screen, 24, 1, 4);
    // The row that scrolling frees must be 0 across its full width, not a copy of the old one.
    for (int x = 0; x < 320; ++x)
        for (int y = 192; y < 200; ++y) ASSERT_EQ(screen.pixel(x, y), 0);
}

TEST(FramebufferText, WritingPastTheLastCellScrolls) {
    Framebuffer screen;
    screen.locate(25, 40);
    // "y" fills the last cell. "z" has no row left, so everything moves up and "y" is then found
    // in row 24.
    screen.write_text("yz");
    EXPECT_EQ(screen.text_at(24, 40), 'y');
    EXPECT_EQ(screen.text_at(25, 1), 'z');
}

TEST(FramebufferText, PositionsOffTheGridAreRunTimeErrors) {
    Framebuffer screen;
    // Each pair is one step beyond a limit: rows run from 1 to 25 and columns from 1 to 40.
    for (auto [row, column] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 41}})
        EXPECT_THROW(screen.locate(row, column), PlatformError) << row << "," << column;
}

TEST(FramebufferNumbers, BlankOrMinusThenDigitsThenOneBlank) {
    const std::pair<int, std::string> cases[] = {
        {12, " 12 "}, {-3, "-3 "}, {0, " 0 "}, {30000, " 30000 "}, {-32768, "-32768 "}};
    // The blank in front stands where a minus would. For 12 the text is " 12 ", four characters,
    // so the cursor ends in column 5.
    for (const auto& [value, text] : cases) {
        Framebuffer screen;
        screen.locate(1, 1);
        screen.write_number(value);
        EXPECT_EQ(screen.text_row(1).substr(0, text.size() + 1), text + " ") << value;
        EXPECT_EQ(screen.cursor_column(), static_cast<int>(text.size()) + 1) << value;
    }
}

// End points in pixels. They have to lie on the screen, because clipping would lower the pixel
// count the test expects.
struct LineCase {
    int x1, y1, x2, y2;
};

class FramebufferLine : public testing::TestWithParam<LineCase> {};

// A line lights max(|dx|, |dy|) + 1 pixels, one per step along its longer
// axis, both end points among them, all within its bounding box.
TEST_P(FramebufferLine, DrawsBothEndPointsAndOnePixelPerStep) {
    const LineCase c = GetParam();
    Framebuffer screen;
    screen.line(c.x1, c.y1, c.x2, c.y2, 5);
    EXPECT_EQ(screen.pixel(c.x1, c.y1), 5);
    EXPECT_EQ(screen.pixel(c.x2, c.y2), 5);
    // From (5, 5) to (25, 12) the distances are 20 and 7, so 21 pixels are lit.
    EXPECT_EQ(count_colour(screen, 5), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1);
    std::set<int> steps;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            if (screen.pixel(x, y) != 5) continue;
            EXPECT_GE(x, std::min(c.x1, c.x2));
            EXPECT_LE(x, std::max(c.x1, c.x2));
            EXPECT_GE(y, std::min(c.y1, c.y2));
            EXPECT_LE(y, std::max(c.y1, c.y2));
            // Keeps the coordinate along the longer axis. Two pixels at the same step would be one
            // entry in the set, and the sizes below would differ.
            steps.insert(std::abs(c.x2 - c.x1) >= std::abs(c.y2 - c.y1) ? x : y);
        }
    EXPECT_EQ(static_cast<int>(steps.size()), count_colour(screen, 5));
}

// A single point, a level line, an upright one drawn upwards, a flat and a steep slant, and a line
// between opposite corners of the screen.
INSTANTIATE_TEST_SUITE_P(Lines, FramebufferLine,
                         testing::Values(LineCase{10, 10, 10, 10}, LineCase{0, 25, 162, 25},
                                         LineCase{162, 187, 162, 25}, LineCase{5, 5, 25, 12},
                                         LineCase{40, 30, 20, 90}, LineCase{319, 0, 0, 199}));

TEST(FramebufferGraphics, DrawingOffTheScreenIsClipped) {
    Framebuffer screen;
    screen.line(-50, 100, 400, 100, 3);
    screen.filled_box(-10, -10, 2, 2, 3);
    EXPECT_EQ(screen.pixel(0, 100), 3);
    EXPECT_EQ(screen.pixel(319, 100), 3);
    // The line keeps x from 0 to 319, and the box keeps 3 by 3 pixels at the corner, which the
    // line does not cross.
    EXPECT_EQ(count_colour(screen, 3), 320 + 9);
}

TEST(FramebufferGraphics, BoxIsTheOutlineThroughBothCorners) {
    Framebuffer screen;
    screen.box(30, 40, 20, 50, 6);
    // Each side has 11 pixels and shares its corners with its neighbours: 4 * 11 - 4 = 40. The
    // inside stays empty.
    EXPECT_EQ(count_colour(screen, 6), 4 * 10);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(screen.pixel(20 + i, 40), 6);
        EXPECT_EQ(screen.pixel(20 + i, 50), 6);
        EXPECT_EQ(screen.pixel(20, 40 + i), 6);
        EXPECT_EQ(screen.pixel(30, 40 + i), 6);
    }
}

TEST(FramebufferGraphics, FilledBoxCoversItsEdgesInEitherCornerOrder) {
    Framebuffer screen;
    screen.filled_box(12, 9, 3, 4, 14);
    // Both edges count: x from 3 to 12 is 10 pixels and y from 4 to 9 is 6.
    EXPECT_EQ(count_colour(screen, 14), 10 * 6);
    EXPECT_EQ(screen.pixel(3, 4), 14);
    EXPECT_EQ(screen.pixel(12, 9), 14);
    EXPECT_EQ(screen.pixel(13, 9), 0);
}

// The text shadow shows what the picture shows: a character painted over
// entirely by a filled box is gone from it, one still partly visible stays.
// Row 1 holds "0bcdefgh" (the "0" has pixels in its leftmost column), row 2
// a "b" in column 1 and a "z" in column 39.
TEST(FramebufferGraphics, FilledBoxBlanksTheTextItCovers) {
    const std::string b_and_z = "b" + std::string(37, ' ') + "z";
    // The colour is that of the box, and the two rows are the text expected afterwards, without
    // the blanks at their ends.
    const struct {
        const char* name;
        int x1, y1, x2, y2, colour;
        std::string row_1, row_2;
    } cases[] = {
        // The create search's restart stops at pixel 310, short of the free
        // last pixel column of column 39.
        {"rows 1 to 3 up to pixel 310", 0, 0, 310, 23, 0, "", ""},
        {"the box leaves the leftmost pixel column", 1, 0, 319, 15, 0, "0", "b"},
        {"corners in reverse order", 319, 15, 16, 8, 0, "0bcdefgh", "b"},
        {"a block of colour hides the character too", 8, 0, 15, 15, 4, "0 cdefgh", b_and_z},
        {"the upper half of each character stays visible", 0, 0, 319, 3, 0, "0bcdefgh", b_and_z},
    };
    auto padded = [](std::string text) {
        text.resize(Framebuffer::columns, ' ');
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Framebuffer screen;
        screen.set_text_colour(7);
        // Needs no locate, as a new screen starts in row 1, column 1.
        screen.write_text("0bcdefgh");
        screen.locate(2, 1);
        screen.write_text("b");
        screen.locate(2, 39);
        screen.write_text("z");
        screen.filled_box(c.x1, c.y1, c.x2, c.y2, c.colour);
        EXPECT_EQ(screen.text_row(1), padded(c.row_1));
        EXPECT_EQ(screen.text_row(2), padded(c.row_2));
        // A character that is gone also loses its colour, which goes back to 0; one that stays
        // keeps 7.
        for (int column = 1; column <= 8; ++column)
            EXPECT_EQ(screen.text_colour_at(1, column), screen.text_at(1, column) == ' ' ? 0 : 7);
    }
}

TEST(FramebufferGraphics, ClearBlanksPixelsTextAndHomesTheCursor) {
    Framebuffer screen;
    // Painted first so that the count of 0 shows clear resetting pixels where no text was.
    screen.filled_box(0, 0, 319, 199, 7);
    screen.locate(9, 9);
    screen.write_text("q");
    screen.clear();
    EXPECT_EQ(count_colour(screen, 0), 320 * 200);
    EXPECT_EQ(screen.text_at(9, 9), ' ');
    EXPECT_EQ(screen.cursor_row(), 1);
    EXPECT_EQ(screen.cursor_column(), 1);
}

TEST(Font, EveryPrintableCharacterHasItsOwnVisibleGlyph) {
    // Glyphs already met, as eight rows of bits. insert reports false for a repeat, which would
    // make two characters look alike.
    std::set<std::array<std::uint8_t, 8>> seen;
    for (char c = '!'; c <= '~'; ++c) {
        const auto& glyph = font_glyph(c);
        EXPECT_TRUE(std::any_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row != 0; })) << c;
        EXPECT_TRUE(seen.insert(glyph).second) << "glyph of '" << c << "' repeats another";
    }
    const auto& blank = font_glyph(' ');
    EXPECT_TRUE(std::all_of(blank.begin(), blank.end(), [](std::uint8_t row) { return row == 0; }));
}

// Characters must not touch their right-hand neighbour, or words run together.
TEST(Font, LettersAndDigitsLeaveTheLastColumnFree) {
    for (char c = '0'; c <= 'z'; ++c) {
        // The range from '0' to 'z' also holds punctuation, which may fill its cell. The cast is
        // there because isalnum does not accept negative values.
        if (!std::isalnum(static_cast<unsigned char>(c))) continue;
        // The lowest bit of each row is the rightmost pixel of the cell.
        for (std::uint8_t row : font_glyph(c)) EXPECT_EQ(row & 1, 0) << c;
    }
}

}  // namespace
}  // namespace kelno
