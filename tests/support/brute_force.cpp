/*
 * Counts a sudoku's solutions by depth-first search on one shared grid, with a mask of used digits
 * for each row, column and box. The givens are placed first, and a clash among them ends the count
 * at 0 before the search starts. Each level of run then fills one cell, recurses and takes the
 * digit back, so every place in the search needs its remove before the next digit is tried.
 */
#include "brute_force.h"

#include <bit>
#include <cstdint>

namespace kelno::test {

namespace {

struct Search {
    std::array<int, 81> value{};  // cell 9 * y + x
    std::array<std::uint16_t, 9> row_used{}, column_used{}, box_used{};
    int limit = 0;
    int found = 0;
    Grid* first = nullptr;

    static int box_of(int cell) { return 3 * ((cell / 9) / 3) + (cell % 9) / 3; }

    bool place(int cell, int d) {
        const std::uint16_t bit = static_cast<std::uint16_t>(1u << d);
        const int r = cell / 9, c = cell % 9, b = box_of(cell);
        // A clash changes nothing, so a failed place must not be followed by remove.
        if ((row_used[r] | column_used[c] | box_used[b]) & bit) return false;
        row_used[r] |= bit;
        column_used[c] |= bit;
        box_used[b] |= bit;
        value[cell] = d;
        return true;
    }

    void remove(int cell) {
        // The mask comes from value[cell], so the value may be cleared only after the masks are
        // updated.
        const std::uint16_t mask = static_cast<std::uint16_t>(~(1u << value[cell]));
        row_used[cell / 9] &= mask;
        column_used[cell % 9] &= mask;
        box_used[box_of(cell)] &= mask;
        value[cell] = 0;
    }

    // Depth first, always branching on the empty cell with fewest options.
    void run() {
        int best = -1;
        std::uint16_t best_options = 0;
        int best_count = 10;
        for (int cell = 0; cell < 81; ++cell) {
            if (value[cell] != 0) continue;
            const std::uint16_t used = row_used[cell / 9] | column_used[cell % 9] | box_used[box_of(cell)];
            // 0x3FE is bits 1 to 9. With digits 1 to 7 used (0xFE) the options are 0x300, digits 8
            // and 9.
            const std::uint16_t options = static_cast<std::uint16_t>(~used & 0x3FE);
            const int count = std::popcount(options);
            if (count < best_count) {
                best = cell;
                best_options = options;
                best_count = count;
                // No cell can do better: 0 options is a dead end, where the digit loop places
                // nothing, and 1 is a forced digit.
                if (count <= 1) break;
            }
        }
        if (best < 0) {
            if (found++ == 0 && first != nullptr) {
                // Cell 11 is x 2, y 1.
                for (int cell = 0; cell < 81; ++cell) (*first)[cell % 9][cell / 9] = static_cast<Int>(value[cell]);
            }
            return;
        }
        for (int d = 1; d <= 9 && found < limit; ++d) {
            if ((best_options & (1u << d)) == 0) continue;
            place(best, d);
            run();
            remove(best);
        }
    }
};

}  // namespace

int count_solutions(const Grid& puzzle, int limit, Grid* first) {
    Search search;
    search.limit = limit;
    search.first = first;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const int d = puzzle[x][y];
            if (d != 0 && !search.place(9 * y + x, d)) return 0;
        }
    }
    search.run();
    return search.found;
}

}  // namespace kelno::test
