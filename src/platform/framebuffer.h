// The 320x200 screen in the 16 EGA colours, with its 40x25 text grid of 8x8
// cells, lines, boxes and the turtle-macro pen. Every platform draws here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelno {

class Framebuffer {
public:
    static constexpr int width = 320;
    static constexpr int height = 200;
    static constexpr int rows = 25;
    static constexpr int columns = 40;

    Framebuffer() { clear(); }

    // Colour 0 everywhere, blank text, cursor at (1, 1).
    void clear();
    std::uint8_t pixel(int x, int y) const;
    void set_pixel(int x, int y, int colour);
    using Pixels = std::array<std::uint8_t, width * height>;
    const Pixels& pixels() const { return pixels_; }

    // Text: positions (row, column) counted from 1.
    void set_text_colour(int colour);
    int text_colour() const { return text_colour_; }
    void locate(int row, int column);
    int cursor_row() const { return row_; }
    int cursor_column() const { return column_; }
    // Each character fills its 8x8 cell, glyph in the text colour on colour 0;
    // past column 40 the text goes on at column 1 of the next row.
    void write_text(std::string_view text);
    // Column 1 of the next row; past row 25 the text scrolls up one row.
    void new_line();
    // A blank (or "-"), the digits, one trailing blank.
    void write_number(int value);
    // The shadow of the text grid: ' ' where nothing was written.
    char text_at(int row, int column) const;
    int text_colour_at(int row, int column) const;
    std::string text_row(int row) const;

    // Graphics: both end points are drawn. A filled box also blanks in the
    // text shadow every character it paints over entirely.
    void line(int x1, int y1, int x2, int y2, int colour);
    void box(int x1, int y1, int x2, int y2, int colour);
    void filled_box(int x1, int y1, int x2, int y2, int colour);
    void place_pen(int x, int y);
    // u, d, l, r with a pixel count (1 when none) draw from the pen; b before a
    // move makes that one move without drawing; c with a number sets the
    // colour of the moves that follow. An unknown command is a run-time error.
    void draw_macro(std::string_view macro);
    int pen_x() const { return pen_x_; }
    int pen_y() const { return pen_y_; }

private:
    struct Area {
        int left, top, right, bottom;
    };

    void put_char(char c);
    void forget_covered_text(const Area& area);
    bool glyph_covered(int row, int column, const Area& area) const;
    void scroll_text();
    void move_pen(int dx, int dy, bool drawing);

    Pixels pixels_{};
    std::array<char, rows * columns> text_{};
    std::array<std::uint8_t, rows * columns> text_colours_{};
    int text_colour_ = 7;
    int row_ = 1;
    int column_ = 1;
    int pen_x_ = 0;
    int pen_y_ = 0;
    int pen_colour_ = 15;
};

}  // namespace kelno
