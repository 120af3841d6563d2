// What the beyond-SE searches share: the cells that see every cell of a
// set, and those cells' candidates taken into a step in reading order.
#pragma once

#include "ladder/cell_bits.h"
#include "ladder/se_order.h"
#include "ladder/step.h"

namespace kelno::ladder {

template <class Cells>
CellBits seen_by_every(const Cells& cells) {
    CellBits seen;
    bool first = true;
    for (const int c : cells) {
        if (first) seen = peer_bits[c];
        else seen &= peer_bits[c];
        first = false;
    }
    return seen;
}

// The cells of `cells` that hold d, each once, lose d.
inline void remove_digit(Step& step, const CandidateGrid& grid, const CellBits& cells, int d) {
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        if (!cells.has(cell) || !grid.has(cell, d)) continue;
        const CellDigit removed{static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)};
        bool known = false;
        for (const CellDigit& e : step.eliminations) known = known || e == removed;
        if (!known) step.eliminations.push_back(removed);
    }
}

}  // namespace kelno::ladder
