// Reading the solver screen back from the framebuffer.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

#include "platform/framebuffer.h"
#include "screens/board_geometry.h"

namespace kelno::test {

// The colours other than black inside the 5x5 place of candidate d of
// main-grid cell (x, y): empty for an erased place, one colour for a glyph.
inline std::set<int> place_colours(const Framebuffer& screen, int x, int y, int d) {
    std::set<int> colours;
    const int cx = board::candidate_x(x, d);
    const int cy = board::candidate_y(y, d);
    for (int px = cx - 2; px <= cx + 2; ++px)
        for (int py = cy - 2; py <= cy + 2; ++py)
            if (screen.pixel(px, py) != 0) colours.insert(screen.pixel(px, py));
    return colours;
}

// The main-grid cell whose four sides are drawn in the cursor's highlight
// colour, or nothing when no cell is outlined so.
inline std::optional<std::pair<int, int>> highlighted_cell(const Framebuffer& screen) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int l = board::main_left(x), t = board::main_top_of(y), half = board::main_cell / 2;
            const int sides[] = {screen.pixel(l, t + half), screen.pixel(l + board::main_cell, t + half),
                                 screen.pixel(l + half, t), screen.pixel(l + half, t + board::main_cell)};
            if (std::all_of(std::begin(sides), std::end(sides), [](int c) { return c == colour_green; }))
                return std::pair{x, y};
        }
    }
    return std::nullopt;
}

}  // namespace kelno::test
