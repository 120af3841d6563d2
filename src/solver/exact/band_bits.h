// The band words of the exact search, in the terms of solver/grid_bits.h
// (its bit loops, its "one bit or none", its nine positions). The grid is three
// bands of 27 cells, one 32-bit word per band and digit: the cell in row
// 3b + r and column x of band b is bit 9r + x. A row of a band is nine
// adjacent bits, and a triad (the three cells where a row meets a box) is
// three adjacent bits, so a band's rows and triads come out of a word with
// shifts and masks.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "solver/grid_bits.h"
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kelno::exact {

using Bits = std::uint32_t;

// A row's nine positions, at bits 0..8 of the band's first row.
inline constexpr Bits row_bits = all_positions;
inline constexpr Bits band_bits = 0x7ffffff;
// Bit 0 of each of a band's rows, or of a mask with a row per band.
inline constexpr Bits every_band = 0x40201;

// The bits set, by halves, nibbles and bytes: std::popcount without a
// popcount instruction in the build's target is a call into libgcc.
constexpr int count(Bits bits) {
    bits -= bits >> 1 & 0x55555555;
    bits = (bits & 0x33333333) + (bits >> 2 & 0x33333333);
    bits = (bits + (bits >> 4)) & 0x0f0f0f0f;
    return static_cast<int>((bits * 0x01010101) >> 24);
}
// The columns where a band has a bit, as bits 0..8.
constexpr Bits columns_of(Bits band) { return (band | band >> 9 | band >> 18) & row_bits; }
// The band's cells in the given columns (bits 0..8).
constexpr Bits cells_in_columns(Bits columns) { return columns * 0x40201; }
// The cells of the rows that hold exactly one bit, of a band whose every
// row holds one bit or more, as every band of a narrowed digit does (its
// triads hold a permutation). Row by row at once: taking 1 from each row
// borrows inside the row only, so `rest` is each row without its lowest
// bit; adding 0xff to a row's low eight bits of it carries into its
// ninth just where they are not all 0.
constexpr Bits single_rows(Bits band) {
    constexpr Bits lowest_of_rows = 0x40201, low_eight = 0xff * lowest_of_rows, ninth = 0x100 * lowest_of_rows;
    const Bits rest = band & (band - lowest_of_rows);
    const Bits crowded = (((rest & low_eight) + low_eight) | rest) & ninth;
    return band & ~((crowded >> 8) * row_bits);
}

// The whole rows of a band where `cells` has a bit, and `cells` without
// the lowest bit of each row. Adding 0xff to a row's low eight bits carries
// into its ninth just where they are not all 0, and never into the next row.
struct RowsOf {
    Bits rows, rest;
};
constexpr RowsOf rows_of(Bits cells) {
    constexpr Bits lowest_of_rows = 0x40201, low_eight = 0xff * lowest_of_rows, ninth = 0x100 * lowest_of_rows;
    const Bits lowest_of_held = ((((cells & low_eight) + low_eight) | cells) & ninth) >> 8;
    return {lowest_of_held * row_bits, cells & (cells - lowest_of_held)};
}

// The nine digits' words of one band, and three words kept 0, so that the
// band is three blocks of four.
using BandWords = std::array<Bits, 12>;

#ifdef __SSE2__
// Words 4k..4k + 3 of a band, and which of four words hold one of the cells
// (`mask` has them in every lane), as bits 0..3.
inline __m128i block_of(const BandWords& words, int k) {
    __m128i lanes;
    std::memcpy(&lanes, &words[4 * k], sizeof lanes);
    return lanes;
}
inline unsigned holding(__m128i lanes, __m128i mask) {
    const __m128i missed = _mm_cmpeq_epi32(_mm_and_si128(lanes, mask), _mm_setzero_si128());
    return ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(missed))) & 0xf;
}
#endif

// The words of the band that hold one of the cells, word i as bit i.
inline unsigned words_holding(const BandWords& words, Bits cells) {
    unsigned held = 0;
#ifdef __SSE2__
    const __m128i mask = _mm_set1_epi32(static_cast<int>(cells));
    for (int k = 0; k < 3; ++k) held |= holding(block_of(words, k), mask) << (4 * k);
#else
    for (int i = 0; i < 12; ++i) held |= unsigned{(words[i] & cells) != 0} << i;
#endif
    return held;
}

// Clears the cells from each word of the band; returns the words that held
// one of them, word i as bit i. Every placement does this, with no branch
// to mispredict.
inline unsigned clear_in_all(BandWords& words, Bits cells) {
#ifdef __SSE2__
    unsigned held = 0;
    const __m128i mask = _mm_set1_epi32(static_cast<int>(cells));
    for (int k = 0; k < 3; ++k) {
        const __m128i lanes = block_of(words, k);
        held |= holding(lanes, mask) << (4 * k);
        const __m128i cleared = _mm_andnot_si128(mask, lanes);
        std::memcpy(&words[4 * k], &cleared, sizeof cleared);
    }
    return held;
#else
    const unsigned held = words_holding(words, cells);
    for (Bits& word : words) word &= ~cells;
    return held;
#endif
}

}  // namespace kelno::exact
