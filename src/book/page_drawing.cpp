#include "book/page_drawing.h"

#include <algorithm>
#include <cmath>

namespace kelno::book {

namespace {

// Both the number of stars in a row and the number of points on each star, so changing it alters
// the shape as well.
constexpr int star_count = 5;
// What a label says of a puzzle that the rating's techniques do not solve.
constexpr const char* unrated_text = "beyond the rating";

void use_font(cairo_t* cr, double size, cairo_font_weight_t weight) {
    cairo_select_font_face(cr, font_family, CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(cr, size);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// The thin lines first, so that the thick ones cover their ends.
void draw_lines(cairo_t* cr, const PageLayout& layout, int slot) {
    const Rect square = layout.grid(slot);
    // A cell starts at the middle of the frame's line, so nine cells from here reach the middle of
    // the opposite side, and the inner lines end under the frame.
    const Rect first = layout.cell(slot, 0, 0);
    const double left = first.x;
    const double top = first.y;
    const double right = left + 9 * first.width;
    const double bottom = top + 9 * first.height;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int thick = 0; thick < 2; ++thick) {
        for (int i = 1; i < 9; ++i) {
            if ((i % 3 == 0) != (thick == 1)) continue;
            const double width = thick ? layout.thick_line() : layout.thin_line();
            line(cr, left + i * first.width, top, left + i * first.width, bottom, width);
            line(cr, left, top + i * first.height, right, top + i * first.height, width);
        }
    }
    const double frame = layout.thick_line();
    cairo_set_line_width(cr, frame);
    // A stroke spreads half its width to either side of the path. With a frame of 2 the rectangle
    // lies 1 inside the square, so the ink's outer edge meets the square's edge.
    cairo_rectangle(cr, square.x + frame / 2, square.y + frame / 2, square.width - frame, square.height - frame);
    cairo_stroke(cr);
}

// How a digit is set: a puzzle's givens plainly; on a solutions page the
// givens bold and black, the digits the solver filled in light and grey,
// as printed puzzle books tell them apart.
struct Ink {
    cairo_font_weight_t weight;
    double grey;  // 0 black to 1 white
};
constexpr Ink plain_ink{CAIRO_FONT_WEIGHT_NORMAL, 0};
constexpr Ink given_ink{CAIRO_FONT_WEIGHT_BOLD, 0};
constexpr Ink solved_ink{CAIRO_FONT_WEIGHT_NORMAL, 0.45};

// Each digit is centred across its cell by its own ink, and all stand on one
// baseline that centres the digits' common height, so that a row of them
// reads as a line of type. Only the cells of `grid` where `shown` is true.
template <typename Shown>
void draw_digits(cairo_t* cr, const PageLayout& layout, int slot, const Grid& grid, Ink ink, Shown shown) {
    use_font(cr, layout.digit_size(), ink.weight);
    cairo_set_source_rgb(cr, ink.grey, ink.grey, ink.grey);
    cairo_text_extents_t all;
    cairo_text_extents(cr, "0123456789", &all);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (grid[x][y] < 1 || grid[x][y] > 9 || !shown(x, y)) continue;
            const Rect cell = layout.cell(slot, x, y);
            const std::string digit = std::to_string(grid[x][y]);
            cairo_text_extents_t ink;
            cairo_text_extents(cr, digit.c_str(), &ink);
            cairo_move_to(cr, cell.x + cell.width / 2 - ink.x_bearing - ink.width / 2,
                          cell.y + cell.height / 2 - all.y_bearing - all.height / 2);
            cairo_show_text(cr, digit.c_str());
        }
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
}

// A five-pointed star of outer radius `radius` around (x, y), point up.
void star_path(cairo_t* cr, double x, double y, double radius) {
    const double inner = radius * 0.4;
    for (int i = 0; i < 2 * star_count; ++i) {
        const double r = i % 2 == 0 ? radius : inner;
        // y grows downwards, so -90 degrees is straight up. Each of the ten corners is 36 degrees
        // on, outer and inner in turn.
        const double angle = -M_PI / 2 + i * M_PI / star_count;
        cairo_line_to(cr, x + r * std::cos(angle), y + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

// Filled stars for the rating, outlined ones up to five, flush right. A
// star's points reach 0.95 of its radius to each side: a step of 3.4 radii
// leaves more than half a star between two, outlines and all, so that they
// read as five marks and not as one band.
void draw_stars(cairo_t* cr, const Rect& band, double size, int stars) {
    const double radius = size * 0.5;
    const double step = radius * 3.4;
    const double y = band.y + band.height / 2;
    for (int i = 0; i < star_count; ++i) {
        const double x = band.x + band.width - radius - (star_count - 1 - i) * step;
        cairo_new_sub_path(cr);
        star_path(cr, x, y, radius);
        if (i < stars) {
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, std::max(0.5, radius / 8));
            cairo_stroke(cr);
        }
    }
}

void show_flush_right(cairo_t* cr, const Rect& band, double baseline, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_move_to(cr, band.x + band.width - extents.x_advance, baseline);
    cairo_show_text(cr, text.c_str());
}

// "SE 7.1", as players quote the scale.
std::string se_text(int tenths) {
    return "SE " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void draw_label(cairo_t* cr, const PageLayout& layout, int slot, long number, Rating rating) {
    const Rect band = layout.label(slot);
    const double size = layout.label_size();
    use_font(cr, size, CAIRO_FONT_WEIGHT_BOLD);
    const double baseline = band.y + band.height / 2 + size * 0.36;
    cairo_move_to(cr, band.x, baseline);
    cairo_show_text(cr, std::to_string(number).c_str());
    if (rating.stars.value_or(0) > 0) {
        draw_stars(cr, band, size, *rating.stars);
        return;
    }
    if (rating.er.value_or(0) > 0) {
        show_flush_right(cr, band, baseline, se_text(*rating.er));
        return;
    }
    if (!rating.stars && !rating.er) return;
    use_font(cr, size * 0.85, CAIRO_FONT_WEIGHT_NORMAL);
    show_flush_right(cr, band, baseline, unrated_text);
}

}  // namespace

void draw_page_frame(cairo_t* cr, const PageLayout& layout, const std::string& title, long page_number) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    use_font(cr, layout.title_size(), CAIRO_FONT_WEIGHT_BOLD);
    const Point title_at = layout.title_baseline();
    cairo_move_to(cr, title_at.x, title_at.y);
    cairo_show_text(cr, title.c_str());
    // The title starts at the left margin, so stopping the same distance short of the right edge
    // makes the rule symmetric.
    line(cr, title_at.x, layout.rule_y(), layout.page_width() - title_at.x, layout.rule_y(), 0.6);
    use_font(cr, layout.page_number_size(), CAIRO_FONT_WEIGHT_NORMAL);
    const std::string number = std::to_string(page_number);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, number.c_str(), &extents);
    const Point number_at = layout.page_number_baseline();
    cairo_move_to(cr, number_at.x - extents.x_advance / 2, number_at.y);
    cairo_show_text(cr, number.c_str());
}

void draw_puzzle(cairo_t* cr, const PageLayout& layout, int slot, long number, const Grid& grid, Rating rating) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    draw_lines(cr, layout, slot);
    draw_digits(cr, layout, slot, grid, plain_ink, [](int, int) { return true; });
    draw_label(cr, layout, slot, number, rating);
}

void draw_solution(cairo_t* cr, const PageLayout& layout, int slot, long number, const Grid& puzzle,
                   const Grid& solution) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    draw_lines(cr, layout, slot);
    draw_digits(cr, layout, slot, puzzle, given_ink, [](int, int) { return true; });
    draw_digits(cr, layout, slot, solution, solved_ink, [&puzzle](int x, int y) { return puzzle[x][y] == 0; });
    draw_label(cr, layout, slot, number, Rating{});
}

}  // namespace kelno::book
