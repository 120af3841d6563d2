// The pass of the generation features: the same searches as the technique
// pass, chosen by solver_level, each finding acting on cand at once so that
// every later search sees it. Nothing is recorded.
#include "solver/engine/engine.h"

namespace kelno {

void Engine::generation_pass() {
    load_bits();
    generation_pass_on_loaded_bits();
}

// Every change this pass makes goes through place_digit and take_target,
// which keep the masks; so the check at the end can read them, and the
// next pass of the same solve can start from them.
void Engine::generation_pass_on_loaded_bits() {
    in_generation_pass = 1;
    recording = false;
    find_singles();
    if (solver_level >= 1) {
        count_empty_cells();
        locked_candidates();
        if (solver_level >= 2) subset_phase();
    }
    in_generation_pass = 0;
    check_loaded_bits();
}

// Counted once, after the singles; eliminations later in the pass do not
// change them, they only decide which subset searches run.
void Engine::count_empty_cells() {
    for (int i = 0; i < 9; ++i) {
        column_empty_count[i] = 0;
        row_empty_count[i] = 0;
        box_empty_count[i] = 0;
    }
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (cand[x][y][0] != 0) continue;
            ++column_empty_count[x];
            ++row_empty_count[y];
            ++box_empty_count[3 * (x / 3) + y / 3];
        }
    }
}

}  // namespace kelno
