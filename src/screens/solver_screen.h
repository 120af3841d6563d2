// The solver screen: the main grid with every cell's candidates, the givens
// on the upper mini board, the solver's grid on the lower one and the
// technique legend. How much of it is drawn depends on the engine's
// `activity`: the step-through and the editor show everything, creating
// from a pattern shows the grids without the legend, the rating the upper
// mini board only.
#pragma once

#include "platform/platform.h"
#include "screens/board.h"
#include "screens/console.h"
#include "solver/engine/engine.h"
#include "solver/grid_types.h"

namespace kelno {

// What the step-through keeps of its screen from one step to the next.
struct SolverScreenState {
    // 1: the candidates show the preview's eliminations in red; 0: the
    // selected technique's pattern in cyan.
    Int show_elims = 0;
    // The candidate flags after the last step, and whether stepping can go
    // on after it (0 when it changed nothing and no technique switched off
    // would help either).
    Int cand_total = 0;
    Int can_go_on = 0;
};

// Clears the screen and draws the lines of the boards that `activity` shows.
void draw_frame(Console& console, const Engine& engine);
// Draws the engine's grids over the frame: the legend of the technique
// switches, the candidates, the givens and the solver's grid, as `activity`
// shows them. A single found is shown in its colour once and forgotten.
// With `show_elims` the step-through's candidates show the eliminations of
// its preview.
void refresh_board(Console& console, Engine& engine, bool show_elims = false);
// draw_mini_cell's boards: the lower lies ten text rows below the upper,
// which is ten cells of a board.
inline constexpr int upper_mini_board = 0;
inline constexpr int lower_mini_board = 10;

// One cell (x, y) of the mini board at `offset`, `digit` by its symbol, in
// the current text colour. Ends in light grey.
void draw_mini_cell(Platform& platform, const BoardStyle& style, int x, int y, Int digit, int offset);

}  // namespace kelno
