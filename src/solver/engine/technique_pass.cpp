// One technique pass: every technique reads the grid as it stood at the
// start of the pass, writes its eliminations into cand_next, and the commit
// at the end applies them together with the singles.
#include <cstring>

#include "solver/engine/engine.h"
#include "solver/grid_bits.h"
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

// cand_next and the marks by cell, nine flags at a time; entry 0 of either
// is no flag and stays as it is.
void Engine::take_snapshot() {
    pass_cleared = {};
    constexpr std::size_t flags = 9 * sizeof(Int);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            std::memcpy(&cand_next[x][y][1], &cand[x][y][1], flags);
            std::memset(&aux_grid[x][y][1], 0, flags);
        }
    }
}

// cand_next differs from cand in the flags the pass eliminated, which
// pass_cleared holds: the commit clears those in cand and in the masks
// instead of copying the grid, so the masks, which matched cand when the
// pass began and follow every placement, still match it at the end and the
// consistency check reads them without a reload. Clearing only ever clears,
// so each cell's eliminations may go just before its own placement.
//
// single_found keeps the singles of the earlier passes of a solve too.
// Placing one of those again changes nothing (its digit left its peers
// then, and no flag comes back), so only the new ones are placed; the last
// single still names cell_x, cell_y and digit, as if all were.
void Engine::commit() {
    Int last_x = -1, last_y = 0, last_digit = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const Mask cleared = pass_cleared[x][y];
            if (cleared != 0) {
                for (const int d : bits_of(cleared)) cand[x][y][d] = 0;
                bits.cell[x][y] = static_cast<Mask>(bits.cell[x][y] & ~cleared);
            }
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
    check_loaded_bits();
}

}  // namespace kelno
