// The one handler of run-time errors.
#include <string>

#include "shell/workbench.h"

namespace kelno {

namespace {
constexpr int loader_file = 1;
}  // namespace

// An error may strike in the middle of a change to the puzzle, so the puzzle
// the user last saw is the one kept. The classic program ended here without
// writing "recovery.txt" and so lost the puzzle to a mistyped file name or a
// full disk; this one always goes on to the normal end, which writes it. A
// missing puzzle file keeps its message and its wait for "e"; other errors
// are named on standard error, the screen no longer being the user's.
void Workbench::error_handler(const PlatformError& error) {
    engine.puzzle = key_waits.shown_puzzle;
    if (error.code != error_code::file_not_found) {
        platform.report("run-time error " + std::to_string(error.code) + ": " + error.what());
        return;
    }
    try {
        platform.beep();
        platform.close_file(loader_file);
        platform.clear_screen();
        platform.print_line("I can't find a file called " + files.state.puzzle_file_name);
        platform.print_line("press e to end");
        do engine.key = key_waits.poll();
        while (engine.key != "e");
    } catch (const ProgramEnd&) {
    } catch (const PlatformError& second) {
        platform.report(std::string("run-time error while reporting a missing file: ") + second.what());
    }
}

}  // namespace kelno
