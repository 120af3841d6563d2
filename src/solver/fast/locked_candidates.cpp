// Locked candidates: inside a box, a digit confined to one of its rows or
// columns leaves the rest of that line (lc1); inside a line, a digit confined
// to one box leaves the rest of that box (lc2). A lock that removes nothing
// removes nothing later either, until its box or line changes: its targets
// only ever lose flags.
#include "solver/fast/searches.h"

#include <algorithm>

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

// Removes digit d from the cells of unit u at the positions of `targets`,
// if `locked`. Whether a digit is locked is as good as random, so it takes
// the targets away instead of a branch; unit u is then any unit.
inline void clear_positions(Board& board, int u, int d, Mask targets, bool locked) {
    const Mask chosen = static_cast<Mask>(targets & (0u - static_cast<unsigned>(locked)));
    for (const int p : bits_of(static_cast<Mask>(board.where[u][d] & chosen))) board.remove(unit_cells[u][p], bit(d));
}

// The searches run once the singles are placed: a digit with one position
// in a unit is placed there, and its peers lack it already, so only a digit
// with more than one position can lock anything.
constexpr bool spread(Mask w) { return !at_most_one_bit(w); }

void box_to_lines(Board& board, int b) {
    const int stack = b / 3, band = b % 3;
    const Mask off_stack = static_cast<Mask>(all_positions & ~(7 << (3 * stack)));
    const Mask off_band = static_cast<Mask>(all_positions & ~(7 << (3 * band)));
    for (int d = 1; d <= 9; ++d) {
        const Mask w = board.where[unit_of_box(b)][d];
        const int row = third_of[w], column = box_column_of[w];
        const bool is_spread = spread(w);
        clear_positions(board, unit_of_row(3 * band + std::max(row, 0)), d, off_stack, is_spread & (row >= 0));
        clear_positions(board, unit_of_column(3 * stack + std::max(column, 0)), d, off_band, is_spread & (column >= 0));
    }
}

// Column x in its three boxes: the part in band s lies in box (x / 3, s),
// whose cells off the column lose the digits locked there.
void column_to_boxes(Board& board, int x) {
    const Mask off_column = static_cast<Mask>(all_positions & ~(0x49 << (x % 3)));
    for (int d = 1; d <= 9; ++d) {
        const Mask w = board.where[unit_of_column(x)][d];
        const int band = third_of[w];
        clear_positions(board, unit_of_box(3 * (x / 3) + std::max(band, 0)), d, off_column, spread(w) & (band >= 0));
    }
}

void row_to_boxes(Board& board, int y) {
    const Mask off_row = static_cast<Mask>(all_positions & ~(7 << (3 * (y % 3))));
    for (int d = 1; d <= 9; ++d) {
        const Mask w = board.where[unit_of_row(y)][d];
        const int stack = third_of[w];
        clear_positions(board, unit_of_box(3 * std::max(stack, 0) + y / 3), d, off_row, spread(w) & (stack >= 0));
    }
}

}  // namespace

void locked_candidates(Board& board, std::uint32_t units) {
    for (const int b : bits_of(units >> unit_of_box(0))) box_to_lines(board, b);
    for (const int x : bits_of((units >> unit_of_column(0)) & all_positions)) column_to_boxes(board, x);
    for (const int y : bits_of((units >> unit_of_row(0)) & all_positions)) row_to_boxes(board, y);
}

}  // namespace kelno::fast
