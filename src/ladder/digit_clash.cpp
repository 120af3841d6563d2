/*
 * Applies the assumption to two shared records, the digit's open places and the units that already
 * hold it, then sweeps the units against both until one runs out of places or a pass places
 * nothing.
 */
#include "ladder/digit_clash.h"

#include "ladder/cell_bits.h"

namespace kelno::ladder {

bool digit_clash(const CandidateGrid& grid, int cell, int d, bool on) {
    CellBits open = digit_cells(grid, d);  // places not yet decided
    CellBits placed;
    std::array<bool, unit_count> done{};  // the unit holds the digit
    for (int u = 0; u < unit_count; ++u)
        for (const int c : unit_cells[u]) done[u] = done[u] || grid.value(c) == d;
    const auto place = [&](int c) {
        placed.set(c);
        open = open.without(peer_bits[c]);
        CellBits self;
        self.set(c);
        open = open.without(self);
        for (const int kind : {column_unit, row_unit, box_unit}) done[unit_of(c, kind)] = true;
    };
    if (on) {
        place(cell);
    } else {
        CellBits self;
        self.set(cell);
        open = open.without(self);
    }
    // A placement can leave a unit passed earlier in the sweep with one place or none, hence
    // another pass.
    for (bool changed = true; changed;) {
        changed = false;
        for (int u = 0; u < unit_count; ++u) {
            // Placing clears the cell and its peers from open, so a unit holding the digit would
            // look like a clash below.
            if (done[u]) continue;
            CellBits left = open;
            left &= unit_bits[u];
            if (!left.any()) return true;
            if (left.several()) continue;
            place(left.next(0));
            changed = true;
        }
    }
    return false;
}

}  // namespace kelno::ladder
