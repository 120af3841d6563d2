// The menu program's state: the platform, the solver's globals (the engine)
// and the state of the shell, the files, the solver screen, the generators
// and the editor, with the shell's subroutines. Each subroutine is defined in
// the folder of its subsystem, one file per topic.
#pragma once

#include <string>

#include "files/key_waits.h"
#include "files/puzzle_files.h"
#include "generation/generation_state.h"
#include "platform/platform.h"
#include "screens/board.h"
#include "screens/solver_screen.h"
#include "shell/menu_engine.h"

namespace kelno {

class Workbench {
public:
    // Every global starts at 0 or empty; start_up gives the shell's their values.
    explicit Workbench(Platform& platform) : platform(platform), engine(platform) {}

    Platform& platform;
    MenuEngine engine;
    KeyWaits key_waits{platform, engine.puzzle};

    // ===== shell: start-up, menu, error handling (src/shell) =====
    BoardStyle board_style;

    void start_up();
    // Start-up, main loop and the normal end; false when "recovery.txt"
    // could not be written, so that the puzzle is lost but for its text on
    // standard error.
    bool run();
    void main_menu();
    void draw_menu();
    bool end_program();  // the normal end: "recovery.txt"; false when not written
    // The end the user asked for with "e"; false when "recovery.txt" could
    // not be written and the menu is to come back.
    bool end_on_users_key();
    // Entered on any run-time error; see shell/error_handler.cpp.
    void error_handler(const PlatformError& error);

    // ===== files (src/files) =====
    PuzzleFiles files{platform, key_waits, engine};

    // ===== solver screen, step-through (src/screens) =====
    SolverScreenState solver_screen;

    // ===== generation (src/generation, its screens in src/screens) =====
    GenerationState generation;

    // ===== editor (src/editor) =====
    void puzzle_editor();
};

}  // namespace kelno
