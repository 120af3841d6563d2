// Variants: the puzzle with one given changed that the solver, with every
// technique, still completes. Each is appended to "variants.txt".
#include "generation/generation_support.h"
#include "shell/workbench.h"

namespace kelno {

namespace {

constexpr int variants_file = 2;

void try_other_digits(Workbench& bench, int x, int y) {
    const Int old = bench.puzzle[x][y];
    for (int d = 1; d <= 9; ++d) {
        if (d == old) continue;
        bench.puzzle[x][y] = static_cast<Int>(d);
        bench.solve();
        if (bench.solve_count == 81 && bench.contradiction == 0) {
            ++bench.variant_count;
            // With key "v" the saver appends to "variants.txt".
            bench.save_puzzle();
        }
    }
    bench.puzzle[x][y] = old;
}

void search_variants(Workbench& bench) {
    bench.platform.open_output(variants_file, "variants.txt");
    bench.platform.close_file(variants_file);
    bench.platform.clear_screen();
    bench.platform.locate(1, 1);
    bench.platform.print_line("searching");
    bench.solver_mode = 1;
    bench.solver_level = 2;
    bench.variant_count = 0;
    // The menu key already is "v"; set here too, so the saver's mode never
    // depends on how the search was reached.
    bench.key.assign(1, 'v');
    for (bench.cursor_x = 0; bench.cursor_x < 9; ++bench.cursor_x) {
        for (bench.cursor_y = 0; bench.cursor_y < 9; ++bench.cursor_y) {
            if (bench.puzzle[bench.cursor_x][bench.cursor_y] != 0)
                try_other_digits(bench, bench.cursor_x, bench.cursor_y);
        }
    }
}

void show_variant_count(Workbench& bench) {
    bench.platform.clear_screen();
    bench.platform.locate(1, 1);
    bench.platform.print("Kelno Sudoku found");
    bench.platform.print_number(bench.variant_count);
    bench.platform.print_line(bench.variant_count == 1 ? "variant" : "variants");
    bench.platform.print_line("press esc for the menu or 'e' to end");
}

}  // namespace

// A variant that cannot be written ends the search: the given under trial
// goes back first, so neither the menu nor "recovery.txt" ever sees it.
void Workbench::list_variants() {
    const Grid original = puzzle;
    try {
        search_variants(*this);
    } catch (const PlatformError&) {
        puzzle = original;
        save_file_name = "variants.txt";
        report_write_failure();
        return;
    }
    show_variant_count(*this);
    generation::poll_until(*this, key, is_leave_key);
}

}  // namespace kelno
