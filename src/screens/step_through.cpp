#include "screens/step_through.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "rating/technique_switches.h"
#include "screens/solver_screen.h"
#include "platform/keys.h"
#include "shell/workbench.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

// Besides these, every technique letter.
constexpr auto step_keys = std::to_array<std::string_view>({" ", "a", "#", "e", escape_key});

bool is_step_key(const std::string& key) {
    return is_technique_key(key) || std::find(step_keys.begin(), step_keys.end(), key) != step_keys.end();
}

void start(Workbench& bench) {
    bench.platform.text_colour(colour_light_grey);
    bench.engine.key.clear();
    disable_all_techniques(bench.engine);
    bench.engine.activity = activity_step_through;
    bench.engine.init_candidates();
    bench.engine.contradiction = 0;
    bench.solver_screen.show_elims = 0;
    bench.solver_screen.cand_total = 0;
    draw_frame(bench);
    bench.platform.locate(1, 1);
    bench.platform.print_line("         ");
}

void preview(Workbench& bench) {
    bench.engine.preview_only = 1;
    bench.engine.technique_pass();
    refresh_board(bench, bench.solver_screen.show_elims != 0);
    bench.platform.locate(2, 1);
    bench.platform.print_line("press space for singles or eliminations");
    bench.platform.locate(3, 29);
    bench.platform.print_line("esc=menu");
}

// "#" after a step must not repeat it, so a space in `key` becomes "#"; a
// technique letter there stays, and so stays selected for its marks.
void take_step_key(Workbench& bench) {
    std::string step_key;
    do step_key = bench.key_waits.poll();
    while (!is_step_key(step_key));
    if (step_key == "a") toggle_all_techniques(bench.engine);
    toggle_technique(bench.engine, step_key);
    Int& show_elims = bench.solver_screen.show_elims;
    if (step_key == "#") {
        show_elims = static_cast<Int>(1 - show_elims);
        if (bench.engine.key == " ") bench.engine.key = "#";
    } else {
        bench.engine.key = step_key;
    }
}

// The first step always counts as a change, since `cand_total` starts at 0.
// A step that changes nothing is stuck only when no switched-off technique
// would help either.
void apply_step(Engine& engine, SolverScreenState& screen) {
    screen.show_elims = 0;
    engine.preview_only = 0;
    engine.previous_count = screen.cand_total;
    screen.can_go_on = 1;
    engine.technique_pass();
    engine.solve_count = 0;
    screen.cand_total = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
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
    disable_all_techniques(engine);
}

bool stepping_goes_on(const Engine& engine, const SolverScreenState& screen) {
    return engine.solve_count != 81 && engine.contradiction != 1 && screen.can_go_on != 0;
}

// Each message is as long as the prompt it overwrites, blanks included.
void show_end(Workbench& bench) {
    Engine& engine = bench.engine;
    if (engine.solve_count == 81)
        for (auto& row : engine.tech) row[tech_would_help] = 0;
    engine.preview_only = 0;
    refresh_board(bench, bench.solver_screen.show_elims != 0);
    Platform& platform = bench.platform;
    platform.locate(2, 1);
    if (bench.solver_screen.can_go_on == 0) platform.print_line("kelno sudoku can't solve this puzzle   ");
    if (engine.solve_count == 81 && engine.contradiction == 0)
        platform.print_line("puzzle solved                          ");
    if (engine.contradiction == 1) platform.print_line("this puzzle has no solution            ");
    platform.locate(3, 1);
    platform.print_line("press escape for menu or press e to end");
    do engine.key = bench.key_waits.poll();
    while (!is_leave_key(engine.key));
}

}  // namespace

void step_through(Workbench& bench) {
    start(bench);
    do {
        preview(bench);
        take_step_key(bench);
        if (is_leave_key(bench.engine.key)) return;
        if (bench.engine.key == " ") apply_step(bench.engine, bench.solver_screen);
    } while (bench.engine.key != " " || stepping_goes_on(bench.engine, bench.solver_screen));
    show_end(bench);
}

}  // namespace kelno
