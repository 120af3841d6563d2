// The redundant clues: the symmetry menu, then the board with every clue
// that can go drawn in red.
#include "screens/redundant_screen.h"

#include "generation/redundant_clues.h"
#include "platform/colours.h"
#include "platform/keys.h"
#include "screens/exit_keys.h"
#include "screens/key_wait.h"
#include "screens/solver_screen.h"
#include "screens/symmetry_screen.h"

namespace kelno {

namespace {

// Goes over the givens already on the upper board. draw_mini_cell ends in light grey, so red is
// set again for each marked cell.
void draw_redundant_clues(Console& console, const Grid& puzzle, const Marks& marks) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (!marks[x][y]) continue;
            console.platform.text_colour(colour_red);
            draw_mini_cell(console.platform, console.style, x, y, puzzle[x][y], upper_mini_board);
        }
    }
}

}  // namespace

void find_redundant_clues(Console& console, Engine& engine, GenerationState& state) {
    engine.activity = activity_redundant_clues;
    // The choice stays in the state, where generate_puzzle also takes its symmetry from.
    state.symmetry = digit_value(choose_symmetry(console, false));
    Platform& platform = console.platform;
    platform.clear_screen();
    platform.locate(1, 1);
    platform.print_line("searching");
    // A copy, so the digits drawn in red below are the clues as they stood before the search,
    // whatever it does to the engine's grid.
    const Grid given = engine.puzzle;
    const Marks marks = redundant(engine, given, state.symmetry);
    draw_frame(console, engine);
    refresh_board(console, engine);
    // Must follow refresh_board, which draws every given in light grey and would cover the red.
    draw_redundant_clues(console, given, marks);
    show_exit_keys(platform);
    engine.key = poll_until(console.key_waits, is_leave_key);
}

}  // namespace kelno
