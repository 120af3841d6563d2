#include "solver/fast/board.h"

#include <cstdlib>

namespace kelno::fast {

namespace {

// Three bits spread over nine positions: bit t becomes the third t (rows of
// a box, box parts of a line), or the box column t.
inline constexpr std::array<Mask, 8> spread_thirds = [] {
    std::array<Mask, 8> table{};
    for (int m = 0; m < 8; ++m) {
        for (int t = 0; t < 3; ++t) {
            if ((m >> t) & 1) table[m] = static_cast<Mask>(table[m] | (7 << (3 * t)));
        }
    }
    return table;
}();

inline constexpr std::array<Mask, 8> spread_box_columns = [] {
    std::array<Mask, 8> table{};
    for (int m = 0; m < 8; ++m) {
        for (int t = 0; t < 3; ++t) {
            if ((m >> t) & 1) table[m] = static_cast<Mask>(table[m] | (0x49 << t));
        }
    }
    return table;
}();

// For box units by stack and band: the boxes of stack s are 3s..3s + 2, so
// the bands of a stack are three bits of the box mask; the stacks of a band
// are every third bit.
constexpr Mask bands_of_stack(Mask boxes, int s) { return static_cast<Mask>((boxes >> (3 * s)) & 7); }
constexpr Mask stacks_of_band(Mask boxes, int t) {
    return static_cast<Mask>(((boxes >> t) & 1) | ((boxes >> (t + 2)) & 2) | ((boxes >> (t + 4)) & 4));
}

// Without clashing givens a digit given in a unit lies there at its given
// only (where already holds it); elsewhere it lies in the unit's empty cells
// whose lines and boxes lack it. lacking[k][d]: the units of kind k
// (columns, rows, boxes) without a given d. A digit of such a unit with one
// position or none is noted thin; a given is no single.
void where_from_givens(Board& board, const std::array<std::array<Mask, 10>, 3>& lacking,
                       const std::array<Mask, 27>& taken) {
    std::array<Mask, 27> empty;
    for (int u = 0; u < 27; ++u) empty[u] = static_cast<Mask>(all_positions & ~taken[u]);
    board.thin.fill(0);
    const auto note = [&](int u, int d, Mask w) {
        board.where[u][d] = w;
        board.thin[u] = static_cast<Mask>(board.thin[u] | (at_most_one_bit(w) << d));
    };
    for (int d = 1; d <= 9; ++d) {
        const Mask columns = lacking[0][d], rows = lacking[1][d], boxes = lacking[2][d];
        // Per stack t and band t: the rows and columns open to d there, as
        // lines (for the columns and rows) and as box parts (for the boxes).
        std::array<Mask, 3> column_cells, row_cells, box_rows, box_columns;
        for (int t = 0; t < 3; ++t) {
            column_cells[t] = static_cast<Mask>(rows & spread_thirds[bands_of_stack(boxes, t)]);
            row_cells[t] = static_cast<Mask>(columns & spread_thirds[stacks_of_band(boxes, t)]);
            box_rows[t] = spread_thirds[(rows >> (3 * t)) & 7];
            box_columns[t] = spread_box_columns[(columns >> (3 * t)) & 7];
        }
        for (const int x : bits_of(static_cast<Mask>(columns))) {
            note(unit_of_column(x), d, static_cast<Mask>(empty[unit_of_column(x)] & column_cells[x / 3]));
        }
        for (const int y : bits_of(static_cast<Mask>(rows))) {
            note(unit_of_row(y), d, static_cast<Mask>(empty[unit_of_row(y)] & row_cells[y / 3]));
        }
        for (const int b : bits_of(static_cast<Mask>(boxes))) {
            note(unit_of_box(b), d, static_cast<Mask>(empty[unit_of_box(b)] & box_rows[b % 3] & box_columns[b / 3]));
        }
    }
}

}  // namespace

// Placements only clear flags, so the order of the givens does not matter:
// an empty cell loses every digit given in its units, a given keeps its own
// flag unless the digit is given again in one of its units.
void Board::load(const Grid& puzzle) {
    std::array<SeenDigits, 27> given{};
    // The givens' positions in each unit; the rest are its empty cells.
    std::array<Mask, 27> taken{};
    std::array<std::array<Mask, 10>, 3> lacking;
    for (auto& kind : lacking) kind.fill(all_positions);
    for (auto& unit : where) unit.fill(0);
    filled = 0;
    open.fill(9);
    placed_of_digit.fill(0);
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int g = puzzle[x][y], c = cell_of(x, y);
            placed[c] = g == 0 ? 0 : bit(g);
            if (g == 0) continue;
            const CellPlace& at = cell_places[c];
            for (int k = 0; k < 3; ++k) {
                const int u = at.unit[k];
                given[u].add(bit(g));
                taken[u] = static_cast<Mask>(taken[u] | at.position[k]);
                where[u][g] = static_cast<Mask>(where[u][g] | at.position[k]);
                lacking[k][g] = static_cast<Mask>(lacking[k][g] & ~bit(u - 9 * k));
                --open[u];
            }
            ++filled;
            ++placed_of_digit[g];
        }
    }
    Mask clashing = 0;
    for (int c = 0; c < 81; ++c) {
        const CellPlace& at = cell_places[c];
        const SeenDigits &column = given[at.unit[0]], &row = given[at.unit[1]], &box = given[at.unit[2]];
        cell[c] = placed[c] == 0 ? static_cast<Mask>(all_digits & ~(column.once | row.once | box.once))
                                 : static_cast<Mask>(placed[c] & ~(column.twice | row.twice | box.twice));
        clashing = static_cast<Mask>(clashing | column.twice | row.twice | box.twice);
    }
    if (clashing != 0) {
        load_where_from_cells();
    } else {
        where_from_givens(*this, lacking, taken);
    }
    thin_units = 0;
    for (int u = 0; u < 27; ++u) thin_units |= static_cast<std::uint32_t>(thin[u] != 0) << u;
    contradiction = false;
    changed_cells = CellSet::all();
    touched_units = all_units;
    touched_digits = all_digits;
    removed = 0;
}

// With clashing givens every digit with one position or none is noted thin,
// givens too: a given that lost its flag leaves a unit without room.
void Board::load_where_from_cells() {
    for (auto& unit : where) unit.fill(0);
    for (int c = 0; c < 81; ++c) {
        const CellPlace& at = cell_places[c];
        for (const int d : bits_of(static_cast<Mask>(cell[c]))) {
            for (int k = 0; k < 3; ++k) where[at.unit[k]][d] = static_cast<Mask>(where[at.unit[k]][d] | at.position[k]);
        }
    }
    for (int u = 0; u < 27; ++u) {
        Mask t = 0;
        for (int d = 1; d <= 9; ++d) t = static_cast<Mask>(t | (at_most_one_bit(where[u][d]) << d));
        thin[u] = t;
    }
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
        for (int d = 1; d <= 9; ++d) {
            Mask w = 0;
            for (int i = 0; i < 9; ++i) w = static_cast<Mask>(w | (((cell[unit_cells[u][i]] >> d) & 1) << i));
            if (w != where[u][d]) std::abort();
        }
    }
    for (int u = 0; u < 27; ++u) {
        int open_cells = 0;
        for (const std::uint8_t c : unit_cells[u]) open_cells += placed[c] == 0;
        if (open_cells != open[u]) std::abort();
    }
}

}  // namespace kelno::fast
