// The solver driver: passes from the givens until a pass changes nothing
// that is counted or the grid is found impossible.
#include "solver/engine/engine.h"

namespace kelno {

void Engine::solve() {
    keep_alive();
    solve_from_givens();
}

void Engine::solve_from_givens() {
    init_candidates();
    solve_count = 729;
    pass_count = -1;
    // Counting filled cells instead of flags makes a pass that only
    // eliminates look like no progress; the generators rely on exactly that.
    const bool counting = solver_mode == counting_mode || activity == activity_rating_singles;
    do {
        previous_count = solve_count;
        // init_candidates and each pass leave the masks matching cand, and
        // nothing else writes cand during a solve.
        if (solver_mode != technique_mode) {
            generation_pass_on_loaded_bits();
        } else {
            technique_pass_on_loaded_bits();
        }
        ++pass_count;
        // Both kinds of pass end with the masks matching cand (the technique
        // pass loads them again after its commit, and a preview leaves cand
        // as it found it), and every flag of a solve is 0 or 1: so the flags
        // are counted from the masks.
        solve_count = 0;
        empty_count = 0;
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (!counting) {
                    solve_count = static_cast<Int>(solve_count + count_of(bits.cell[x][y]));
                } else if (cand[x][y][0] != 0) {
                    ++solve_count;
                } else {
                    empty_cells[empty_count++] = empty_cell_code(x, y);
                }
            }
        }
        if (pass_log != nullptr) log_pass();
    } while (solve_count != previous_count && contradiction != 1);
}

}  // namespace kelno
