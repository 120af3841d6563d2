/*
 * Draws the digits and the cell highlight on the main grid and the two mini boards, and empties a
 * puzzle. Nothing under the highlight is saved: moving it redraws the old cell's frame from the
 * style and the cell's place in its box, then outlines the new cell. BoardCursor carries the last
 * outlined cell from one move to the next.
 */
#include "screens/board.h"

#include "platform/colours.h"
#include "screens/board_geometry.h"

namespace kelno {

namespace {

// The macro of a digit is its prefix, the colour command, then its body. A
// prefix's own stroke is drawn in whatever colour the previous glyph left,
// and the body always draws over it again.
struct GlyphMacro {
    std::string_view prefix;
    std::string_view body;
};

// Indexed by the digit itself, hence the empty entry for 0. For 1 the pen goes right 1 without
// drawing and up 2, then d4 in the chosen colour covers that stroke and bu2 brings the pen back to
// its starting height.
constexpr std::array<GlyphMacro, 10> glyph_macros{{
    {"", ""},
    {"br1u2", "d4bu2"},
    {"bl2bu2", "r4d2l4d2r4"},
    {"", "l2r4u2l4r4d4l4"},
    {"", "l2u2d2r4u2d4"},
    {"bu2r2", "l4d2r4d2l4"},
    {"bu2r2", "l4d4r4u2l4"},
    {"bu2l2", "r4d4"},
    {"", "l2u2r4d2l4d2r4u2"},
    {"br2", "l4u2r4d4l4"},
}};

constexpr int highlight_colour = colour_green;
constexpr int mini_highlight_colour = colour_red;

}  // namespace

void place_pen(Platform& platform, int x, int y) {
    platform.line(x, y, x, y, colour_black);
    platform.place_pen(x, y);
}

void draw_glyph(Platform& platform, Int digit, std::string_view colour) {
    // Keeps the index inside the table, so an empty cell's 0 can be passed as it is.
    if (digit < 1 || digit > 9) return;
    const GlyphMacro& glyph = glyph_macros[digit];
    platform.draw_macro(std::string(glyph.prefix) + std::string(colour) + std::string(glyph.body));
}

void move_highlight(Platform& platform, const BoardStyle& style, CellCursor from, CellCursor to) {
    using namespace board;
    const int mini_size = style.mini_size;
    const int grid_colour = style.grid_colour;
    const int box_colour = style.box_colour;
    const int hx = from.x;
    const int hy = from.y;
    const int main_x = main_left(hx);
    const int main_y = main_top_of(hy);
    const int mini_x = mini_left + mini_size * hx;
    const int upper_y = mini_top_of(upper_top, hy);
    const int lower_y = mini_top_of(lower_top, hy);

    // All four sides go back to the thin colour first; the box lines are then laid over those that
    // need them.
    platform.box(main_x, main_y, main_x + main_cell, main_y + main_cell, main_thin_colour);
    platform.box(mini_x, upper_y, mini_x + mini_size, upper_y + mini_step, grid_colour);
    platform.box(mini_x, lower_y, mini_x + mini_size, lower_y + mini_step, grid_colour);

    // The sides of the old cell that are box lines get their box colours back.
    auto vertical_side = [&](int main_side, int mini_side) {
        platform.line(main_side, main_y, main_side, main_y + main_cell, main_box_colour);
        platform.line(mini_side, upper_y, mini_side, upper_y + mini_step, box_colour);
        platform.line(mini_side, lower_y, mini_side, lower_y + mini_step, box_colour);
    };
    auto horizontal_side = [&](int main_side, int upper_side, int lower_side) {
        platform.line(main_x, main_side, main_x + main_cell, main_side, main_box_colour);
        platform.line(mini_x, upper_side, mini_x + mini_size, upper_side, box_colour);
        platform.line(mini_x, lower_side, mini_x + mini_size, lower_side, box_colour);
    };
    // Columns 0, 3 and 6 have a box line on their left and 2, 5 and 8 on their right; a middle
    // column keeps its thin sides. Rows follow the same rule with top and bottom.
    if (hx % 3 == 0) vertical_side(main_x, mini_x);
    if (hx % 3 == 2) vertical_side(main_x + main_cell, mini_x + mini_size);
    if (hy % 3 == 0) horizontal_side(main_y, upper_y, lower_y);
    if (hy % 3 == 2) horizontal_side(main_y + main_cell, upper_y + mini_step, lower_y + mini_step);

    const int cx = to.x;
    const int cy = to.y;
    const int new_x = main_left(cx);
    const int new_y = main_top_of(cy);
    const int new_mini_x = mini_left + mini_size * cx;
    // The new outline comes last because adjoining mini cells share a side, which restoring the
    // old cell would paint over. It also keeps the highlight when both cells are the same.
    platform.box(new_x, new_y, new_x + main_cell, new_y + main_cell, highlight_colour);
    for (int top : {upper_top, lower_top}) {
        const int y = mini_top_of(top, cy);
        platform.box(new_mini_x, y, new_mini_x + mini_size, y + mini_step, mini_highlight_colour);
    }
}

void highlight_cursor(Platform& platform, const BoardStyle& style, BoardCursor& cursor) {
    move_highlight(platform, style, cursor.highlighted, cursor.at);
    // Updated only after the move, which still needs the old cell to restore it.
    cursor.highlighted = cursor.at;
}

void clear_puzzle(Grid& puzzle) {
    for (auto& column : puzzle) column.fill(0);
}

}  // namespace kelno
