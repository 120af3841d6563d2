// The orders the SE scale's referee walks the grid in. The path takes the
// first step its searches meet, so these orders decide which of two steps of
// the same difficulty comes first, and with that EP and ED.
#pragma once

#include <array>
#include <cstdint>

#include "ladder/candidate_grid.h"

namespace kelno::ladder {

// Boxes in reading order, then columns, then rows.
inline constexpr std::array<std::int8_t, unit_count> region_order = [] {
    std::array<std::int8_t, unit_count> order{};
    for (int r = 0; r < 9; ++r) {
        const int band = r / 3;
        const int stack = r % 3;
        order[r] = static_cast<std::int8_t>(unit_number(box_unit, 3 * stack + band));
        order[9 + r] = static_cast<std::int8_t>(unit_number(column_unit, r));
        order[18 + r] = static_cast<std::int8_t>(unit_number(row_unit, r));
    }
    return order;
}();

// The nine regions of one kind in that order: 0 boxes, 1 columns, 2 rows.
constexpr int region_of_kind(int kind_rank, int i) { return region_order[9 * kind_rank + i]; }
inline constexpr int boxes_rank = 0;
inline constexpr int columns_rank = 1;
inline constexpr int rows_rank = 2;

// Cells row by row from the top left.
constexpr int reading_cell(int i) { return cell_of(i % 9, i / 9); }

// Each cell's peers in that order.
inline constexpr std::array<std::array<std::int8_t, 20>, cell_count> peers_in_reading_order = [] {
    std::array<std::array<std::int8_t, 20>, cell_count> all{};
    for (int c = 0; c < cell_count; ++c) {
        int n = 0;
        for (int j = 0; j < cell_count; ++j)
            if (sees(c, reading_cell(j))) all[c][n++] = static_cast<std::int8_t>(reading_cell(j));
    }
    return all;
}();

// The k-subsets of 0..n-1 as bit masks in ascending order of the mask.
template <class Visit>
bool for_each_combination(int k, int n, Visit visit) {
    if (k == 0) return visit(Mask{0});
    for (unsigned m = (1u << k) - 1; m < (1u << n);) {
        if (visit(static_cast<Mask>(m))) return true;
        const unsigned lowest = m & -m;
        const unsigned ripple = m + lowest;
        m = ripple | (((m ^ ripple) >> 2) / lowest);
    }
    return false;
}

// The k-subsets of the members of `within`, in the same ascending order of
// the mask: spreading the combinations of as many bits onto those members
// keeps their order.
template <class Visit>
bool for_each_subset(int k, Mask within, Visit visit) {
    std::array<int, 16> members{};
    int n = 0;
    for (const int b : bits_of(within)) members[static_cast<std::size_t>(n++)] = b;
    return for_each_combination(k, n, [&](Mask chosen) {
        Mask spread = 0;
        for (const int i : bits_of(chosen)) spread = static_cast<Mask>(spread | bit(members[static_cast<std::size_t>(i)]));
        return visit(spread);
    });
}

}  // namespace kelno::ladder
