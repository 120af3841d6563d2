// One technique pass: every technique reads the grid as it stood at the
// start of the pass, writes its eliminations into cand_next, and the commit
// at the end applies them together with the singles.
#include "solver/engine.h"
#include "solver/techniques.h"

namespace kelno {

void Engine::technique_pass() {
    load_bits();
    technique_pass_on_loaded_bits();
}

void Engine::technique_pass_on_loaded_bits() {
    recording = record_findings || activity == activity_step_through;
    if (recording) findings.clear();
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
    pass_eliminates = false;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int d = 1; d <= 9; ++d) {
                cand_next[x][y][d] = cand[x][y][d];
                aux_grid[x][y][d] = 0;
            }
        }
    }
}

// A pass that eliminates nothing leaves cand_next equal to cand, and the
// masks, which matched cand when the pass began, follow every placement: so
// such a pass (most passes of an easy puzzle) copies nothing and loads
// nothing again.
void Engine::commit() {
    if (pass_eliminates) {
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                for (int d = 1; d <= 9; ++d) cand[x][y][d] = cand_next[x][y][d];
            }
        }
    }
    // single_found keeps the singles of the earlier passes of a solve too.
    // Placing one of those again changes nothing (its digit left its peers
    // then, and no flag comes back), so only the new ones are placed; the
    // last single still names cell_x, cell_y and digit, as if all were.
    Int last_x = -1, last_y = 0, last_digit = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (single_found[x][y] == 0) continue;
            last_x = static_cast<Int>(x);
            last_y = static_cast<Int>(y);
            last_digit = static_cast<Int>(single_found[x][y] < 0 ? -single_found[x][y] : single_found[x][y]);
            if (cand[x][y][0] == last_digit) continue;
            cell_x = last_x;
            cell_y = last_y;
            digit = last_digit;
            cand[x][y][0] = digit;
            bits.placed[x][y] = bit(digit);
            place_digit();
        }
    }
    if (last_x >= 0) {
        cell_x = last_x;
        cell_y = last_y;
        digit = last_digit;
    }
    if (pass_eliminates) {
        check_consistency();
    } else {
        check_loaded_bits();
    }
}

}  // namespace kelno
