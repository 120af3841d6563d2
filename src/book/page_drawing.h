// Draws the puzzle book's pages with Cairo: vector lines and text, so that
// they print sharp at any size. The same calls draw on a PDF page or on an
// image surface.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>

#include "book/page_layout.h"
#include "solver/grid_types.h"

namespace kelno::book {

// The digits' face, looked up through fontconfig.
inline constexpr const char* font_family = "sans-serif";

// The title and the rule under it, and the page number at the foot.
void draw_page_frame(cairo_t* cr, const PageLayout& layout, const std::string& title, long page_number);

// A puzzle's rating as a label shows it: absent, the stars (1 to 5, or 0
// when the rating's techniques do not reach it), or the SE scale's ER in
// tenths (0 when the ladder does not reach it).
struct Rating {
    std::optional<int> stars;
    std::optional<int> er;
};

// The grid of `slot` with the digits of `grid` (0 is an empty cell), and
// above it `number` and the rating.
void draw_puzzle(cairo_t* cr, const PageLayout& layout, int slot, long number, const Grid& grid, Rating rating);

// The solution of `puzzle` in `slot`, numbered as the puzzle: its givens
// bold, the digits the solver filled in light.
void draw_solution(cairo_t* cr, const PageLayout& layout, int slot, long number, const Grid& puzzle,
                   const Grid& solution);

}  // namespace kelno::book
