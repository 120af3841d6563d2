#include "platform/framebuffer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/font.h"
#include "platform/platform_error.h"

namespace kelno {

namespace {

constexpr int cell_size = 8;

int text_index(int row, int column) { return (row - 1) * Framebuffer::columns + (column - 1); }

bool on_grid(int row, int column) {
    return row >= 1 && row <= Framebuffer::rows && column >= 1 && column <= Framebuffer::columns;
}

}  // namespace

void Framebuffer::clear() {
    pixels_.fill(0);
    text_.fill(' ');
    text_colours_.fill(0);
    row_ = 1;
    column_ = 1;
}

std::uint8_t Framebuffer::pixel(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) return 0;
    return pixels_[y * width + x];
}

// Drawing off the screen is clipped, as the graphics screen of a PC does.
void Framebuffer::set_pixel(int x, int y, int colour) {
    if (x < 0 || x >= width || y < 0 || y >= height) return;
    pixels_[y * width + x] = static_cast<std::uint8_t>(colour & 15);
}

void Framebuffer::set_text_colour(int colour) { text_colour_ = colour & 15; }

void Framebuffer::locate(int row, int column) {
    if (!on_grid(row, column))
        throw PlatformError(error_code::illegal_function_call,
                            "text position off the screen: " + std::to_string(row) + ", " + std::to_string(column));
    row_ = row;
    column_ = column;
}

void Framebuffer::write_text(std::string_view text) {
    for (char c : text) put_char(c);
}

// The wrap past column 40 waits for the next character, so a text that fills
// a row exactly and then ends its line moves down one row, not two.
void Framebuffer::put_char(char c) {
    if (column_ > columns) new_line();
    const auto& glyph = font_glyph(c);
    const int left = (column_ - 1) * cell_size;
    const int top = (row_ - 1) * cell_size;
    for (int r = 0; r < cell_size; ++r)
        for (int b = 0; b < cell_size; ++b)
            set_pixel(left + b, top + r, (glyph[r] >> (7 - b) & 1) ? text_colour_ : 0);
    text_[text_index(row_, column_)] = c;
    text_colours_[text_index(row_, column_)] = static_cast<std::uint8_t>(text_colour_);
    ++column_;
}

void Framebuffer::new_line() {
    column_ = 1;
    if (row_ < rows)
        ++row_;
    else
        scroll_text();
}

// The whole screen moves up one text row, pixels and text alike; the new
// bottom row is empty.
void Framebuffer::scroll_text() {
    std::copy(pixels_.begin() + width * cell_size, pixels_.end(), pixels_.begin());
    std::fill(pixels_.end() - width * cell_size, pixels_.end(), 0);
    std::copy(text_.begin() + columns, text_.end(), text_.begin());
    std::fill(text_.end() - columns, text_.end(), ' ');
    std::copy(text_colours_.begin() + columns, text_colours_.end(), text_colours_.begin());
    std::fill(text_colours_.end() - columns, text_colours_.end(), 0);
}

void Framebuffer::write_number(int value) {
    const long long magnitude = std::llabs(static_cast<long long>(value));
    write_text((value < 0 ? "-" : " ") + std::to_string(magnitude) + " ");
}

char Framebuffer::text_at(int row, int column) const {
    return on_grid(row, column) ? text_[text_index(row, column)] : ' ';
}

int Framebuffer::text_colour_at(int row, int column) const {
    return on_grid(row, column) ? text_colours_[text_index(row, column)] : 0;
}

std::string Framebuffer::text_row(int row) const {
    std::string text;
    for (int column = 1; column <= columns; ++column) text += text_at(row, column);
    return text;
}

// Bresenham's line, both end points included.
void Framebuffer::line(int x1, int y1, int x2, int y2, int colour) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int step_x = x1 < x2 ? 1 : -1;
    const int step_y = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        set_pixel(x1, y1, colour);
        if (x1 == x2 && y1 == y2) return;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x1 += step_x;
        }
        if (doubled <= dx) {
            error += dx;
            y1 += step_y;
        }
    }
}

void Framebuffer::box(int x1, int y1, int x2, int y2, int colour) {
    line(x1, y1, x2, y1, colour);
    line(x2, y1, x2, y2, colour);
    line(x2, y2, x1, y2, colour);
    line(x1, y2, x1, y1, colour);
}

void Framebuffer::filled_box(int x1, int y1, int x2, int y2, int colour) {
    const Area area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) set_pixel(x, y, colour);
    forget_covered_text(area);
}

// Scripts and tests read the text grid instead of the picture, so a
// character whose every pixel the box painted over is gone from it too. A
// character still partly visible stays.
void Framebuffer::forget_covered_text(const Area& area) {
    const int first_row = std::max(1, area.top / cell_size + 1);
    const int last_row = std::min(rows, area.bottom / cell_size + 1);
    const int first_column = std::max(1, area.left / cell_size + 1);
    const int last_column = std::min(columns, area.right / cell_size + 1);
    for (int row = first_row; row <= last_row; ++row)
        for (int column = first_column; column <= last_column; ++column)
            if (glyph_covered(row, column, area)) {
                text_[text_index(row, column)] = ' ';
                text_colours_[text_index(row, column)] = 0;
            }
}

// Row by row: the glyph's pixels outside the area's columns (column b of a
// glyph row is bit 7 - b), or any pixel of a row outside its rows.
bool Framebuffer::glyph_covered(int row, int column, const Area& area) const {
    const auto& glyph = font_glyph(text_at(row, column));
    const int left = (column - 1) * cell_size;
    const int top = (row - 1) * cell_size;
    unsigned inside_columns = 0;
    for (int b = 0; b < cell_size; ++b) {
        if (left + b >= area.left && left + b <= area.right) inside_columns |= 0x80u >> b;
    }
    for (int r = 0; r < cell_size; ++r) {
        const bool row_inside = top + r >= area.top && top + r <= area.bottom;
        if ((glyph[r] & ~(row_inside ? inside_columns : 0u)) != 0) return false;
    }
    return true;
}

void Framebuffer::place_pen(int x, int y) {
    pen_x_ = x;
    pen_y_ = y;
}

void Framebuffer::move_pen(int dx, int dy, bool drawing) {
    if (drawing) line(pen_x_, pen_y_, pen_x_ + dx, pen_y_ + dy, pen_colour_);
    pen_x_ += dx;
    pen_y_ += dy;
}

namespace {

struct Direction {
    char command;
    int dx, dy;
};

constexpr Direction directions[] = {{'u', 0, -1}, {'d', 0, 1}, {'l', -1, 0}, {'r', 1, 0}};

// The count after a command; `fallback` when no digit follows.
int read_count(std::string_view macro, std::size_t& at, int fallback) {
    if (at >= macro.size() || !std::isdigit(static_cast<unsigned char>(macro[at]))) return fallback;
    constexpr int largest = 1 << 16;  // far beyond the screen, and no overflow
    int count = 0;
    while (at < macro.size() && std::isdigit(static_cast<unsigned char>(macro[at])))
        count = std::min(count * 10 + (macro[at++] - '0'), largest);
    return count;
}

}  // namespace

void Framebuffer::draw_macro(std::string_view macro) {
    bool blind = false;
    std::size_t at = 0;
    while (at < macro.size()) {
        const char command = static_cast<char>(std::tolower(static_cast<unsigned char>(macro[at++])));
        if (command == ' ' || command == ';') continue;
        if (command == 'b') {
            blind = true;
            continue;
        }
        if (command == 'c') {
            pen_colour_ = read_count(macro, at, pen_colour_) & 15;
            continue;
        }
        const auto* direction = std::find_if(std::begin(directions), std::end(directions),
                                             [command](const Direction& d) { return d.command == command; });
        if (direction == std::end(directions))
            throw PlatformError(error_code::illegal_function_call, "unknown macro command in " + std::string(macro));
        const int count = read_count(macro, at, 1);
        move_pen(direction->dx * count, direction->dy * count, !blind);
        blind = false;
    }
}

}  // namespace kelno
