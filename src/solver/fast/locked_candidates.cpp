// Locked candidates: inside a box, a digit confined to one of its rows or
// columns leaves the rest of that line (lc1); inside a line, a digit confined
// to one box leaves the rest of that box (lc2). A lock that removes nothing
// removes nothing later either, until its box or line changes: its targets
// only ever lose flags.
#include "solver/fast/searches.h"

namespace kelno::fast {

namespace {

// The digits held by exactly one of three segments, for each segment.
std::array<Mask, 3> locked_in(const std::array<Mask, 3>& held) {
    std::array<Mask, 3> locked{};
    for (int s = 0; s < 3; ++s) locked[s] = static_cast<Mask>(held[s] & ~held[(s + 1) % 3] & ~held[(s + 2) % 3]);
    return locked;
}

void box_to_lines(Board& board, int b) {
    const int left = 3 * (b / 3), top = 3 * (b % 3);
    std::array<Mask, 3> rows{}, columns{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Mask m = board.cell[cell_of(left + i, top + j)];
            columns[i] = static_cast<Mask>(columns[i] | m);
            rows[j] = static_cast<Mask>(rows[j] | m);
        }
    }
    const std::array<Mask, 3> in_row = locked_in(rows), in_column = locked_in(columns);
    for (int s = 0; s < 3; ++s) {
        if (in_row[s] != 0) {
            for (int x = 0; x < 9; ++x) {
                if (x / 3 != b / 3) board.remove(cell_of(x, top + s), in_row[s]);
            }
        }
        if (in_column[s] != 0) {
            for (int y = 0; y < 9; ++y) {
                if (y / 3 != b % 3) board.remove(cell_of(left + s, y), in_column[s]);
            }
        }
    }
}

// A column (or row) in its three boxes; the segment s of the line lies in
// box box_at(s), whose other six cells lose the digits locked there.
void line_to_boxes(Board& board, int u) {
    const UnitCells& cells = unit_cells[u];
    std::array<Mask, 3> parts{};
    for (int i = 0; i < 9; ++i) parts[i / 3] = static_cast<Mask>(parts[i / 3] | board.cell[cells[i]]);
    const std::array<Mask, 3> locked = locked_in(parts);
    for (int s = 0; s < 3; ++s) {
        if (locked[s] == 0) continue;
        const int box = box_unit(__builtin_ctz(units_of[cells[3 * s]] >> 18));
        for (const std::uint8_t c : unit_cells[box]) {
            if ((units_of[c] & (1u << u)) == 0) board.remove(c, locked[s]);
        }
    }
}

}  // namespace

void locked_candidates(Board& board, std::uint32_t units) {
    for (std::uint32_t m = units >> 18; m != 0; m &= m - 1) box_to_lines(board, __builtin_ctz(m));
    for (std::uint32_t m = units & 0x3ffff; m != 0; m &= m - 1) line_to_boxes(board, __builtin_ctz(m));
}

}  // namespace kelno::fast
