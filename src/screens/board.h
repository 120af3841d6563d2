// The board's drawing pieces shared by the solver screen, the editor and the
// pattern editor: the small vector digits of the main grid, the pen they
// start from, the cell cursor's highlight, and emptying the puzzle.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "screens/cell_cursor.h"
#include "solver/grid_types.h"

namespace kelno {

// How the mini boards are drawn, given their values at start-up: the symbol
// of each digit (0 a blank, 10 a star), the width of a mini cell and the
// colours of the thin lines and of the box lines.
struct BoardStyle {
    std::array<std::string, 11> symbols{};
    Int mini_size = 0;
    Int grid_colour = 0;
    Int box_colour = 0;
};

// A circle of radius 0 in colour 0: the pen moves to (x, y), and at most
// the pixel under it turns black.
void place_pen(Platform& platform, int x, int y);
// Digit 1..9 as a vector glyph from the pen, its body in the colour of the
// pen colour command `colour`; any other digit draws nothing.
void draw_glyph(Platform& platform, Int digit, std::string_view colour);
// Gives the cell the highlight was on, `from`, the frame's colours again and
// outlines `to` on the main grid and on both mini boards.
void move_highlight(Platform& platform, const BoardStyle& style, CellCursor from, CellCursor to);

// The cell cursor of the editor and of drawing a pattern: the cell it is
// on, and the cell the highlight was last drawn on.
struct BoardCursor {
    CellCursor at;
    CellCursor highlighted;
};

// Moves the highlight to the cell the cursor is on.
void highlight_cursor(Platform& platform, const BoardStyle& style, BoardCursor& cursor);
// Empties every cell of the puzzle.
void clear_puzzle(Grid& puzzle);

}  // namespace kelno
