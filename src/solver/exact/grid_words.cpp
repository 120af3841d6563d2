/*
 * Converts between a grid of digits and the band words the exact searches run on. A puzzle's
 * values are first range-checked and reduced to a mask of filled cells, and only those cells are
 * then visited to build the starting words. A complete grid goes to words and back by plain
 * placement, and its words also yield the permutations a search tries first.
 */
#include "solver/exact/grid_words.h"

#include <cstdint>
#include <cstring>

#include "solver/exact/band_tables.h"
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kelno::exact {

namespace {

// The cells that hold a value, cell i (as grid_bits.h numbers them) at bit
// i % 64 of word i / 64, found without a branch per cell: which cells are
// empty follows no pattern a predictor learns. False when a value is not
// 0..9.
bool filled_cells(const std::array<Int, 88>& values, std::array<std::uint64_t, 2>& cells) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), nine = _mm_set1_epi16(9);
    __m128i outside = zero;
    for (int k = 0; k < 11; k += 2) {
        // Two blocks of eight cells; past the grid, zeros.
        __m128i pair[2] = {zero, zero};
        for (int j = 0; j < 2 && k + j < 11; ++j) {
            std::memcpy(&pair[j], &values[8 * (k + j)], sizeof pair[j]);
            outside = _mm_or_si128(outside, _mm_or_si128(_mm_cmpgt_epi16(pair[j], nine), _mm_cmplt_epi16(pair[j], zero)));
        }
        const __m128i empty = _mm_packs_epi16(_mm_cmpeq_epi16(pair[0], zero), _mm_cmpeq_epi16(pair[1], zero));
        // Packing leaves one byte per cell, pair[0]'s eight in the low half, so the inverted mask
        // has bit j set where cell 8k + j is filled. At k = 10 only cell 80 is real: it lands at
        // bit 16 of word 1, and the padding counts as empty.
        const std::uint64_t held = ~static_cast<unsigned>(_mm_movemask_epi8(empty)) & 0xffff;
        cells[k / 8] |= held << (8 * (k % 8));
    }
    return _mm_movemask_epi8(outside) == 0;
#else
    for (int i = 0; i < 81; ++i) {
        if (values[i] < 0 || values[i] > 9) return false;
        cells[i / 64] |= std::uint64_t{values[i] != 0} << (i % 64);
    }
    return true;
#endif
}

}  // namespace

bool starting_words(const Grid& puzzle, GridWords& words) {
    static_assert(sizeof(Grid) == 81 * sizeof(Int));
    // 88 is eleven blocks of eight, so the last block load stays inside the array.
    std::array<Int, 88> values{};
    std::memcpy(values.data(), &puzzle, sizeof puzzle);
    std::array<std::uint64_t, 2> filled{};
    if (!filled_cells(values, filled)) return false;
    // Each digit's units so far: rows at bits 0..8, columns 9..17, boxes
    // 18..26.
    std::array<Bits, 9> units_of{};
    GridWords own{}, rows_taken{};
    std::array<Bits, 3> given{};
    for (int w = 0; w < 2; ++w) {
        for (const int bit : bits_of(filled[w])) {
            // The range check has passed and empty cells are skipped, so d is 0..8 and can index
            // the arrays below.
            const int i = 64 * w + bit, d = values[i] - 1;
            const CellPlace& place = cell_places[i];
            if ((units_of[d] & place.units) != 0) return false;
            units_of[d] |= place.units;
            own[place.band][d] |= place.cell;
            rows_taken[place.band][d] |= place.row;
            given[place.band] |= place.cell;
        }
    }
    for (int b = 0; b < 3; ++b) {
        // A given at band bit 13 takes bits 9..17 from its own digit's word, then `own` puts 13
        // back; the other digits lose only bit 13.
        for (int d = 0; d < 9; ++d) words[b][d] = (band_bits & ~given[b] & ~rows_taken[b][d]) | own[b][d];
    }
    return true;
}

GridWords solved_words(const Grid& solution) {
    GridWords words{};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const CellPlace& place = cell_places[cell_of(x, y)];
            words[place.band][solution[x][y] - 1] |= place.cell;
        }
    }
    return words;
}

Grid solution_grid(const GridWords& words) {
    Grid solution{};
    for (int b = 0; b < 3; ++b) {
        for (int d = 0; d < 9; ++d) {
            // Bit 11 of band 1 is x = 2, y = 3 + 1 = 4.
            for (const int i : bits_of(words[b][d])) solution[i % 9][3 * b + i / 9] = static_cast<Int>(d + 1);
        }
    }
    return solution;
}

AreaMatrices permutation_matrices(const GridWords& solved) {
    AreaMatrices matrices{};
    for (int d = 0; d < 9; ++d) {
        // A solved word has one cell per row and box, so this is a single permutation matrix.
        for (int b = 0; b < 3; ++b) matrices[d][b] = triads_of(solved[b][d]);
        const Bits columns = digit_columns({solved[0][d], solved[1][d], solved[2][d]});
        for (int s = 0; s < 3; ++s) matrices[d][3 + s] = stack_matrix(columns, s);
    }
    return matrices;
}

}  // namespace kelno::exact
