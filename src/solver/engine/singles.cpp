// Hidden singles in boxes, columns and rows, then naked singles. The
// technique pass collects them in single_found (a later find for the same
// cell replaces an earlier one, so a naked single wins); the generation pass
// places each one the moment it is found.

#include "solver/engine/engine.h"
#include "solver/unit_geometry.h"

namespace kelno {

namespace {

// The digits with exactly one flag among the nine cells at(0..8), less
// those whose one flag is that of the cell where the digit is placed: a
// digit placed in the unit counts its own cell, which is no single. The
// cells come from a function of the position, not from a table, so each
// kind of unit reads its masks at fixed offsets.
template <typename At>
Mask singles_among(const CandidateBits& bits, At at) {
    Mask once = 0, twice = 0, own = 0;
    for (int i = 0; i < 9; ++i) {
        const Cell cell = at(i);
        const Mask m = bits.cell[cell.x][cell.y];
        twice = static_cast<Mask>(twice | (once & m));
        once = static_cast<Mask>(once | m);
        own = static_cast<Mask>(own | (m & bits.placed[cell.x][cell.y]));
    }
    return static_cast<Mask>(once & ~twice & ~own);
}

Cell at(int x, int y) { return {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)}; }

}  // namespace

// Unit u of scan_units.
Mask Engine::hidden_singles(int u) const {
    if (u < 9) return singles_among(bits, [u](int i) { return box_cell(u, i); });
    if (u < 18) return singles_among(bits, [u](int i) { return at(u - 9, i); });
    return singles_among(bits, [u](int i) { return at(i, u - 18); });
}

void Engine::find_singles() {
    for (int u = 0; u < 27; ++u) {
        const Unit& unit = scan_units[u];
        // The counts are taken once per unit: a placement inside the unit
        // clears the digit from the other cells, so no recount is needed.
        const Mask singles = hidden_singles(u);
        if (singles == 0) continue;
        for (int d = 1; d <= 9; ++d) {
            if ((singles & bit(d)) == 0) continue;
            for (const Cell cell : unit) {
                if ((bits.cell[cell.x][cell.y] & bit(d) & ~bits.placed[cell.x][cell.y]) != 0) {
                    take_single(cell.x, cell.y, d);
                    if (recording) note_single(cell, d, u);
                }
            }
        }
    }
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (bits.placed[x][y] != bit(0) || count_of(bits.cell[x][y]) != 1) continue;
            take_single(x, y, -lowest_bit(bits.cell[x][y]));
            if (recording) note_single(at(x, y), -lowest_bit(bits.cell[x][y]), -1);
        }
    }
}

}  // namespace kelno
