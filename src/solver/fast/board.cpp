#include "solver/fast/board.h"

#include <cstdlib>

namespace kelno::fast {

// Placements only clear flags, so the order of the givens does not matter:
// an empty cell loses every digit given in its units, a given keeps its own
// flag unless the digit is given again in one of its units.
void Board::load(const Grid& puzzle) {
    std::array<SeenDigits, 27> given{};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (puzzle[x][y] == 0) continue;
            const std::uint32_t units = units_of[cell_of(x, y)];
            for (std::uint32_t u = units; u != 0; u &= u - 1) given[__builtin_ctz(u)].add(bit(puzzle[x][y]));
        }
    }
    filled = 0;
    open.fill(9);
    placed_of_digit.fill(0);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int c = cell_of(x, y);
            Mask once = 0, twice = 0;
            for (std::uint32_t u = units_of[c]; u != 0; u &= u - 1) {
                once = static_cast<Mask>(once | given[__builtin_ctz(u)].once);
                twice = static_cast<Mask>(twice | given[__builtin_ctz(u)].twice);
            }
            const int g = puzzle[x][y];
            cell[c] = g == 0 ? static_cast<Mask>(all_digits & ~once) : static_cast<Mask>(bit(g) & ~twice);
            placed[c] = g == 0 ? 0 : bit(g);
            if (g == 0) continue;
            ++filled;
            ++placed_of_digit[g];
            for (std::uint32_t u = units_of[c]; u != 0; u &= u - 1) --open[__builtin_ctz(u)];
        }
    }
    contradiction = false;
    changed_cells = CellSet::all();
    changed_units = all_units;
    touched_units = all_units;
    touched_digits = all_digits;
    removed = 0;
}

void Board::check_invariant() const {
    int count = 0;
    for (int c = 0; c < 81; ++c) {
        if (placed[c] == 0) continue;
        ++count;
        if ((cell[c] & ~placed[c]) != 0) std::abort();
        for (const std::uint8_t p : peers[c]) {
            if ((cell[p] & placed[c]) != 0) std::abort();
        }
    }
    if (count != filled) std::abort();
    for (int u = 0; u < 27; ++u) {
        int open_cells = 0;
        for (const std::uint8_t c : unit_cells[u]) open_cells += placed[c] == 0;
        if (open_cells != open[u]) std::abort();
    }
}

}  // namespace kelno::fast
