/*
 * Runs the step-by-step solver as a loop of preview, key and, on a space, a real step. The preview
 * makes a technique pass with preview_only set and draws what it marked; the other keys change
 * switches or the view and lead back to a new preview. The engine and the screen state carry the
 * switches, the counts and the last key between these parts. Stepping ends when the grid is full,
 * contradictory or stuck, and a closing message then waits for a leave key.
 */
#include "screens/step_through.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "platform/keys.h"
#include "rating/technique_switches.h"
#include "screens/solver_screen.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

// Besides these, every technique letter.
constexpr auto step_keys = std::to_array<std::string_view>({" ", "a", "#", "e", escape_key});

bool is_step_key(const std::string& key) {
    return is_technique_key(key) || std::find(step_keys.begin(), step_keys.end(), key) != step_keys.end();
}

void start(Console& console, Engine& engine, SolverScreenState& screen) {
    console.platform.text_colour(colour_light_grey);
    // take_step_key looks at the previous key, so one left over from before must not be seen
    // there.
    engine.key.clear();
    disable_all_techniques(engine);
    engine.activity = activity_step_through;
    engine.init_candidates();
    // stepping_goes_on stops at a contradiction of 1, so a leftover one could end the stepping
    // early.
    engine.contradiction = 0;
    screen.show_elims = 0;
    screen.cand_total = 0;
    draw_frame(console, engine);
    console.platform.locate(1, 1);
    console.platform.print_line("         ");
}

// The pass comes before the drawing, because the candidate colours are read from its results:
// aux_grid for the pattern, cand_next against cand for the eliminations.
void preview(Console& console, Engine& engine, const SolverScreenState& screen) {
    engine.preview_only = 1;
    engine.technique_pass();
    refresh_board(console, engine, screen.show_elims != 0);
    console.platform.locate(2, 1);
    console.platform.print_line("press space for singles or eliminations");
    console.platform.locate(3, 29);
    console.platform.print_line("esc=menu");
}

// "#" after a step must not repeat it, so a space in `key` becomes "#"; a
// technique letter there stays, and so stays selected for its marks.
void take_step_key(KeyWaits& key_waits, Engine& engine, SolverScreenState& screen) {
    std::string step_key;
    do step_key = key_waits.poll();
    while (!is_step_key(step_key));
    if (step_key == "a") toggle_all_techniques(engine);
    toggle_technique(engine, step_key);
    Int& show_elims = screen.show_elims;
    if (step_key == "#") {
        show_elims = static_cast<Int>(1 - show_elims);
        if (engine.key == " ") engine.key = "#";
    } else {
        engine.key = step_key;
    }
}

// The first step always counts as a change, since `cand_total` starts at 0.
// A step that changes nothing is stuck only when no switched-off technique
// would help either.
void apply_step(Engine& engine, SolverScreenState& screen) {
    // Each step goes back to the pattern view, so the eliminations have to be asked for again with
    // "#".
    screen.show_elims = 0;
    engine.preview_only = 0;
    // Saved before the new sum is built: if the flags fall from 240 to 237, the two differ and
    // stepping goes on.
    engine.previous_count = screen.cand_total;
    screen.can_go_on = 1;
    engine.technique_pass();
    engine.solve_count = 0;
    screen.cand_total = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            // Slot 0 of a cell holds its placed digit, 0 while it is open; slots 1 to 9 are the
            // candidate flags summed below.
            if (engine.cand[x][y][0] != 0) ++engine.solve_count;
            for (int d = 1; d <= 9; ++d)
                screen.cand_total = static_cast<Int>(screen.cand_total + engine.cand[x][y][d]);
        }
    }
    if (screen.cand_total == engine.previous_count && engine.solve_count != 81) {
        screen.can_go_on = 0;
        for (const auto& row : engine.tech)
            if (row[tech_would_help] == 1) screen.can_go_on = 1;
    }
    // Only after the pass, which needs the switches the user chose; the next step starts with all
    // of them off again.
    disable_all_techniques(engine);
}

bool stepping_goes_on(const Engine& engine, const SolverScreenState& screen) {
    return engine.solve_count != 81 && engine.contradiction != 1 && screen.can_go_on != 0;
}

// Each message is as long as the prompt it overwrites, blanks included.
void show_end(Console& console, Engine& engine, const SolverScreenState& screen) {
    // The legend shows a switched-off technique in green while tech_would_help is 1, so on a full
    // grid these flags are cleared before the refresh.
    if (engine.solve_count == 81)
        for (auto& row : engine.tech) row[tech_would_help] = 0;
    engine.preview_only = 0;
    refresh_board(console, engine, screen.show_elims != 0);
    Platform& platform = console.platform;
    platform.locate(2, 1);
    if (screen.can_go_on == 0) platform.print_line("kelno sudoku can't solve this puzzle   ");
    if (engine.solve_count == 81 && engine.contradiction == 0)
        platform.print_line("puzzle solved                          ");
    if (engine.contradiction == 1) platform.print_line("this puzzle has no solution            ");
    platform.locate(3, 1);
    platform.print_line("press escape for menu or press e to end");
    do engine.key = console.key_waits.poll();
    while (!is_leave_key(engine.key));
}

}  // namespace

void step_through(Console& console, Engine& engine, SolverScreenState& screen) {
    start(console, engine, screen);
    do {
        preview(console, engine, screen);
        take_step_key(console.key_waits, engine, screen);
        // Leaving here skips the closing message; the key stays in engine.key.
        if (is_leave_key(engine.key)) return;
        // Only a space can end the loop below, and by then apply_step has set solve_count and
        // can_go_on, which start leaves alone.
        if (engine.key == " ") apply_step(engine, screen);
    } while (engine.key != " " || stepping_goes_on(engine, screen));
    show_end(console, engine, screen);
}

}  // namespace kelno
