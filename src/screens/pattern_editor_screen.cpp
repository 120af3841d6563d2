#include "screens/pattern_editor_screen.h"

#include "screens/solver_screen.h"
#include "shell/keys.h"

namespace kelno {

namespace {

bool is_pattern_key(const std::string& k) {
    return k == "1" || k == "0" || k == "s" || Workbench::is_cursor_key(k) || is_leave_key(k);
}

void start_editor(Workbench& bench) {
    bench.clear_puzzle();
    bench.engine.init_candidates();
    bench.platform.locate(2, 1);
    bench.platform.print_line("press '1' to fill cell, '0' to clear it");
    bench.platform.locate(3, 1);
    bench.platform.print_line("i=up m=down j=left k=right s=start");
    bench.cursor_x = bench.cursor_y = 0;
    bench.highlight_x = bench.highlight_y = 0;
}

// Fills or clears the cursor cell's whole orbit.
void mark_orbit(Workbench& bench, Symmetry symmetry, Int mark) {
    Grid& puzzle = bench.engine.puzzle;
    walk_orbit(symmetry, bench.cursor_x, bench.cursor_y, [&puzzle, mark](int x, int y, bool) { puzzle[x][y] = mark; });
}

}  // namespace

bool edit_pattern(Workbench& bench, Symmetry symmetry) {
    start_editor(bench);
    do {
        refresh_board(bench);
        bench.move_highlight();
        do bench.engine.key = bench.poll_with_arrows();
        while (!is_pattern_key(bench.engine.key));
        if (bench.engine.key == "1" || bench.engine.key == "0") {
            mark_orbit(bench, symmetry, bench.engine.key == "1" ? 1 : 0);
        } else {
            bench.move_cursor();
        }
    } while (bench.engine.key != "s" && !is_leave_key(bench.engine.key));
    return bench.engine.key == "s";
}

}  // namespace kelno
