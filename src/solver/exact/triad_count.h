// The triad count of the exact searches. Each triad holds three digits,
// across a band (the cells where a row meets a box) and across a stack (where
// a column meets a box): a digit that may stand in a triad that three others
// must fill does not. (The converse, a triad that only three digits may
// fill, saves too few guesses to pay for itself.)
#pragma once

#include <array>
#include <cstdint>

#include "solver/exact/band_tables.h"

namespace kelno::exact {

// The count pays on open boards: on the empty grid, the search without it
// tries whole bands of permutations that overfill a triad before any cell
// shows it. Below 50 open cells it costs more than the guesses it saves:
// leaving it out there saves 5% of the instructions on the hardest
// collection and 20% on the one with several solutions per puzzle.
inline constexpr int triad_count_from = 50;

// A digit's triads and columns, all three bands in one word: its triads
// (as triads_of gives them) of band b at bits 9b..9b + 8, its columns (as
// digit_columns gives them) from bit 27 on. Either way that is groups of
// three bits, a row's triads or a stack's columns in a band, and a count
// of the digits that must stand in each triad is a count of each bit.
using DigitTriads = std::uint64_t;

inline constexpr DigitTriads group_firsts = 0x9249249249249;  // bit 3g, g = 0..17

// The bit of each group that holds exactly one: the digit must stand in
// that triad, as every permutation left puts it there.
constexpr DigitTriads lone_in_groups(DigitTriads x) {
    const DigitTriads second = x >> 1, third = x >> 2;
    const DigitTriads any = (x | second | third) & group_firsts;
    const DigitTriads two = ((x & second) | (x & third) | (second & third)) & group_firsts;
    return x & ((any & ~two) * 7);
}

// How many digits must stand in each triad, up to four.
struct TriadCount {
    DigitTriads one = 0, two = 0, three = 0, four = 0;

    void add(DigitTriads must) {
        four |= three & must;
        three |= two & must;
        two |= one & must;
        one |= must;
    }
    // Three cells hold three digits: false when more must stand in a triad.
    bool possible() const { return four == 0; }
};

// The count over a propagated board, the scalar search's (the wide one
// counts in its registers). `Board` has word(d, b), and what a propagated
// board has at hand: the triads of that word, triads(d, b), and the
// digit's columns, digit_columns(d). `lost` gets bit 9b + d for each word
// that lost a cell. False when more than three digits must stand in a
// triad.
template <class Board>
bool fill_triads(Board& board, Bits& lost) {
    std::array<DigitTriads, 9> triads{}, lone{};
    TriadCount count;
    for (int d = 0; d < 9; ++d) {
        triads[d] = board.triads(d, 0) | DigitTriads{board.triads(d, 1)} << 9 |
                    DigitTriads{board.triads(d, 2)} << 18 | DigitTriads{board.digit_columns(d)} << 27;
        lone[d] = lone_in_groups(triads[d]);
        count.add(lone[d]);
    }
    if (!count.possible()) return false;
    if (count.three == 0) return true;
    for (int d = 0; d < 9; ++d) {
        const DigitTriads gone = triads[d] & ~lone[d] & count.three;
        if (gone == 0) continue;
        for (int b = 0; b < 3; ++b) {
            const Bits cells = tables.triad_cells[gone >> (9 * b) & row_bits] |
                               cells_in_columns(gone >> (27 + 9 * b) & row_bits);
            lost |= Bits{(board.word(d, b) & cells) != 0} << (9 * b + d);
            board.word(d, b) &= ~cells;
        }
    }
    return true;
}

}  // namespace kelno::exact
