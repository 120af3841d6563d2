// The second phase of a pass: naked subsets, hidden subsets and fish of
// sizes 2, 3 and 4, as one search over different views of the grid.
#include <algorithm>

#include "solver/engine/engine.h"
#include "solver/engine/subset_enumeration.h"
#include "solver/unit_geometry.h"

namespace kelno {

// Only the searches read the line masks, so a pass that skips every size
// does not build them.
void Engine::subset_phase() {
    bool lines_loaded = false;
    for (subset_size = 2; subset_size <= 4; ++subset_size) {
        if (skip_switched_off && in_generation_pass == 0 && tech[naked_subset_technique(subset_size)][tech_on] == 0 &&
            tech[hidden_subset_technique(subset_size)][tech_on] == 0 && tech[fish_technique(subset_size)][tech_on] == 0)
            continue;
        if (!lines_loaded) load_line_masks();
        lines_loaded = true;
        const std::array<Mask, 3> searched = searched_units();
        for (unit_index = 0; unit_index < 9; ++unit_index) {
            for (unit_kind = column_unit; unit_kind <= box_unit; ++unit_kind) {
                if ((searched[unit_kind] & bit(unit_index)) != 0) naked_subset_search();
            }
            for (unit_kind = column_unit; unit_kind <= box_unit; ++unit_kind) {
                if ((searched[unit_kind] & bit(unit_index)) != 0) hidden_subset_search();
            }
        }
        for (fish_digit = 1; fish_digit <= 9; ++fish_digit) {
            for (fish_on_rows = 0; fish_on_rows <= 1; ++fish_on_rows) fish_search();
        }
    }
}

// The units searched at this size, bit u for unit u of each kind. The
// generation pass skips units with fewer than 2n empty cells: there a subset
// of size n is always matched by a smaller one or by singles.
std::array<Mask, 3> Engine::searched_units() const {
    if (in_generation_pass == 0) return {all_positions, all_positions, all_positions};
    const std::array<const std::array<Int, 9>*, 3> empty{&column_empty_count, &row_empty_count, &box_empty_count};
    std::array<Mask, 3> searched{};
    for (int kind = column_unit; kind <= box_unit; ++kind) {
        for (int u = 0; u < 9; ++u) {
            if ((*empty[kind])[u] >= 2 * subset_size) searched[kind] = static_cast<Mask>(searched[kind] | bit(u));
        }
    }
    return searched;
}

// The candidates of every element of the unit over the cross values, from
// the masks, which follow every elimination of the pass.
void Engine::load_element_masks(SubsetSearch search) {
    const int u = unit_index;
    const int b = search.element_base;
    if (search.family == naked_family) {
        const Unit& cells = subset_units[unit_kind][u];
        for (int e = 0; e < 9; ++e) element_masks[e] = bits.cell[cells[e].x][cells[e].y];
    } else if (search.family == fish_family) {
        const auto& lines = fish_on_rows != 0 ? bits.row[fish_digit] : bits.column[fish_digit];
        for (int e = 0; e < 9; ++e) element_masks[e] = lines[e];
    } else if (unit_kind == box_unit) {
        for (int e = b; e < b + 9; ++e) element_masks[e] = bits.box_positions(e, u);
    } else {
        for (int e = b; e < b + 9; ++e) element_masks[e] = unit_kind == column_unit ? bits.column[e][u] : bits.row[e][u];
    }
}

void Engine::subset_search(SubsetSearch search) {
    // The counts are taken once, when the unit's search starts; in the
    // generation pass the cover test still sees every elimination made since.
    // With fewer than n valid elements the enumeration visits nothing.
    load_element_masks(search);
    auto& barren = barren_masks[search_slot(search)];
    const int element_base = search.element_base;
    const auto first = element_masks.begin() + element_base;
    if (std::equal(barren.begin(), barren.end(), first)) return;
    for (int i = 0; i < 9; ++i) elem_count[element_base + i] = static_cast<Int>(count_of(first[i]));
    // A partial combination whose candidates already span more than n cross
    // values is passed over with all that extends it: a cover set only grows
    // as elements join, so none of those is a find, and as none is a find the
    // masks do not change before the enumeration leaves them. A full
    // combination is passed over unless its cover set has exactly n values:
    // the cover-set scan would reject it without a write.
    enumerate_combinations(
        combo, elem_count, subset_size, element_base, [this, search] { test_cover(search); },
        [this](int k) {
            spanned[k] = static_cast<Mask>(spanned[k - 1] | element_masks[combo[k]]);
            const int spread = count_of(spanned[k]);
            return k < subset_size ? spread > subset_size : spread != subset_size;
        });
    if (!found_in_search) std::copy(first, first + 9, barren.begin());
    found_in_search = false;
}

// Each search (family, unit or digit and orientation, size) has its own
// entry, 72 to a size.
int Engine::search_slot(SubsetSearch search) const {
    const int slot = search.family == fish_family ? 54 + 2 * (fish_digit - 1) + fish_on_rows
                                                  : 27 * search.family + 9 * unit_kind + unit_index;
    return 72 * (subset_size - 2) + slot;
}

// The cross values at which the elements outside the combination have
// candidates.
Mask Engine::outside_combination(int element_base) const {
    Mask inside = 0;
    for (int j = 1; j <= subset_size; ++j) inside = static_cast<Mask>(inside | bit(combo[j]));
    Mask m = 0;
    for (int e = element_base; e < element_base + 9; ++e) {
        if ((inside & bit(e)) == 0) m = static_cast<Mask>(m | element_masks[e]);
    }
    return m;
}

// The union of the masks is the cover set; the enumeration visits only a
// combination whose cover set has exactly n values.
void Engine::test_cover(SubsetSearch search) {
    const Mask cover_set = spanned[subset_size];
    // A find whose targets (the other elements at the cover set's cross
    // values) no longer hold a candidate changes nothing in either pass: no
    // flag to clear (the technique pass's cand_next lacks it since the
    // snapshot), no would-help flag, no mark.
    if ((outside_combination(search.element_base) & cover_set) == 0) return;
    for (int v = search.cross_base; v < search.cross_base + 9; ++v) cover[v] = (cover_set & bit(v)) != 0 ? 1 : 0;
    found_in_search = true;
    record_find(search);
    // In the generation pass the find acted on cand at once: the cover test
    // of the combinations still to come must see it. A find takes nothing
    // from the elements of its own combination, so the unions of the partial
    // set stay true; they are taken again all the same.
    if (in_generation_pass != 0) {
        load_element_masks(search);
        for (int j = 1; j <= subset_size; ++j) spanned[j] = static_cast<Mask>(spanned[j - 1] | element_masks[combo[j]]);
    }
}

void Engine::record_find(SubsetSearch search) {
    const PairMap& map = *search.pair_map;
    const int element_base = search.element_base, cross_base = search.cross_base;
    std::array<bool, 10> in_combo{};
    for (int j = 1; j <= subset_size; ++j) in_combo[combo[j]] = true;
    Finding* found = recording ? &scratch_finding : nullptr;
    if (found != nullptr) *found = Finding{};
    for (int v = cross_base; v < cross_base + 9; ++v) {
        if (cover[v] == 0) continue;
        for (int w = element_base; w < element_base + 9; ++w) {
            if (in_combo[w]) continue;
            if (take_target(map[v][w], search.technique) && found != nullptr) found->add_elimination(map[v][w]);
        }
    }
    if (found != nullptr && found->elimination_count > 0) note_subset(search, *found);
}

// The pattern: every cross value of the cover set with every element of
// the combination, whether or not it still holds the candidate.
void Engine::note_subset(SubsetSearch search, Finding& found) {
    const PairMap& map = *search.pair_map;
    const FindingKind kinds[] = {FindingKind::naked_subset, FindingKind::hidden_subset, FindingKind::fish};
    found.kind = kinds[search.family];
    found.technique = static_cast<std::int8_t>(search.technique);
    found.size = static_cast<std::int8_t>(subset_size);
    found.unit = {static_cast<std::int8_t>(unit_kind), static_cast<std::int8_t>(unit_index)};
    Mask elements = 0, crossing = 0;
    for (int j = 1; j <= subset_size; ++j) elements = static_cast<Mask>(elements | bit(combo[j]));
    for (int v = search.cross_base; v < search.cross_base + 9; ++v) {
        if (cover[v] == 0) continue;
        crossing = static_cast<Mask>(crossing | bit(v));
        for (int j = 1; j <= subset_size; ++j) found.add_pattern(map[v][combo[j]]);
    }
    if (search.family == fish_family) {
        found.base_rows = fish_on_rows != 0;
        found.base = elements;
        found.cover = crossing;
        found.digits = bit(fish_digit);
    } else {
        found.digits = search.family == naked_family ? crossing : elements;
    }
    findings.push_back(found);
}

}  // namespace kelno
