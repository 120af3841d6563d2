#include "screens/solver_screen.h"

#include <array>
#include <cstdlib>

#include "platform/colours.h"
#include "screens/board.h"
#include "screens/board_geometry.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

// The legend comes in the groups of the rating's levels (locked
// candidates, then the techniques of size 2, 3 and 4), a blank row between
// groups.
constexpr std::array<int, technique_count> legend_rows = [] {
    std::array<int, technique_count> rows{};
    int row = 5;
    for (int t = 0; t < technique_count; ++t) {
        if (t > 0 && techniques[t].stars != techniques[t - 1].stars) ++row;
        rows[t] = row++;
    }
    return rows;
}();
constexpr int legend_column = 33;
constexpr int fatal_row = 19;
constexpr int end_key_row = 23;

struct Outline {
    int x1, y1, x2, y2;
};
// The upper mini board's border, its middle band and its middle stack; the
// lower board repeats them further down.
constexpr std::array<Outline, 3> mini_board_outlines{{
    {board::mini_left, board::upper_top, board::mini_left + board::mini_board, board::upper_top + board::mini_board},
    {board::mini_left, board::upper_top + board::mini_box, board::mini_left + board::mini_board,
     board::upper_top + 2 * board::mini_box},
    {board::mini_left + board::mini_box, board::upper_top, board::mini_left + 2 * board::mini_box,
     board::upper_top + board::mini_board},
}};
constexpr int lower_board_drop = board::lower_top - board::upper_top;

// Every line first in the thin colour, then the box lines over them.
void draw_main_grid(Platform& platform) {
    using namespace board;
    for (int i = 0; i <= 9; ++i) {
        platform.line(main_left(i), main_top_of(0), main_left(i), main_top_of(9), main_thin_colour);
        platform.line(main_left(0), main_top_of(i), main_left(9), main_top_of(i), main_thin_colour);
    }
    for (int i = 0; i <= 9; i += 3) {
        platform.line(main_left(i), main_top_of(0), main_left(i), main_top_of(9), main_box_colour);
        platform.line(main_left(0), main_top_of(i), main_left(9), main_top_of(i), main_box_colour);
    }
}

void draw_mini_board_outlines(Platform& platform, const BoardStyle& style, int drop) {
    for (const Outline& o : mini_board_outlines)
        platform.box(o.x1, o.y1 + drop, o.x2, o.y2 + drop, style.box_colour);
}

// Later tests win: a switch that is on is light grey whether or not it would
// help, one that is off is green only when it would have eliminated something.
int legend_colour(const Engine& engine, int t) {
    int colour = colour_light_grey;
    if (engine.tech[t][tech_on] == 0) colour = colour_dark_grey;
    if (engine.tech[t][tech_would_help] == 1) colour = colour_green;
    if (engine.tech[t][tech_on] == 1) colour = colour_light_grey;
    return colour;
}

void draw_legend(Platform& platform, const Engine& engine) {
    for (int t = 0; t < technique_count; ++t) {
        platform.text_colour(legend_colour(engine, t));
        platform.locate(legend_rows[t], legend_column);
        platform.print(techniques[t].label);
        platform.print_line(engine.tech[t][tech_on] == 1 ? "y" : "n");
    }
    // "fatal" is always written; in black it is simply not seen.
    if (engine.contradiction == 1) {
        platform.text_colour(colour_red);
        platform.beep();
    } else {
        platform.text_colour(colour_black);
    }
    platform.locate(fatal_row, legend_column);
    platform.print("fatal");
    platform.text_colour(colour_light_grey);
    platform.locate(end_key_row, legend_column);
    platform.print("e end");
}

// Only the step-through colours candidates: the marked pattern in cyan, or
// with `show_elims` the preview's eliminations in red.
int candidate_colour(const Engine& engine, int x, int y, int d, bool show_elims) {
    if (engine.activity != activity_step_through) return colour_blue;
    if (!show_elims) return engine.aux_grid[x][y][d] == 1 ? colour_cyan : colour_blue;
    return engine.cand_next[x][y][d] != engine.cand[x][y][d] ? colour_red : colour_blue;
}

void draw_candidates(Platform& platform, const Engine& engine, int x, int y, bool show_elims) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int d = 3 * r + c + 1;
            const int centre_x = board::candidate_x(x, d);
            const int centre_y = board::candidate_y(y, d);
            place_pen(platform, centre_x, centre_y);
            if (engine.cand[x][y][d] == 1) {
                const int colour = candidate_colour(engine, x, y, d, show_elims);
                draw_glyph(platform, static_cast<Int>(d), pen_colour_commands[colour]);
            } else {
                platform.filled_box(centre_x - 2, centre_y - 2, centre_x + 2, centre_y + 2, colour_black);
            }
        }
    }
}

void draw_givens_cell(Console& console, const Engine& engine, int x, int y) {
    console.platform.text_colour(colour_light_grey);
    draw_mini_cell(console.platform, console.style, x, y, engine.puzzle[x][y], upper_mini_board);
}

// A single is shown in its colour by the refresh that first sees it and is
// then forgotten, so the next refresh shows it like any placed digit.
void draw_solution_cell(Console& console, Engine& engine, int x, int y) {
    Platform& platform = console.platform;
    Int digit = engine.cand[x][y][0];
    platform.text_colour(engine.puzzle[x][y] != 0 ? colour_light_grey : colour_dark_grey);
    Int& single = engine.single_found[x][y];
    if (single != 0) {
        if (engine.activity == activity_step_through) platform.text_colour(single > 0 ? colour_red : colour_green);
        digit = static_cast<Int>(std::abs(single));
        single = 0;
    }
    draw_mini_cell(console.platform, console.style, x, y, digit, lower_mini_board);
}

}  // namespace

void draw_frame(Console& console, const Engine& engine) {
    Platform& platform = console.platform;
    const bool all_boards = engine.activity < activity_rating;
    platform.clear_screen();
    if (all_boards) draw_main_grid(platform);
    draw_mini_board_outlines(platform, console.style, 0);
    if (all_boards) draw_mini_board_outlines(platform, console.style, lower_board_drop);
}

void refresh_board(Console& console, Engine& engine, bool show_elims) {
    if (engine.activity < activity_generation) draw_legend(console.platform, engine);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (engine.activity < activity_rating) draw_candidates(console.platform, engine, x, y, show_elims);
            draw_givens_cell(console, engine, x, y);
            if (engine.activity < activity_rating) draw_solution_cell(console, engine, x, y);
        }
    }
}

// Horizontal positions go by `mini_size`, vertical ones by the fixed step 8;
// the box lines are drawn over the thin ones so they stay unbroken.
void draw_mini_cell(Platform& platform, const BoardStyle& style, int x, int y, Int digit, int offset) {
    using namespace board;
    platform.locate(upper_text_row + offset + y, mini_text_column + x);
    platform.print(style.symbols[static_cast<std::size_t>(digit)]);
    const int left = mini_left + style.mini_size * x;
    const int right = left + style.mini_size;
    const int top = mini_top_of(upper_top, offset + y);
    const int bottom = top + mini_step;
    platform.line(left, top, left, bottom, style.grid_colour);
    platform.line(right, top, right, bottom, style.grid_colour);
    platform.line(left, top, right, top, style.grid_colour);
    platform.line(left, bottom, right, bottom, style.grid_colour);
    if (x % 3 == 0) platform.line(left, top, left, bottom, style.box_colour);
    if (x % 3 == 2) platform.line(right, top, right, bottom, style.box_colour);
    if (y % 3 == 0) platform.line(left, top, right, top, style.box_colour);
    if (y % 3 == 2) platform.line(left, bottom, right, bottom, style.box_colour);
    platform.text_colour(colour_light_grey);
}

}  // namespace kelno
