// Start-up, the main loop and the normal end of the program.
#include <string>

#include "platform/colours.h"
#include "shell/seeding.h"
#include "shell/workbench.h"
#include "solver/grid_text.h"

namespace kelno {

void Workbench::start_up() {
    console.style.box_colour = colour_cyan;
    console.style.grid_colour = colour_blue;
    console.style.mini_size = 8;
    seed_from_clock(generation.random, platform);
    console.style.symbols[0] = " ";
    console.style.symbols[10] = "*";
    for (int k = 1; k <= 9; ++k) console.style.symbols[k] = std::string(1, static_cast<char>('0' + k));
    platform.screen_mode();
}

// A closed window or used-up headless input may come in the middle of a
// search, so the puzzle goes back to what the user last saw before it is
// written; run-time errors are the error handler's. Every way out of the
// loop ends in end_program, so "recovery.txt" is always tried.
bool Workbench::run() {
    try {
        start_up();
        files.load_start_file();
        while (engine.key != "e" || !end_on_users_key()) main_menu();
        return true;
    } catch (const ProgramEnd&) {
        engine.puzzle = key_waits.shown_puzzle;
    } catch (const PlatformError& error) {
        error_handler(error);
    } catch (const std::exception& error) {
        error_handler(PlatformError(0, error.what()));
    }
    return end_program();
}

// The user is still at the screen when "e" ends the run, so a
// "recovery.txt" that cannot be written is shown, and Escape brings the menu
// back, from where the puzzle can be saved under another name.
bool Workbench::end_on_users_key() {
    engine.key = "e";
    try {
        files.save_puzzle();
        return true;
    } catch (const PlatformError&) {
        files.report_write_failure();
        return false;
    }
}

// The saver's "e" mode replaces "recovery.txt". Should even that fail, the
// puzzle goes to standard error, the one place left where it is not lost.
bool Workbench::end_program() {
    engine.key = "e";
    try {
        files.save_puzzle();
        return true;
    } catch (const PlatformError& error) {
        platform.report(std::string("recovery.txt was not written: ") + error.what());
    }
    platform.report("the puzzle was " + grid_to_text(engine.puzzle));
    return false;
}

}  // namespace kelno
