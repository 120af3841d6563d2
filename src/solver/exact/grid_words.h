// A grid as the exact searches' words (band_bits.h): digit d's cells of band
// b, the form both searches start from and end in.
#pragma once

#include <array>

#include "solver/exact/band_bits.h"
#include "solver/grid_types.h"

namespace kelno::exact {

using GridWords = std::array<std::array<Bits, 9>, 3>;  // [band][digit]

// The words a search starts from: each given alone in its row of its digit's
// word and in no other digit's word; the first narrowing clears the rest of
// its box and column. False when two equal givens share a unit or a value is
// not 0..9.
bool starting_words(const Grid& puzzle, GridWords& words);

// A complete valid grid's words, and the grid of a solved board's words.
GridWords solved_words(const Grid& solution);
Grid solution_grid(const GridWords& words);

// The columns where each of a digit's three band words has a bit, side by
// side: band b's at bits 9b..9b + 8.
constexpr Bits digit_columns(const std::array<Bits, 3>& words) {
    return columns_of(words[0]) | columns_of(words[1]) << 9 | columns_of(words[2]) << 18;
}

// Stack s's matrix, a row per band and a column per column of the stack,
// from a digit's columns (digit_columns).
constexpr Bits stack_matrix(Bits columns, int s) {
    const Bits spread = columns >> (3 * s) & 0x1c0e07;
    return (spread | spread >> 6 | spread >> 12) & row_bits;
}

// Each digit's permutation matrices of a solved board's words: in the bands
// (areas 0..2) and in the stacks (3..5).
using AreaMatrices = std::array<std::array<Bits, 6>, 9>;
AreaMatrices permutation_matrices(const GridWords& solved);

}  // namespace kelno::exact
