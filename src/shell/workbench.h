// The program's whole state: the solver's globals (Engine) and those of the
// shell, the files, the solver screen, the generators and the editor, with the
// feature subroutines. Each subroutine is defined in the folder of its
// subsystem, one file per topic.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "files/file_state.h"
#include "generation/random.h"
#include "platform/platform.h"
#include "screens/solver_screen.h"
#include "solver/engine/engine.h"
#include "solver/fast/solves.h"
#include "solver/fast/trial_base.h"

namespace kelno {

class Workbench : public Engine {
public:
    explicit Workbench(Platform& platform);

    Platform& platform;

    // ===== shell: start-up, menu, error handling (src/shell) =====
    std::array<std::string, 11> symbols{};
    Int mini_size = 0;
    Int grid_colour = 0;
    Int box_colour = 0;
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

    // ===== shell: board display (src/shell) =====
    Int glyph_digit = 0;
    std::string glyph_colour;
    Int cursor_x = 0;
    Int cursor_y = 0;
    Int highlight_x = 0;
    Int highlight_y = 0;

    void place_pen(int x, int y);
    void draw_glyph();
    void move_highlight();
    void clear_puzzle();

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

    // ===== generation (src/generation) =====
    Random random;
    Int symmetry = 0;
    Int image_first = 0;
    Int image_last = 0;
    Int image_step = 0;
    Int image_number = 0;
    Int source_x = 0;
    Int source_y = 0;
    std::string work_string;
    Int target_level = 0;
    Int fill_from_solution = 0;
    Int attempt_count = 0;
    Int clue_count = 0;
    Int symmetry_pass = 0;
    Int current_total = 0;
    Int sweep_count = 0;
    Int last_changed_x = 0;
    Int last_changed_y = 0;
    Int sweep_changed = 0;
    Int variant_count = 0;
    // The fast core's memory of the generators' questions: the board of the
    // puzzle a search tries digits in (create from a pattern, the
    // variants), and the unavoidable sets of the solution that the clue
    // removal takes clues from.
    fast::TrialBase trial_base;
    fast::RemovalMemory removal_memory;

    void choose_symmetry();
    void set_image_range();
    void cell_image();
    void generate_puzzle();
    // The generator's stages without its question and its rating screen:
    // from target_level (0..3) to puzzle, its solution in aux_grid(x, y, 0),
    // symmetry, attempt_count and the accepted solver_level. Every attempt
    // draws its symmetry, as the menu's do, unless `every_symmetry` gives
    // the one all of them take.
    void generate_at_target_level(std::optional<Int> every_symmetry = std::nullopt);
    void fill_grid();
    void remove_clues();
    void create_from_pattern();
    // The search of create_from_pattern without its screens and questions.
    // take_pattern moves the pattern (the nonzero cells of puzzle) into
    // aux_grid(x, y, 0), counts it in clue_count and starts a fresh search;
    // search_pattern runs sweeps from the restart point until the puzzle is
    // completed (true: puzzle holds it, every pattern cell given) or the
    // search is stuck (false). After false, sweep_count = 1 goes on with the
    // same digits, sweep_count = 0 with clear_puzzle starts again.
    void take_pattern();
    bool search_pattern();
    void list_variants();
    // The variants search without its file and screens: found is called
    // with each variant in puzzle, in the order of the search; puzzle is as
    // it was afterwards and variant_count holds the number found.
    void find_variants(const std::function<void()>& found);
    void find_redundant_clues();
    // The redundancy search for the symmetry already in `symmetry`, without
    // its question and screen: marks in aux_grid(x, y, 1).
    void mark_redundant_clues();

    // ===== editor (src/editor) =====
    void puzzle_editor();
    void move_cursor();
    // The letters move_cursor moves by; the editor and the pattern drawing take them.
    static bool is_cursor_key(const std::string& key);

protected:
    void keep_alive() override { platform.keep_alive(); }

private:
    void remember_shown_puzzle();
};

}  // namespace kelno
