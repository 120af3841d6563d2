// The grid's one numbering and the bit words over it, for every solver that
// works on masks: the cell index, the order of the 27 units and of the
// positions inside each, the digit and position masks, and the loops over
// their bits. The numbering follows the engine's loops, x (the column)
// outer and y inner, because the fast core's results must match the
// engine's step for step: keep every order here as it is.
#pragma once

#include <array>
#include <cstdint>

#include "solver/digit_mask.h"

namespace kelno {

// --- bits ---

// The nine positions of a unit (or lines, or units of one kind), bits 0..8.
// Digit masks use bits 1..9 (all_digits, digit_mask.h).
inline constexpr Mask all_positions = 0x1ff;

// The index of the lowest set bit of a word that has one.
template <class Word>
constexpr int lowest_bit(Word word) {
    if constexpr (sizeof(Word) > sizeof(unsigned)) {
        return __builtin_ctzll(word);
    } else {
        return __builtin_ctz(word);
    }
}

// One bit or none: a digit down to one position (or none) in a unit, a cell
// down to one digit.
template <class Word>
constexpr bool at_most_one_bit(Word word) {
    return (word & (word - 1)) == 0;
}

// The set bits of a word, lowest first: for (const int i : bits_of(m)). The
// clear-lowest-bit loop, written once; the word is read once, at the start.
template <class Word>
class SetBits {
public:
    struct Iterator {
        Word rest;
        constexpr int operator*() const { return lowest_bit(rest); }
        constexpr Iterator& operator++() {
            rest = static_cast<Word>(rest & (rest - 1));
            return *this;
        }
        constexpr bool operator!=(const Iterator& end) const { return rest != end.rest; }
    };

    constexpr explicit SetBits(Word word) : word_(word) {}
    constexpr Iterator begin() const { return {word_}; }
    constexpr Iterator end() const { return {0}; }

private:
    Word word_;
};

template <class Word>
constexpr SetBits<Word> bits_of(Word word) {
    return SetBits<Word>(word);
}

// --- cells ---

// Cell (x, y) is 9x + y: ascending numbers walk the grid x outer, y inner.
constexpr int cell_of(int x, int y) { return 9 * x + y; }
constexpr int cell_x(int c) { return c / 9; }
constexpr int cell_y(int c) { return c % 9; }

// Box b lies in column stack b / 3 and row band b % 3.
constexpr int box_of(int x, int y) { return 3 * (x / 3) + y / 3; }

// --- units ---

// The kinds of unit, in the order of the unit numbers and of the subset
// searches: unit 9k + i is unit i of kind k (columns 0..8, rows 9..17,
// boxes 18..26).
enum UnitKind : int { column_unit = 0, row_unit = 1, box_unit = 2 };

constexpr int unit_number(int kind, int i) { return 9 * kind + i; }

// The order in which the consistency check and the singles scan the kinds:
// boxes, columns, rows. A later single for the same cell replaces an
// earlier one, so the results depend on it.
inline constexpr std::array<UnitKind, 3> scan_kinds{box_unit, column_unit, row_unit};

// The cell at position p of unit u of a kind: a column from the top, a row
// from the left, a box row by row from its top row.
constexpr int position_cell(int kind, int u, int p) {
    switch (kind) {
    case column_unit: return cell_of(u, p);
    case row_unit: return cell_of(p, u);
    default: return cell_of(3 * (u / 3) + p % 3, 3 * (u % 3) + p / 3);
    }
}

}  // namespace kelno
