// Redundant clues: every clue orbit whose removal alone still leaves a
// puzzle the solver completes with every technique, drawn in red.
#include "generation/generation_support.h"
#include "platform/colours.h"
#include "screens/exit_keys.h"
#include "screens/solver_screen.h"

namespace kelno {

namespace {

void copy_givens_and_clear_marks(Workbench& bench) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            bench.aux_grid[x][y][0] = bench.puzzle[x][y];
            bench.aux_grid[x][y][1] = 0;
        }
    }
}

void draw_redundant_clues(Workbench& bench) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const Int given = bench.puzzle[x][y];
            if (given == 0 || given != bench.aux_grid[x][y][1]) continue;
            bench.platform.text_colour(colour_red);
            draw_mini_cell(bench, x, y, given, upper_mini_board);
        }
    }
}

}  // namespace

// In this activity the removal only marks: each orbit is put back at once,
// so every orbit is judged against the whole puzzle.
void Workbench::mark_redundant_clues() {
    activity = activity_redundant_clues;
    solver_level = 2;
    copy_givens_and_clear_marks(*this);
    set_image_range();
    remove_clues();
}

void Workbench::find_redundant_clues() {
    activity = activity_redundant_clues;
    choose_symmetry();
    symmetry = static_cast<Int>(generation::digit_value(work_string));
    platform.clear_screen();
    platform.locate(1, 1);
    platform.print_line("searching");
    mark_redundant_clues();
    draw_frame(*this);
    refresh_board(*this);
    draw_redundant_clues(*this);
    show_exit_keys(platform);
    generation::poll_until(*this, key, is_leave_key);
}

}  // namespace kelno
