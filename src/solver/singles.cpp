// Hidden singles in boxes, columns and rows, then naked singles. The
// technique pass collects them in single_found (a later find for the same
// cell replaces an earlier one, so a naked single wins); the generation pass
// places each one the moment it is found.
#include <bit>

#include "solver/engine.h"
#include "solver/unit_geometry.h"

namespace kelno {

// Digit d in unit u of the unit scans, as bits of the unit's cell order: a
// box walked down its columns, a column from the top, a row from the left.
Mask Engine::scan_unit_mask(int u, int d) const {
    if (u < 9) {
        const int stack = u / 3, band = u % 3;
        Mask m = 0;
        for (int i = 0; i < 3; ++i) m = static_cast<Mask>(m | (bits.column_segment(d, 3 * stack + i, band) << (3 * i)));
        return m;
    }
    return u < 18 ? bits.column[d][u - 9] : bits.row[d][u - 18];
}

void Engine::find_singles() {
    for (int u = 0; u < 27; ++u) {
        // The counts are taken once per unit: a placement inside the unit
        // clears the digit from the other cells, so no recount is needed.
        for (int d = 1; d <= 9; ++d) digit_count[d] = static_cast<Int>(count_of(scan_unit_mask(u, d)));
        for (int d = 1; d <= 9; ++d) {
            if (digit_count[d] != 1) continue;
            // Flags only go in a pass, so the one cell counted is the only
            // one that can still hold the digit.
            const Mask m = scan_unit_mask(u, d);
            if (m == 0) continue;
            const Cell cell = scan_units[u][std::countr_zero(m)];
            // A digit placed in the unit counts its own cell; skip it there.
            if (cand[cell.x][cell.y][0] != d) take_single(cell.x, cell.y, d);
        }
    }
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (cand[x][y][0] != 0 || count_of(bits.cell[x][y]) != 1) continue;
            take_single(x, y, -std::countr_zero(bits.cell[x][y]));
        }
    }
}

}  // namespace kelno
