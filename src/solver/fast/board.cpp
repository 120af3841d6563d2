#include "solver/fast/board.h"

#include <cstdlib>

namespace kelno::fast {

namespace {

// The digits given in one unit, those given there more than once, and the
// positions of the givens of each digit.
struct GivenDigits {
    SeenDigits digits;
    std::array<Mask, 10> at{};

    void add(int d, Mask position) {
        digits.add(bit(d));
        at[d] = static_cast<Mask>(at[d] | position);
    }
};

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

// The units (by bit) of one kind, from 0 for columns, 9 rows, 18 boxes,
// that lack a given d.
Mask lacking(const std::array<GivenDigits, 27>& given, int first, int d) {
    Mask m = 0;
    for (int i = 0; i < 9; ++i) m = static_cast<Mask>(m | (((given[first + i].digits.once >> d) & 1) ^ 1) << i);
    return m;
}

// Without clashing givens a digit given in a unit lies there at its given
// only; elsewhere it lies in the unit's empty cells whose lines and boxes
// lack it.
void where_from_givens(std::array<std::array<Mask, 10>, 27>& where, const std::array<GivenDigits, 27>& given,
                       const std::array<Mask, 27>& empty) {
    for (int d = 1; d <= 9; ++d) {
        const Mask columns = lacking(given, 0, d), rows = lacking(given, 9, d), boxes = lacking(given, 18, d);
        // Box (s, t) is box 3s + t: per stack the bands lacking d, per band
        // the stacks.
        std::array<Mask, 3> bands_of_stack{}, stacks_of_band{};
        for (int s = 0; s < 3; ++s) {
            for (int t = 0; t < 3; ++t) {
                const Mask lacks = (boxes >> (3 * s + t)) & 1;
                bands_of_stack[s] = static_cast<Mask>(bands_of_stack[s] | (lacks << t));
                stacks_of_band[t] = static_cast<Mask>(stacks_of_band[t] | (lacks << s));
            }
        }
        for (int i = 0; i < 9; ++i) {
            const int column = column_unit(i), row = row_unit(i), box = box_unit(i);
            where[column][d] = (columns >> i) & 1
                                   ? static_cast<Mask>(empty[column] & rows & spread_thirds[bands_of_stack[i / 3]])
                                   : given[column].at[d];
            where[row][d] = (rows >> i) & 1
                                ? static_cast<Mask>(empty[row] & columns & spread_thirds[stacks_of_band[i / 3]])
                                : given[row].at[d];
            const int s = i / 3, t = i % 3;
            where[box][d] = (boxes >> i) & 1 ? static_cast<Mask>(empty[box] & spread_thirds[(rows >> (3 * t)) & 7] &
                                                                 spread_box_columns[(columns >> (3 * s)) & 7])
                                             : given[box].at[d];
        }
    }
}

}  // namespace

// Placements only clear flags, so the order of the givens does not matter:
// an empty cell loses every digit given in its units, a given keeps its own
// flag unless the digit is given again in one of its units.
void Board::load(const Grid& puzzle) {
    std::array<GivenDigits, 27> given{};
    std::array<Mask, 27> empty_positions{};
    filled = 0;
    open.fill(9);
    placed_of_digit.fill(0);
    for (int c = 0; c < 81; ++c) {
        const int g = puzzle[c / 9][c % 9];
        const CellPlace& at = cell_places[c];
        for (int k = 0; k < 3; ++k) {
            if (g == 0) {
                empty_positions[at.unit[k]] = static_cast<Mask>(empty_positions[at.unit[k]] | at.position[k]);
            } else {
                given[at.unit[k]].add(g, at.position[k]);
                --open[at.unit[k]];
            }
        }
        placed[c] = g == 0 ? 0 : bit(g);
        if (g == 0) continue;
        ++filled;
        ++placed_of_digit[g];
    }
    Mask clashing = 0;
    for (int c = 0; c < 81; ++c) {
        const CellPlace& at = cell_places[c];
        const GivenDigits &column = given[at.unit[0]], &row = given[at.unit[1]], &box = given[at.unit[2]];
        cell[c] = placed[c] == 0 ? static_cast<Mask>(all_digits & ~(column.digits.once | row.digits.once | box.digits.once))
                                 : static_cast<Mask>(placed[c] & ~(column.digits.twice | row.digits.twice | box.digits.twice));
        clashing = static_cast<Mask>(clashing | column.digits.twice | row.digits.twice | box.digits.twice);
    }
    if (clashing != 0) {
        load_where_from_cells();
    } else {
        where_from_givens(where, given, empty_positions);
    }
    thin_units = 0;
    for (int u = 0; u < 27; ++u) {
        thin[u] = 0;
        for (int d = 1; d <= 9; ++d) {
            if ((where[u][d] & (where[u][d] - 1)) == 0) note_thin(u, d);
        }
    }
    contradiction = false;
    changed_cells = CellSet::all();
    touched_units = all_units;
    touched_digits = all_digits;
    removed = 0;
}

void Board::load_where_from_cells() {
    for (auto& unit : where) unit.fill(0);
    for (int c = 0; c < 81; ++c) {
        const CellPlace& at = cell_places[c];
        for (Mask m = cell[c]; m != 0; m = static_cast<Mask>(m & (m - 1))) {
            const int d = __builtin_ctz(m);
            for (int k = 0; k < 3; ++k) where[at.unit[k]][d] = static_cast<Mask>(where[at.unit[k]][d] | at.position[k]);
        }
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
