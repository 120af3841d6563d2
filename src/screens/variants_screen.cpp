// The variants of a puzzle, each appended to "variants.txt" as it is found,
// then their count.
#include "screens/variants_screen.h"

#include "generation/variants.h"
#include "screens/key_wait.h"
#include "platform/keys.h"

namespace kelno {

namespace {

constexpr int variants_file = 2;

int search_variants(Workbench& bench) {
    bench.platform.open_output(variants_file, "variants.txt");
    bench.platform.close_file(variants_file);
    bench.platform.clear_screen();
    bench.platform.locate(1, 1);
    bench.platform.print_line("searching");
    // The menu key already is "v"; set here too, so the saver's mode never
    // depends on how the search was reached. With key "v" the saver appends
    // the puzzle, the variant found, to "variants.txt".
    bench.engine.key.assign(1, 'v');
    return variants(bench.engine, bench.generation.memory.trial_base, bench.engine.puzzle,
                    [&bench](const Grid&) { bench.files.save_puzzle(); });
}

void show_variant_count(Platform& platform, int count) {
    platform.clear_screen();
    platform.locate(1, 1);
    platform.print("Kelno Sudoku found");
    platform.print_number(count);
    platform.print_line(count == 1 ? "variant" : "variants");
    platform.print_line("press esc for the menu or 'e' to end");
}

}  // namespace

// A variant that cannot be written ends the search: the given under trial
// goes back first, so neither the menu nor "recovery.txt" ever sees it.
void list_variants(Workbench& bench) {
    const Grid original = bench.engine.puzzle;
    int count = 0;
    try {
        count = search_variants(bench);
    } catch (const PlatformError&) {
        bench.engine.puzzle = original;
        bench.files.state.save_file_name = "variants.txt";
        bench.files.report_write_failure();
        return;
    }
    show_variant_count(bench.platform, count);
    bench.engine.key = poll_until(bench, is_leave_key);
}

}  // namespace kelno
