// The generator: a random complete grid, then attempts with random
// symmetries, each building clues from the grid, removing what the chosen
// difficulty allows and rating the result, until the rating is the one asked.
#include <array>
#include <optional>
#include <string_view>

#include "generation/generation_support.h"
#include "screens/rate_puzzle.h"

namespace kelno {

namespace {

constexpr std::array<std::string_view, 4> difficulty_menu{
    "press 1 for an easy puzzle",
    "press 2 for a moderate puzzle",
    "press 3 for a hard puzzle",
    "press 4 for a lucky dip",
};

constexpr int lucky_dip = 3;
constexpr int strongest_weakened = 4;
constexpr int fewest_clues_to_weaken = 29;
// With one symmetry for every attempt, the attempts on a grid differ only
// in the clues they remove, and some grids give no puzzle of a difficulty
// under some symmetry (full symmetry often gives none but easy ones), so a
// grid that has not given one in this many attempts is replaced.
constexpr int attempts_per_grid = 20;

// The subgroups a strong symmetry weakens to, one drawn at random when
// there is a choice: full becomes 2, 3 or 4; quarter turn becomes half turn;
// both diagonals 6 on a draw of 1, else 7; horizontal and vertical 5 on a
// draw of 1, else 6.
struct Weakening {
    std::array<Int, 3> options;
    int count;
};

constexpr std::array<Weakening, strongest_weakened + 1> weakenings{{
    {{0, 0, 0}, 0},
    {{2, 3, 4}, 3},
    {{6, 0, 0}, 1},
    {{7, 6, 0}, 2},
    {{6, 5, 0}, 2},
}};

void choose_difficulty(Workbench& bench) {
    bench.platform.clear_screen();
    bench.platform.locate(1, 1);
    for (std::string_view line : difficulty_menu) bench.platform.print_line(line);
    generation::poll_until(bench, bench.work_string, [](const std::string& k) {
        const int value = generation::digit_value(k);
        return value > 0 && value < 5;
    });
    bench.target_level = static_cast<Int>(generation::digit_value(bench.work_string) - 1);
}

void make_complete_grid(Workbench& bench) {
    bench.fill_from_solution = 0;
    do {
        bench.fill_grid();
    } while (bench.contradiction != 0);
    bench.fill_from_solution = 1;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) bench.aux_grid[x][y][0] = bench.cand[x][y][0];
}

void weaken_symmetry(Workbench& bench) {
    const Weakening& weakening = weakenings[bench.symmetry];
    const int choice = weakening.count > 1 ? generation::random_below(bench, weakening.count) : 0;
    bench.symmetry = weakening.options[choice];
}

int count_clues(const Workbench& bench) {
    int clues = 0;
    for (const auto& column : bench.puzzle)
        for (Int cell : column) clues += cell != 0;
    return clues;
}

// Clues from the grid, then removal; a strong symmetry that keeps 29 clues
// or more is weakened and the clues are built afresh. A symmetry asked for
// is neither drawn nor weakened.
void build_symmetric_puzzle(Workbench& bench, std::optional<Int> asked) {
    bench.symmetry = asked ? *asked : static_cast<Int>(1 + generation::random_below(bench, 7));
    bench.symmetry_pass = 1;
    do {
        if (bench.symmetry_pass > 1) weaken_symmetry(bench);
        bench.fill_grid();
        bench.solver_level = bench.target_level;
        bench.remove_clues();
        bench.clue_count = static_cast<Int>(count_clues(bench));
        ++bench.symmetry_pass;
    } while (!asked && bench.symmetry <= strongest_weakened && bench.clue_count >= fewest_clues_to_weaken);
}

void run_attempts(Workbench& bench, std::optional<Int> symmetry) {
    bench.attempt_count = 0;
    while (true) {
        if (symmetry && bench.attempt_count > 0 && bench.attempt_count % attempts_per_grid == 0) {
            bench.symmetry = *symmetry;
            make_complete_grid(bench);
        }
        ++bench.attempt_count;
        build_symmetric_puzzle(bench, symmetry);
        // The lowest level that completes the puzzle; never above the
        // level the removal used, which completed it.
        bench.fast_solve_to_lowest_level();
        if (bench.attempt_count % 5 == 0) bench.platform.print(".");
        if (bench.target_level == lucky_dip) bench.target_level = bench.solver_level;
        if (bench.solver_level == bench.target_level) return;
    }
}

}  // namespace

// The first grid walks the orbits of whatever symmetry the last feature of
// this kind left; the grids that replace it with a symmetry asked for, that
// one.
void Workbench::generate_at_target_level(std::optional<Int> every_symmetry) {
    activity = activity_generation;
    make_complete_grid(*this);
    run_attempts(*this, every_symmetry);
}

void Workbench::generate_puzzle() {
    choose_difficulty(*this);
    platform.clear_screen();
    platform.locate(1, 1);
    platform.print("creating puzzle");
    generate_at_target_level();
    rate_puzzle(*this);
}

}  // namespace kelno
