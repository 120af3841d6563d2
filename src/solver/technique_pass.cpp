// One technique pass: every technique reads the grid as it stood at the
// start of the pass, writes its eliminations into cand_next, and the commit
// at the end applies them together with the singles.
#include "solver/engine.h"
#include "solver/techniques.h"

namespace kelno {

void Engine::technique_pass() {
    recording = record_findings || activity == activity_step_through;
    if (recording) findings.clear();
    load_bits();
    take_snapshot();
    if (preview_only == 0) find_singles();
    for (auto& row : tech) row[tech_would_help] = 0;
    marked_technique = static_cast<Int>(activity == activity_step_through && key.size() == 1 ? technique_of_letter(key[0]) : -1);
    if (!skip_switched_off || tech[0][tech_on] == 1 || tech[1][tech_on] == 1) locked_candidates();
    subset_phase();
    if (marked_technique >= 0) mark_findings();
    if (preview_only == 1) return;
    commit();
}

void Engine::take_snapshot() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int d = 1; d <= 9; ++d) {
                cand_next[x][y][d] = cand[x][y][d];
                aux_grid[x][y][d] = 0;
            }
        }
    }
}

void Engine::commit() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int d = 1; d <= 9; ++d) cand[x][y][d] = cand_next[x][y][d];
        }
    }
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (single_found[x][y] == 0) continue;
            cell_x = static_cast<Int>(x);
            cell_y = static_cast<Int>(y);
            digit = static_cast<Int>(single_found[x][y] < 0 ? -single_found[x][y] : single_found[x][y]);
            cand[x][y][0] = digit;
            place_digit();
        }
    }
    check_consistency();
}

}  // namespace kelno
