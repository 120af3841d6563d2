// The search shared by naked subsets, hidden subsets and fish: choose n of a
// unit's nine elements, each with 2 to n candidates, and accept the choice
// when the union of their candidates (the cover set) has exactly n members.
#pragma once

#include <array>

#include "solver/unit_geometry.h"

namespace kelno {

// How one search sees the grid: map[v][w] is the candidate that cross value v
// of element w stands for. Elements and cross values are numbered from their
// base (0 for positions and lines, 1 for digits), so both index 0..9.
using PairMap = std::array<std::array<Candidate, 10>, 10>;

// The views of the 27 units, indexed by 9 * kind + unit, for the two
// searches inside a unit: with digits as the cross values (naked subsets,
// map[digit][position]) or as the elements (hidden subsets,
// map[position][digit]).
constexpr std::array<PairMap, 27> unit_views(bool digits_are_elements) {
    std::array<PairMap, 27> maps{};
    for (int kind = column_unit; kind <= box_unit; ++kind) {
        for (int u = 0; u < 9; ++u) {
            for (int p = 0; p < 9; ++p) {
                const Cell cell = subset_cell(kind, u, p);
                for (int d = 1; d <= 9; ++d) {
                    const Candidate c{cell.x, cell.y, static_cast<std::int8_t>(d)};
                    if (digits_are_elements)
                        maps[9 * kind + u][p][d] = c;
                    else
                        maps[9 * kind + u][d][p] = c;
                }
            }
        }
    }
    return maps;
}

// Visits every set of n valid elements (2 <= elem_count <= n) once, in
// lexicographic order, with combo[1..n] holding the set at each visit. The
// valid elements are listed first, so the levels k = 1..n step through that
// list and an invalid element costs nothing at any level; the visits are
// those of stepping through all elements and passing over the invalid ones.
// A loop over k rather than recursion: the generators call it millions of
// times. pruned(k) is asked of every partial set combo[1..k] as it forms, so
// the caller may keep per-level state in it; it may pass over that set with
// every set that extends it, and answers true only where none of those matters.
template <typename Count, typename Visit, typename Prune>
void enumerate_combinations(std::array<Count, 5>& combo, const std::array<Count, 10>& elem_count, int n,
                            int base, Visit&& visit, Prune&& pruned) {
    std::array<Count, 9> valid{};
    int count = 0;
    // Each element is written at the end of the list and kept there only if
    // valid: count never passes the element's own place, and there is no
    // branch to mispredict.
    for (int e = base; e < base + 9; ++e) {
        valid[count] = static_cast<Count>(e);
        count += elem_count[e] >= 2 && elem_count[e] <= n;
    }
    // index[k] is the place in the list of combo[k]; level k can go no
    // further than leaves room for the n - k elements after it.
    std::array<int, 5> index{};
    int k = 1;
    while (true) {
        if (index[k] > count - (n - k) - 1) {
            if (k == 1) return;
            ++index[--k];
            continue;
        }
        combo[k] = valid[index[k]];
        if (!pruned(k)) {
            if (k == n) {
                visit();
            } else {
                index[k + 1] = index[k] + 1;
                ++k;
                continue;
            }
        }
        ++index[k];
    }
}

}  // namespace kelno
