// The candidate grid: building it from the puzzle, placing a digit, and the
// check that tells whether the grid has become impossible.
#include "solver/engine.h"
#include "solver/unit_geometry.h"

namespace kelno {

void Engine::init_candidates() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            cand[x][y][0] = 0;
            single_found[x][y] = 0;
            for (int d = 1; d <= 9; ++d) {
                cand[x][y][d] = 1;
                cand_next[x][y][d] = 1;
            }
        }
    }
    // Conflicting givens are not caught here: each clears the other's flag,
    // and the first consistency check of the solve reports it.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (puzzle[x][y] == 0) continue;
            cell_x = static_cast<Int>(x);
            cell_y = static_cast<Int>(y);
            digit = puzzle[x][y];
            cand[x][y][0] = digit;
            place_digit();
        }
    }
}

void Engine::place_digit() {
    // The placed digit's own flag keeps its value: placing a digit that was
    // already eliminated leaves the cell with no flag, which the check sees.
    for (int d = 1; d <= 9; ++d) {
        if (d != digit) cand[cell_x][cell_y][d] = 0;
    }
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            const bool same_column = i == cell_x;
            const bool same_row = j == cell_y;
            const bool same_box = i / 3 == cell_x / 3 && j / 3 == cell_y / 3;
            if (same_column != same_row || (same_box && !(same_column && same_row))) cand[i][j][digit] = 0;
        }
    }
}

void Engine::check_consistency() {
    contradiction = 0;
    // Boxes, columns, rows: a unit without a flag for some digit has no room
    // for it. A placed cell counts through the flag of its own digit.
    for (const Unit& unit : scan_units) {
        for (int d = 1; d <= 9; ++d) digit_count[d] = 0;
        for (const Cell cell : unit) {
            for (int d = 1; d <= 9; ++d) digit_count[d] += cand[cell.x][cell.y][d];
        }
        for (int d = 1; d <= 9; ++d) {
            if (digit_count[d] == 0) contradiction = 1;
        }
    }
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (cand[x][y][0] != 0) continue;
            int flags = 0;
            for (int d = 1; d <= 9; ++d) flags += cand[x][y][d];
            if (flags == 0) contradiction = 1;
        }
    }
}

}  // namespace kelno
