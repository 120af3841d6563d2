// Hidden singles in boxes, columns and rows, then naked singles. The
// technique pass collects them in single_found (a later find for the same
// cell replaces an earlier one, so a naked single wins); the generation pass
// places each one the moment it is found.
#include "solver/engine.h"
#include "solver/unit_geometry.h"

namespace kelno {

void Engine::find_singles() {
    for (const Unit& unit : scan_units) {
        // The counts are taken once per unit: a placement inside the unit
        // clears the digit from the other cells, so no recount is needed.
        for (int d = 1; d <= 9; ++d) digit_count[d] = 0;
        for (const Cell cell : unit) {
            for (int d = 1; d <= 9; ++d) digit_count[d] += cand[cell.x][cell.y][d];
        }
        for (int d = 1; d <= 9; ++d) {
            if (digit_count[d] != 1) continue;
            // A digit placed in the unit counts its own cell; skip it there.
            for (const Cell cell : unit) {
                if (cand[cell.x][cell.y][d] == 1 && cand[cell.x][cell.y][0] != d) take_single(cell.x, cell.y, d);
            }
        }
    }
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (cand[x][y][0] != 0) continue;
            int flags = 0;
            int last = 0;
            for (int d = 1; d <= 9; ++d) {
                if (cand[x][y][d] == 1) {
                    ++flags;
                    last = d;
                }
            }
            if (flags == 1) take_single(x, y, -last);
        }
    }
}

}  // namespace kelno
