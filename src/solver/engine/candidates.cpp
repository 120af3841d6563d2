// The candidate grid: building it from the puzzle, placing a digit, and the
// check that tells whether the grid has become impossible.
#include <algorithm>

#include "solver/engine/engine.h"

namespace kelno {

namespace {

constexpr std::array<Int, 10> all_flags = flags_of[all_digits];

}  // namespace

// The grid that placing every given in turn would leave, built in two
// sweeps: placements only clear flags, so the order does not matter. An
// empty cell loses every digit given in its units. A given keeps only its
// own flag, and loses that too when its digit is given again in one of its
// units (conflicting givens are not caught here: the first consistency
// check of the solve reports the flagless cell). As after the placements,
// cell_x, cell_y and digit name the last given.
void Engine::init_candidates() {
    std::array<SeenDigits, 9> column{}, row{}, box{};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (puzzle[x][y] == 0) continue;
            const Mask m = bit(puzzle[x][y]);
            column[x].add(m);
            row[y].add(m);
            box[3 * (x / 3) + y / 3].add(m);
        }
    }
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int b = 3 * (x / 3) + y / 3;
            const Int given = puzzle[x][y];
            Mask m = given == 0 ? static_cast<Mask>(all_digits & ~(column[x].once | row[y].once | box[b].once))
                                : static_cast<Mask>(bit(given) & ~(column[x].twice | row[y].twice | box[b].twice));
            if (given == 0 && kept_candidates != nullptr) m = static_cast<Mask>(m & (*kept_candidates)[x][y]);
            bits.cell[x][y] = m;
            bits.placed[x][y] = bit(given);
            cand[x][y] = flags_of[m];
            cand[x][y][0] = given;
            std::copy(all_flags.begin() + 1, all_flags.end(), cand_next[x][y].begin() + 1);
            single_found[x][y] = 0;
            if (given == 0) continue;
            cell_x = static_cast<Int>(x);
            cell_y = static_cast<Int>(y);
            digit = given;
        }
    }
}

// The cell masks follow every placement, so after init_candidates, and
// within a pass that loaded them, they keep matching cand.
void Engine::place_digit() {
    const int x = cell_x, y = cell_y, placed = digit;
    // The placed digit's own flag keeps its value: placing a digit that was
    // already eliminated leaves the cell with no flag, which the check sees.
    const Int own_flag = cand[x][y][placed];
    const Mask own_mask = static_cast<Mask>(bits.cell[x][y] & bit(placed));
    for (int d = 1; d <= 9; ++d) {
        if (d != placed) cand[x][y][d] = 0;
    }
    // The digit leaves the whole column, row and box, the cell itself and
    // the cells they share included (clearing twice clears once), and the
    // cell gets its own flag back: fixed strides instead of a list of peers.
    const auto clear = [this, placed](int i, int j) {
        cand[i][j][placed] = 0;
        bits.cell[i][j] = static_cast<Mask>(bits.cell[i][j] & ~bit(placed));
    };
    for (int j = 0; j < 9; ++j) clear(x, j);
    for (int i = 0; i < 9; ++i) clear(i, y);
    const int left = 3 * (x / 3), top = 3 * (y / 3);
    for (int i = left; i < left + 3; ++i) {
        for (int j = top; j < top + 3; ++j) clear(i, j);
    }
    cand[x][y][placed] = own_flag;
    bits.cell[x][y] = own_mask;
}

void Engine::load_bits() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            Mask cell = 0;
            for (int d = 1; d <= 9; ++d) {
                if (cand[x][y][d] != 0) cell = static_cast<Mask>(cell | bit(d));
            }
            bits.cell[x][y] = cell;
            bits.placed[x][y] = bit(cand[x][y][0]);
        }
    }
}

void Engine::load_line_masks() {
    bits.column = {};
    bits.row = {};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (const int d : bits_of(bits.cell[x][y])) {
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
