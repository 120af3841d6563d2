// The candidate grid: building it from the puzzle, placing a digit, and the
// check that tells whether the grid has become impossible.
#include <bit>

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
    // The cell masks start full like the flags; place_digit keeps them matching.
    for (auto& column : bits.cell) column.fill(0x3fe);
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

// The cell masks follow every placement, so after init_candidates, and
// within a pass that loaded them, they keep matching cand.
void Engine::place_digit() {
    const int x = cell_x, y = cell_y, placed = digit;
    // The placed digit's own flag keeps its value: placing a digit that was
    // already eliminated leaves the cell with no flag, which the check sees.
    for (int d = 1; d <= 9; ++d) {
        if (d != placed) cand[x][y][d] = 0;
    }
    bits.cell[x][y] = static_cast<Mask>(bits.cell[x][y] & bit(placed));
    for (const Cell peer : peers[9 * x + y]) {
        cand[peer.x][peer.y][placed] = 0;
        bits.cell[peer.x][peer.y] = static_cast<Mask>(bits.cell[peer.x][peer.y] & ~bit(placed));
    }
}

void Engine::load_bits() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            Mask cell = 0;
            for (int d = 1; d <= 9; ++d) {
                if (cand[x][y][d] != 0) cell = static_cast<Mask>(cell | bit(d));
            }
            bits.cell[x][y] = cell;
        }
    }
}

void Engine::load_line_masks() {
    bits.column = {};
    bits.row = {};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (Mask m = bits.cell[x][y]; m != 0; m = static_cast<Mask>(m & (m - 1))) {
                const int d = std::countr_zero(m);
                bits.column[d][x] = static_cast<Mask>(bits.column[d][x] | bit(y));
                bits.row[d][y] = static_cast<Mask>(bits.row[d][y] | bit(x));
            }
        }
    }
}

void Engine::check_consistency() {
    load_bits();
    check_loaded_bits();
}

// A unit without a flag for some digit has no room for it (a placed cell
// counts through the flag of its own digit); an empty cell without a flag
// has no digit left.
void Engine::check_loaded_bits() {
    constexpr Mask all_digits = 0x3fe;
    std::array<Mask, 9> column{}, row{}, box{};
    contradiction = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const Mask m = bits.cell[x][y];
            column[x] = static_cast<Mask>(column[x] | m);
            row[y] = static_cast<Mask>(row[y] | m);
            box[3 * (x / 3) + y / 3] = static_cast<Mask>(box[3 * (x / 3) + y / 3] | m);
            if (cand[x][y][0] == 0 && m == 0) contradiction = 1;
        }
    }
    for (int u = 0; u < 9; ++u) {
        if (column[u] != all_digits || row[u] != all_digits || box[u] != all_digits) contradiction = 1;
    }
}

}  // namespace kelno
