// The second phase of a pass: naked subsets, hidden subsets and fish of
// sizes 2, 3 and 4, as one search over different views of the grid.
#include "solver/engine.h"
#include "solver/subset_enumeration.h"
#include "solver/unit_geometry.h"

namespace kelno {

void Engine::subset_phase() {
    for (subset_size = 2; subset_size <= 4; ++subset_size) {
        for (unit_index = 0; unit_index < 9; ++unit_index) {
            for (unit_kind = column_unit; unit_kind <= box_unit; ++unit_kind) {
                if (unit_searched(unit_kind, unit_index)) naked_subset_search();
            }
            for (unit_kind = column_unit; unit_kind <= box_unit; ++unit_kind) {
                if (unit_searched(unit_kind, unit_index)) hidden_subset_search();
            }
        }
        for (fish_digit = 1; fish_digit <= 9; ++fish_digit) {
            for (fish_on_rows = 0; fish_on_rows <= 1; ++fish_on_rows) fish_search();
        }
    }
}

// The generation pass skips units with fewer than 2n empty cells: there a
// subset of size n is always matched by a smaller one or by singles.
bool Engine::unit_searched(int kind, int u) const {
    if (in_generation_pass == 0) return true;
    const int needed = 2 * subset_size;
    switch (kind) {
    case column_unit: return column_empty_count[u] >= needed;
    case row_unit: return row_empty_count[u] >= needed;
    default: return box_empty_count[u] >= needed;
    }
}

void Engine::subset_search() {
    const PairMap& map = *pair_map;
    // The counts are taken once, when the unit's search starts; in the
    // generation pass the cover test still sees every elimination made since.
    for (int e = element_base; e < element_base + 9; ++e) {
        int count = 0;
        for (int v = cross_base; v < cross_base + 9; ++v) {
            const Candidate c = map[v][e];
            count += cand[c.x][c.y][c.d];
        }
        elem_count[e] = static_cast<Int>(count);
    }
    enumerate_combinations(combo, elem_count, subset_size, element_base, [this] { test_cover(); });
}

void Engine::test_cover() {
    const PairMap& map = *pair_map;
    for (int v = cross_base; v < cross_base + 9; ++v) cover[v] = 0;
    int members = 0;
    for (int v = cross_base; v < cross_base + 9 && members <= subset_size; ++v) {
        for (int j = 1; j <= subset_size; ++j) {
            const Candidate c = map[v][combo[j]];
            if (cand[c.x][c.y][c.d] == 1) {
                cover[v] = 1;
                ++members;
                break;
            }
        }
    }
    if (members == subset_size) record_find();
}

void Engine::record_find() {
    const PairMap& map = *pair_map;
    std::array<bool, 10> in_combo{};
    for (int j = 1; j <= subset_size; ++j) in_combo[combo[j]] = true;
    bool mark = false;
    for (int v = cross_base; v < cross_base + 9; ++v) {
        if (cover[v] == 0) continue;
        for (int w = element_base; w < element_base + 9; ++w) {
            if (!in_combo[w]) mark = take_target(map[v][w]) || mark;
        }
    }
    if (!mark) return;
    // The pattern: every cross value of the cover set with every element of
    // the combination, whether or not it still holds the candidate.
    for (int v = cross_base; v < cross_base + 9; ++v) {
        if (cover[v] == 0) continue;
        for (int j = 1; j <= subset_size; ++j) {
            const Candidate c = map[v][combo[j]];
            aux_grid[c.x][c.y][c.d] = 1;
        }
    }
}

}  // namespace kelno
