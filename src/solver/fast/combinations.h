// The search shared by subsets and fish: n of a unit's elements (at most
// nine, each given by the mask of its cross values) whose masks together
// span exactly n cross values. A partial choice that already spans more
// than n is passed over with everything that extends it: spans only grow.
#pragma once

#include "solver/fast/tables.h"

namespace kelno::fast {

// found(chosen, spanned): chosen has bit i for element i of the choice.
template <class Found>
void spanning_choices(const Mask* masks, int count, int n, int first, int depth, Mask chosen, Mask spanned,
                      Found& found) {
    for (int i = first; i <= count - (n - depth); ++i) {
        const Mask span = static_cast<Mask>(spanned | masks[i]);
        if (count_of(span) > n) continue;
        if (depth + 1 == n) {
            found(static_cast<Mask>(chosen | bit(i)), span);
        } else {
            spanning_choices(masks, count, n, i + 1, depth + 1, static_cast<Mask>(chosen | bit(i)), span, found);
        }
    }
}

// Valid elements have 2 to n cross values; a choice of n of them spanning at
// most n spans exactly n, each having two or more.
template <class Found>
void find_spanning(const Mask* masks, int count, int n, Found found) {
    if (count >= n) spanning_choices(masks, count, n, 0, 0, 0, 0, found);
}

}  // namespace kelno::fast
