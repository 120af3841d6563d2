// The menu program: the platform, the solver's globals (the engine), the
// console the screens draw on, and the state the files, the solver screen
// and the generators keep between uses, each declared in its own folder,
// with the shell's start-up, main loop and ends. The screens and the editor
// take the parts they use as parameters; the main menu hands them over.
#pragma once

#include "files/key_waits.h"
#include "files/puzzle_files.h"
#include "generation/generation_state.h"
#include "platform/platform.h"
#include "screens/console.h"
#include "screens/solver_screen.h"
#include "shell/menu_engine.h"

namespace kelno {

class Workbench {
public:
    // Every global starts at 0 or empty; start_up gives the shell's their values.
    explicit Workbench(Platform& platform) : platform(platform), engine(platform) {}
    // The key waits, the console and the files refer to the engine and the
    // key waits of this workbench, so a copy would share them.
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    Platform& platform;
    MenuEngine engine;
    KeyWaits key_waits{platform, engine.puzzle};
    // The screens draw on it; start-up gives the boards' style its values.
    Console console{platform, key_waits, {}};

    // ===== shell: start-up, menu, error handling (src/shell) =====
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
};

}  // namespace kelno
