// The redundant clues: the symmetry menu, then the board with every clue
// that can go drawn in red.
#include "generation/redundant_clues.h"
#include "platform/colours.h"
#include "screens/exit_keys.h"
#include "screens/key_wait.h"
#include "screens/solver_screen.h"
#include "screens/symmetry_screen.h"
#include "shell/keys.h"

namespace kelno {

namespace {

void draw_redundant_clues(Workbench& bench, const Grid& puzzle, const Marks& marks) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (!marks[x][y]) continue;
            bench.platform.text_colour(colour_red);
            draw_mini_cell(bench, x, y, puzzle[x][y], upper_mini_board);
        }
    }
}

}  // namespace

void Workbench::find_redundant_clues() {
    activity = activity_redundant_clues;
    generation.symmetry = digit_value(choose_symmetry(*this, false));
    platform.clear_screen();
    platform.locate(1, 1);
    platform.print_line("searching");
    const Grid given = puzzle;
    const Marks marks = redundant(*this, given, generation.symmetry);
    draw_frame(*this);
    refresh_board(*this);
    draw_redundant_clues(*this, given, marks);
    show_exit_keys(platform);
    key = poll_until(*this, is_leave_key);
}

}  // namespace kelno
