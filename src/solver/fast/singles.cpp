#include "solver/fast/singles.h"

namespace kelno::fast {

namespace {

bool naked_single(const Board& board, int c) { return board.placed[c] == 0 && count_of(board.cell[c]) == 1; }

// The cell of digit d's one position in unit u, or -1 when d has none there
// or its one flag is where it is placed (no single).
int hidden_single(const Board& board, int u, int d) {
    const Mask w = board.where[u][d];
    if (w == 0) return -1;
    const int c = unit_cells[u][lowest_bit(w)];
    return board.placed[c] == bit(d) ? -1 : c;
}

// The first unit of each kind, in the order of the technique pass's scan.
constexpr std::array<int, 3> scan_order{unit_number(scan_kinds[0], 0), unit_number(scan_kinds[1], 0),
                                        unit_number(scan_kinds[2], 0)};

}  // namespace

SinglesPasses::SinglesPasses(Board& b) : board(b) { check_and_find(); }

// A later find for the same cell replaces an earlier one.
void SinglesPasses::check_and_find() {
    found_cells = {};
    for (const int first : scan_order) {
        for (const int i : bits_of((board.thin_units >> first) & all_positions)) {
            const int u = first + i;
            for (const int d : bits_of(board.thin[u])) {
                if (board.where[u][d] == 0) board.contradiction = true;
                const int c = hidden_single(board, u, d);
                if (c < 0) continue;
                found[c] = static_cast<std::uint8_t>(d);
                found_cells.add(c);
            }
            board.thin[u] = 0;
        }
    }
    board.thin_units = 0;
    board.changed_cells.for_each([&](int c) {
        if (board.placed[c] != 0) return;
        if (board.cell[c] == 0) board.contradiction = true;
        if (count_of(board.cell[c]) != 1) return;
        found[c] = static_cast<std::uint8_t>(lowest_bit(board.cell[c]));
        found_cells.add(c);
    });
    board.changed_cells = {};
}

// The grid passed the check before this pass; only what changed can fail it.
void SinglesPasses::pass() {
    const CellSet cells = found_cells;
    cells.for_each([&](int c) { board.place(c, found[c]); });
    check_and_find();
    check(board);
}

bool propagate_singles(Board& board) {
    while (!board.changed_cells.empty() || board.thin_units != 0) {
        const CellSet cells = board.changed_cells;
        board.changed_cells = {};
        cells.for_each([&](int c) {
            if (board.cell[c] == 0) board.contradiction = true;
            if (naked_single(board, c)) board.place(c, lowest_bit(board.cell[c]));
        });
        while (board.thin_units != 0) {
            const int u = lowest_bit(board.thin_units);
            const Mask t = board.thin[u];
            board.thin[u] = 0;
            board.thin_units &= board.thin_units - 1;
            for (const int d : bits_of(t)) {
                if (board.where[u][d] == 0) {
                    board.contradiction = true;
                    continue;
                }
                const int c = hidden_single(board, u, d);
                if (c >= 0 && board.placed[c] == 0) board.place(c, d);
            }
        }
        if (board.contradiction) return false;
    }
    check(board);
    // A contradiction met by an earlier call stays.
    return !board.contradiction;
}

}  // namespace kelno::fast
