// The bit vocabulary of the exact search, in one place. The grid is three
// bands of 27 cells, one 32-bit word per band and digit: the cell in row
// 3b + r and column x of band b is bit 9r + x. A row of a band is nine
// adjacent bits, and a triad (the three cells where a row meets a box) is
// three adjacent bits, so a band's rows and triads come out of a word with
// shifts and masks.
#pragma once

#include <bit>
#include <cstdint>

namespace kelno::exact {

using Bits = std::uint32_t;

inline constexpr Bits row_bits = 0x1ff;
inline constexpr Bits band_bits = 0x7ffffff;

constexpr int lowest(Bits bits) { return std::countr_zero(bits); }
constexpr int count(Bits bits) { return std::popcount(bits); }
constexpr Bits without_lowest(Bits bits) { return bits & (bits - 1); }
// Exactly one bit set (not none).
constexpr bool single(Bits bits) { return bits != 0 && without_lowest(bits) == 0; }
constexpr Bits row_of(Bits band, int r) { return (band >> (9 * r)) & row_bits; }
// The columns where a band has a bit, as bits 0..8.
constexpr Bits columns_of(Bits band) { return (band | band >> 9 | band >> 18) & row_bits; }
// The band's cells in the given columns (bits 0..8).
constexpr Bits cells_in_columns(Bits columns) { return columns * 0x40201; }
// The cells of the rows that hold exactly one bit.
constexpr Bits single_rows(Bits band) {
    Bits cells = 0;
    for (int r = 0; r < 3; ++r) {
        const Bits row = band & (row_bits << (9 * r));
        cells |= without_lowest(row) == 0 ? row : 0;
    }
    return cells;
}

// Calls f(i) for each set bit i, lowest first.
template <typename F>
constexpr void for_each_bit(Bits bits, F f) {
    for (; bits != 0; bits = without_lowest(bits)) f(lowest(bits));
}

}  // namespace kelno::exact
