// Variants: the puzzle with one given changed that the solver, with every
// technique, still completes. Each is appended to "variants.txt".
#include <functional>

#include "generation/generation_support.h"
#include "shell/workbench.h"

namespace kelno {

namespace {

constexpr int variants_file = 2;

// Of a solve that meets a contradiction only the flag is read: the next
// solve, or the next feature's, comes before anything reads the grid.
void try_other_digits(Workbench& bench, int x, int y, const std::function<void()>& found) {
    const Int old = bench.puzzle[x][y];
    for (int d = 1; d <= 9; ++d) {
        if (d == old) continue;
        bench.puzzle[x][y] = static_cast<Int>(d);
        bench.fast_trial_solve(bench.trial_base);
        if (bench.solve_count == 81 && bench.contradiction == 0) {
            ++bench.variant_count;
            found();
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
    // The menu key already is "v"; set here too, so the saver's mode never
    // depends on how the search was reached. With key "v" the saver appends
    // to "variants.txt".
    bench.key.assign(1, 'v');
    bench.find_variants([&bench] { bench.save_puzzle(); });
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

void Workbench::find_variants(const std::function<void()>& found) {
    solver_mode = generation_mode;
    solver_level = 2;
    variant_count = 0;
    for (cursor_x = 0; cursor_x < 9; ++cursor_x) {
        for (cursor_y = 0; cursor_y < 9; ++cursor_y) {
            if (puzzle[cursor_x][cursor_y] != 0) try_other_digits(*this, cursor_x, cursor_y, found);
        }
    }
}

// A variant that cannot be written ends the search: the given under trial
// goes back first, so neither the menu nor "recovery.txt" ever sees it.
void Workbench::list_variants() {
    const Grid original = puzzle;
    try {
        search_variants(*this);
    } catch (const PlatformError&) {
        puzzle = original;
        files.save_file_name = "variants.txt";
        report_write_failure();
        return;
    }
    show_variant_count(*this);
    generation::poll_until(*this, key, is_leave_key);
}

}  // namespace kelno
