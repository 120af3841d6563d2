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

// Visits every set of n valid elements (2 <= elem_count <= n) once, in
// lexicographic order, with combo[1..n] holding the set at each visit. Kept
// as a loop over a level k rather than recursion: the generators call it
// millions of times. pruned(k) may pass over the partial set combo[1..k]
// with every set that extends it, exactly as an invalid element is passed
// over; the caller answers true only where none of those sets matters.
template <typename Count, typename Visit, typename Prune>
void enumerate_combinations(std::array<Count, 5>& combo, const std::array<Count, 10>& elem_count, int n,
                            int base, Visit&& visit, Prune&& pruned) {
    auto valid = [&](int e) { return elem_count[e] >= 2 && elem_count[e] <= n; };
    auto max_of = [&](int k) { return base + 8 - n + k; };
    combo[1] = static_cast<Count>(base);
    int k = 1;
    for (;;) {
        if (valid(combo[k]) && !pruned(k)) {
            if (k < n) {
                combo[k + 1] = combo[k];
                ++k;
            } else {
                visit();
            }
        }
        ++combo[k];
        if (combo[k] <= max_of(k)) continue;
        while (k > 1) {
            --k;
            if (combo[k] < max_of(k)) break;
        }
        ++combo[k];
        if (combo[1] > max_of(1)) return;
    }
}

template <typename Count, typename Visit>
void enumerate_combinations(std::array<Count, 5>& combo, const std::array<Count, 10>& elem_count, int n,
                            int base, Visit&& visit) {
    enumerate_combinations(combo, elem_count, n, base, visit, [](int) { return false; });
}

}  // namespace kelno
