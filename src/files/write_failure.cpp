/*
 * Replaces the screen with the name that could not be written, then drops polled keys until Escape
 * stays in `engine_.key`.
 */
#include "files/puzzle_files.h"
#include "platform/keys.h"

namespace kelno {

void PuzzleFiles::report_write_failure() {
    platform_.clear_screen();
    platform_.print_line("I can't write a file called " + state.save_file_name);
    platform_.print_line("press escape to return to the menu");
    do engine_.key = key_waits_.poll();
    while (engine_.key != escape_key);
}

}  // namespace kelno
