// Locked candidates: inside a box, a digit confined to one of its rows or
// columns leaves the rest of that line (lc1); inside a line, a digit confined
// to one box leaves the rest of that box (lc2). A lock that removes nothing
// removes nothing later either, until its box or line changes: its targets
// only ever lose flags.
#include "solver/fast/searches.h"

namespace kelno::fast {

namespace {

// The third (0, 1, 2) of nine positions that holds every bit of w, or -1;
// thirds are positions 0..2, 3..5, 6..8 (the rows of a box, the box parts of
// a line). -1 also for no bit at all.
inline constexpr std::array<std::int8_t, 512> third_of = [] {
    std::array<std::int8_t, 512> table{};
    for (int w = 0; w < 512; ++w) {
        table[w] = -1;
        for (int t = 0; t < 3; ++t) {
            if (w != 0 && (w & ~(7 << (3 * t))) == 0) table[w] = static_cast<std::int8_t>(t);
        }
    }
    return table;
}();

// The same for the columns of a box: positions t, t + 3, t + 6.
inline constexpr std::array<std::int8_t, 512> box_column_of = [] {
    std::array<std::int8_t, 512> table{};
    for (int w = 0; w < 512; ++w) {
        table[w] = -1;
        for (int t = 0; t < 3; ++t) {
            if (w != 0 && (w & ~(0x49 << t)) == 0) table[w] = static_cast<std::int8_t>(t);
        }
    }
    return table;
}();

// Removes digit d from the cells of unit u at the positions of `targets`.
inline void clear_positions(Board& board, int u, int d, Mask targets) {
    for (const int p : bits_of(static_cast<Mask>(board.where[u][d] & targets))) board.remove(unit_cells[u][p], bit(d));
}

// The searches run once the singles are placed: a digit with one position
// in a unit is placed there, and its peers lack it already, so only a digit
// with more than one position can lock anything.
void box_to_lines(Board& board, int b) {
    const int stack = b / 3, band = b % 3;
    for (int d = 1; d <= 9; ++d) {
        const Mask w = board.where[box_unit(b)][d];
        if (at_most_one_bit(w)) continue;
        if (const int row = third_of[w]; row >= 0) {
            clear_positions(board, row_unit(3 * band + row), d, static_cast<Mask>(all_positions & ~(7 << (3 * stack))));
        }
        if (const int column = box_column_of[w]; column >= 0) {
            clear_positions(board, column_unit(3 * stack + column), d,
                            static_cast<Mask>(all_positions & ~(7 << (3 * band))));
        }
    }
}

// Column x in its three boxes: the part in band s lies in box (x / 3, s),
// whose cells off the column lose the digits locked there.
void column_to_boxes(Board& board, int x) {
    for (int d = 1; d <= 9; ++d) {
        const Mask w = board.where[column_unit(x)][d];
        const int band = third_of[w];
        if (band < 0 || at_most_one_bit(w)) continue;
        clear_positions(board, box_unit(3 * (x / 3) + band), d, static_cast<Mask>(all_positions & ~(0x49 << (x % 3))));
    }
}

void row_to_boxes(Board& board, int y) {
    for (int d = 1; d <= 9; ++d) {
        const Mask w = board.where[row_unit(y)][d];
        const int stack = third_of[w];
        if (stack < 0 || at_most_one_bit(w)) continue;
        clear_positions(board, box_unit(3 * stack + y / 3), d,
                        static_cast<Mask>(all_positions & ~(7 << (3 * (y % 3)))));
    }
}

}  // namespace

void locked_candidates(Board& board, std::uint32_t units) {
    for (const int b : bits_of(units >> box_unit(0))) box_to_lines(board, b);
    for (const int x : bits_of((units >> column_unit(0)) & all_positions)) column_to_boxes(board, x);
    for (const int y : bits_of((units >> row_unit(0)) & all_positions)) row_to_boxes(board, y);
}

}  // namespace kelno::fast
