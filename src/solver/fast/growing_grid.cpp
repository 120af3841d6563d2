#include "solver/fast/growing_grid.h"

#include "solver/fast/singles.h"

namespace kelno::fast {

namespace {

// The empty grid, built once. No cell and no unit of it holds a single or a
// contradiction, so the singles have nothing to look at until a clue comes.
Board empty_board() {
    Board board;
    board.load(Grid{});
    board.changed_cells = {};
    return board;
}

// The position of the i-th set bit of m, from 0.
int nth_bit(std::uint64_t m, int i) {
    for (; i > 0; --i) m &= m - 1;
    return __builtin_ctzll(m);
}

}  // namespace

GrowingGrid::GrowingGrid() {
    static const Board empty = empty_board();
    board_ = empty;
}

bool GrowingGrid::add_clue(int c, int d) {
    if (d == 0) return false;
    if (board_.placed[c] == bit(d)) return true;
    if (board_.placed[c] != 0) return false;
    board_.place(c, d);
    return true;
}

bool GrowingGrid::settle() {
    if (!propagate_singles(board_)) return false;
    CellSet still_open;
    open_.for_each([&](int c) {
        if (board_.placed[c] == 0) still_open.add(c);
    });
    open_ = still_open;
    open_count_ = __builtin_popcountll(open_.low) + __builtin_popcount(open_.high);
    return true;
}

int GrowingGrid::open_cell(int i) const {
    const int in_low = __builtin_popcountll(open_.low);
    return i < in_low ? nth_bit(open_.low, i) : 64 + nth_bit(open_.high, i - in_low);
}

}  // namespace kelno::fast
