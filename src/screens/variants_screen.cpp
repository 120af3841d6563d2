// The variants of a puzzle, each appended to "variants.txt" as it is found,
// then their count.
#include "screens/variants_screen.h"

#include "generation/variants.h"
#include "platform/keys.h"
#include "screens/key_wait.h"

namespace kelno {

namespace {

constexpr int variants_file = 2;

int search_variants(Platform& platform, Engine& engine, GenerationState& state, PuzzleFiles& files) {
    platform.open_output(variants_file, "variants.txt");
    platform.close_file(variants_file);
    platform.clear_screen();
    platform.locate(1, 1);
    platform.print_line("searching");
    // The menu key already is "v"; set here too, so the saver's mode never
    // depends on how the search was reached. With key "v" the saver appends
    // the puzzle, the variant found, to "variants.txt".
    engine.key.assign(1, 'v');
    return variants(engine, state.memory.trial_base, engine.puzzle,
                    [&files](const Grid&) { files.save_puzzle(); });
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
void list_variants(Console& console, Engine& engine, GenerationState& state, PuzzleFiles& files) {
    const Grid original = engine.puzzle;
    int count = 0;
    try {
        count = search_variants(console.platform, engine, state, files);
    } catch (const PlatformError&) {
        engine.puzzle = original;
        files.state.save_file_name = "variants.txt";
        files.report_write_failure();
        return;
    }
    show_variant_count(console.platform, count);
    engine.key = poll_until(console.key_waits, is_leave_key);
}

}  // namespace kelno
