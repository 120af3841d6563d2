// The menu program's state: the platform, the solver's globals (the engine)
// and the state of the shell, the files, the solver screen, the generators
// and the editor, with the shell's subroutines. Each subroutine is defined in
// the folder of its subsystem, one file per topic.
#pragma once

#include <string>

#include "files/file_state.h"
#include "generation/generation_state.h"
#include "platform/platform.h"
#include "screens/board.h"
#include "screens/solver_screen.h"
#include "shell/menu_engine.h"

namespace kelno {

class Workbench {
public:
    explicit Workbench(Platform& platform);

    Platform& platform;
    MenuEngine engine;

    // ===== shell: start-up, menu, error handling (src/shell) =====
    BoardStyle board_style;
    // The puzzle as the user last saw it at a key wait: what an interrupted
    // run writes to "recovery.txt", never a grid a search had half changed.
    Grid shown_puzzle{};
    // While set, key waits leave shown_puzzle as it is: a feature whose grid
    // is not yet a puzzle keeps the one from before it.
    bool shown_puzzle_held = false;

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
    // Every feature reads keys and answers through these, so that the
    // shown puzzle is remembered at each wait. The loops that move a cell
    // cursor poll with the arrows, which come as the cursor letters.
    std::string poll();
    std::string poll_with_arrows();
    std::string answer();
    // Entered on any run-time error; see shell/error_handler.cpp.
    void error_handler(const PlatformError& error);

    // ===== files (src/files) =====
    FileState files;

    void load_puzzle_file();
    // Loads files.start_file as "l" loads a file, before the menu is
    // first shown; nothing when it is empty.
    void load_start_file();
    void save_puzzle();
    void export_rtf();
    // The file-name question shared by loading and saving.
    std::string ask_file_name(const std::string& extension);
    // What the savers show when a file cannot be written: names
    // `files.save_file_name` and waits for Escape, which is left in `key`, so the
    // caller goes back to the menu with the puzzle as it was.
    void report_write_failure();

    // ===== solver screen, step-through (src/screens) =====
    SolverScreenState solver_screen;

    // ===== generation (src/generation, its screens in src/screens) =====
    GenerationState generation;

    // ===== editor (src/editor) =====
    void puzzle_editor();

private:
    void remember_shown_puzzle();
};

}  // namespace kelno
