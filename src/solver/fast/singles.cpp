#include "solver/fast/singles.h"

namespace kelno::fast {

namespace {

// The flags of unit u: every digit present (once), those present twice or
// more, and those whose flag lies in the cell where they are placed.
struct UnitFlags {
    Mask once = 0;
    Mask twice = 0;
    Mask own = 0;

    // Digits with one flag in the unit that is not in their placed cell.
    Mask singles() const { return static_cast<Mask>(once & ~twice & ~own); }
};

UnitFlags flags_of_unit(const Board& board, int u) {
    UnitFlags f;
    for (const std::uint8_t c : unit_cells[u]) {
        const Mask m = board.cell[c];
        f.twice = static_cast<Mask>(f.twice | (f.once & m));
        f.once = static_cast<Mask>(f.once | m);
        f.own = static_cast<Mask>(f.own | (m & board.placed[c]));
    }
    return f;
}

// The cell of unit u that holds digit d, or -1.
int cell_with(const Board& board, int u, int d) {
    for (const std::uint8_t c : unit_cells[u]) {
        if ((board.cell[c] & bit(d)) != 0) return c;
    }
    return -1;
}

bool naked_single(const Board& board, int c) { return board.placed[c] == 0 && count_of(board.cell[c]) == 1; }

int only_digit(Mask m) { return __builtin_ctz(m); }

// The technique pass scans boxes, then columns, then rows; a later find for
// the same cell replaces an earlier one.
constexpr std::array<int, 3> scan_order{18, 0, 9};

}  // namespace

// A contradiction of the loaded grid stays after the first pass, so it is
// found here already; the first pass looks at every cell for naked singles.
SinglesPasses::SinglesPasses(Board& b) : board(b), cells_changed(CellSet::all()) {
    read_changes(all_units, CellSet::all());
    board.changed_units = 0;
    board.changed_cells = {};
}

void SinglesPasses::read_changes(std::uint32_t units, const CellSet& cells) {
    units_read = units;
    for (std::uint32_t m = units; m != 0; m &= m - 1) {
        const int u = __builtin_ctz(m);
        const UnitFlags f = flags_of_unit(board, u);
        if (f.once != all_digits) board.contradiction = true;
        singles[u] = f.singles();
    }
    cells.for_each([&](int c) {
        if (board.placed[c] == 0 && board.cell[c] == 0) board.contradiction = true;
    });
}

void SinglesPasses::pass() {
    std::array<std::uint8_t, 81> found;
    CellSet found_cells;
    for (const int first : scan_order) {
        for (std::uint32_t m = (units_read >> first) & 0x1ff; m != 0; m &= m - 1) {
            const int u = first + __builtin_ctz(m);
            for (Mask s = singles[u]; s != 0; s = static_cast<Mask>(s & (s - 1))) {
                const int d = only_digit(s);
                // A single's one flag is always there; the test keeps the
                // index in range for the compiler's sake.
                const int c = cell_with(board, u, d);
                if (c < 0) continue;
                found[c] = static_cast<std::uint8_t>(d);
                found_cells.add(c);
            }
        }
    }
    cells_changed.for_each([&](int c) {
        if (!naked_single(board, c)) return;
        found[c] = static_cast<std::uint8_t>(only_digit(board.cell[c]));
        found_cells.add(c);
    });
    found_cells.for_each([&](int c) { board.place(c, found[c]); });
    // The grid passed the check before this pass; only what changed can fail
    // it now.
    cells_changed = board.changed_cells;
    read_changes(board.changed_units, board.changed_cells);
    board.changed_units = 0;
    board.changed_cells = {};
    check(board);
}

bool propagate_singles(Board& board) {
    while (!board.changed_cells.empty() || board.changed_units != 0) {
        const CellSet cells = board.changed_cells;
        board.changed_cells = {};
        cells.for_each([&](int c) {
            if (board.cell[c] == 0) board.contradiction = true;
            if (naked_single(board, c)) board.place(c, only_digit(board.cell[c]));
        });
        const std::uint32_t units = board.changed_units;
        board.changed_units = 0;
        for (std::uint32_t m = units; m != 0; m &= m - 1) {
            const int u = __builtin_ctz(m);
            const UnitFlags f = flags_of_unit(board, u);
            if (f.once != all_digits) board.contradiction = true;
            for (Mask s = f.singles(); s != 0; s = static_cast<Mask>(s & (s - 1))) {
                const int d = only_digit(s);
                const int c = cell_with(board, u, d);
                // An earlier placement of this round may have taken the flag;
                // the unit changed with it and is looked at again.
                if (c >= 0 && board.placed[c] == 0) board.place(c, d);
            }
        }
        if (board.contradiction) return false;
    }
    check(board);
    return true;
}

}  // namespace kelno::fast
