// The redundant clues: the symmetry menu, then the board with every clue
// that can go drawn in red.
#include "screens/redundant_screen.h"

#include "generation/redundant_clues.h"
#include "platform/colours.h"
#include "screens/exit_keys.h"
#include "screens/key_wait.h"
#include "screens/solver_screen.h"
#include "screens/symmetry_screen.h"
#include "platform/keys.h"

namespace kelno {

namespace {

void draw_redundant_clues(Workbench& bench, const Grid& puzzle, const Marks& marks) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (!marks[x][y]) continue;
            bench.platform.text_colour(colour_red);
            draw_mini_cell(bench.platform, bench.board_style, x, y, puzzle[x][y], upper_mini_board);
        }
    }
}

}  // namespace

void find_redundant_clues(Workbench& bench) {
    bench.engine.activity = activity_redundant_clues;
    GenerationState& state = bench.generation;
    state.symmetry = digit_value(choose_symmetry(bench, false));
    Platform& platform = bench.platform;
    platform.clear_screen();
    platform.locate(1, 1);
    platform.print_line("searching");
    const Grid given = bench.engine.puzzle;
    const Marks marks = redundant(bench.engine, given, state.symmetry);
    draw_frame(bench);
    refresh_board(bench);
    draw_redundant_clues(bench, given, marks);
    show_exit_keys(platform);
    bench.engine.key = poll_until(bench, is_leave_key);
}

}  // namespace kelno
