// The triad count of both exact searches. Each triad holds three digits,
// across a band (the cells where a row meets a box) and across a stack (where
// a column meets a box): a digit that may stand in a triad that three others
// must fill does not. (The converse, a triad that only three digits may
// fill, saves too few guesses to pay for itself.)
#pragma once

#include "solver/exact/band_tables.h"

namespace kelno::exact {

// The count pays on open boards: on the empty grid, the search without it
// tries whole bands of permutations that overfill a triad before any cell
// shows it. Below 50 open cells it costs more than the guesses it saves:
// leaving it out there saves 5% of the instructions on the hardest
// collection and 20% on the one with several solutions per puzzle.
inline constexpr int triad_count_from = 50;

// One band's triads of one direction (a row's or a column's three cells in
// a box): how many digits must stand in each, up to four, as every
// permutation left puts them there.
struct TriadCount {
    Bits one = 0, two = 0, three = 0, four = 0;

    void add(Bits triads) {
        const Bits must = tables.lone_in_group[triads];
        four |= three & must;
        three |= two & must;
        two |= one & must;
        one |= must;
    }
    // Three cells hold three digits: false when more must stand in a triad.
    bool possible() const { return four == 0; }
};

// The count over a propagated board. `Board` has word(d, b), and the
// triads and columns of that word as triads_of and columns_of give them:
// triads(d, b) and columns(d, b), which a propagated board has at hand.
// `lost` gets bit 9b + d for each word that lost a cell. False when more
// than three digits must stand in a triad.
template <class Board>
bool fill_triads(Board& board, Bits& lost) {
    for (int b = 0; b < 3; ++b) {
        TriadCount rows, columns;
        for (int d = 0; d < 9; ++d) {
            rows.add(board.triads(d, b));
            columns.add(board.columns_in(d, b));
        }
        if (!rows.possible() || !columns.possible()) return false;
        if ((rows.three | columns.three) == 0) continue;
        for (int d = 0; d < 9; ++d) {
            const Bits triads = board.triads(d, b), columns_in = board.columns_in(d, b);
            const Bits gone = tables.triad_cells[triads & ~tables.lone_in_group[triads] & rows.three] |
                              cells_in_columns(columns_in & ~tables.lone_in_group[columns_in] & columns.three);
            lost |= Bits{(board.word(d, b) & gone) != 0} << (9 * b + d);
            board.word(d, b) &= ~gone;
        }
    }
    return true;
}

}  // namespace kelno::exact
