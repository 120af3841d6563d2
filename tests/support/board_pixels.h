// Reading the solver screen back from the framebuffer.
#pragma once

#include <set>

#include "platform/framebuffer.h"
#include "shell/board_geometry.h"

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

}  // namespace kelno::test
