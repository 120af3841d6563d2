// Tables of the digit words, computed at compile time. A digit stands once
// in each row of a band and once in each of the band's boxes, so its three
// cells there lie in three triads (where a row meets a box), one per row
// and one per box: a permutation. The same holds across a stack, for its
// columns and its three boxes. A triad that no permutation of the non-empty
// triads uses cannot hold the digit. Kept to a fixpoint over the bands and
// the stacks, this one rule finds the locked candidates of every line and
// every hidden single.
#pragma once

#include <array>

#include "solver/exact/band_bits.h"
#include "solver/grid_bits.h"

namespace kelno::exact {

struct Tables {
    // The non-empty triads of a row's nine bits, as bits 0..2.
    std::array<std::uint8_t, 512> row_triads{};
    // Index and value: a 3x3 matrix, bit 3r + k for row r and column k.
    // The value holds the entries that some permutation matrix inside the
    // index uses; 0 when none fits.
    std::array<std::uint16_t, 512> permutations{};
    // How many permutation matrices fit inside the index.
    std::array<std::uint8_t, 512> permutation_count{};
    // Which of the six fit inside the index, permutation p as bit p.
    std::array<std::uint8_t, 512> fitting{};
    // The six permutation matrices.
    std::array<std::uint16_t, 6> permutation_entries{};
    // The same for a band's triads (triad k of row r is bit 3r + k of the
    // index), as the band's cells to keep.
    std::array<Bits, 512> band_keep{};
    // Of a mask of three groups of three bits (a band's triads row by row,
    // or a band's columns stack by stack): the groups' bits where a group
    // holds one bit only.
    std::array<std::uint16_t, 512> lone_in_group{};
    // A stack's matrix (a row per band) as the columns each band keeps,
    // band b's three at bits 9b..9b + 2: those of `permutations`.
    std::array<Bits, 512> stack_keep{};
    // A mask of triads as the band's cells.
    std::array<Bits, 512> triad_cells{};
};

constexpr Tables make_tables() {
    Tables t;
    for (Bits row = 0; row < 512; ++row) {
        for (int k = 0; k < 3; ++k) {
            if ((row >> (3 * k)) & 7) t.row_triads[row] |= static_cast<std::uint8_t>(1 << k);
        }
    }
    constexpr int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int p = 0; p < 6; ++p) {
        for (int r = 0; r < 3; ++r) t.permutation_entries[p] |= static_cast<std::uint16_t>(1 << (3 * r + orders[p][r]));
    }
    for (Bits matrix = 0; matrix < 512; ++matrix) {
        for (int p = 0; p < 6; ++p) {
            const Bits entries = t.permutation_entries[p];
            if ((matrix & entries) != entries) continue;
            t.permutations[matrix] |= static_cast<std::uint16_t>(entries);
            ++t.permutation_count[matrix];
            t.fitting[matrix] |= static_cast<std::uint8_t>(1 << p);
        }
        for (int e = 0; e < 9; ++e) {
            if ((matrix >> e) & 1) t.triad_cells[matrix] |= Bits{7} << (9 * (e / 3) + 3 * (e % 3));
        }
        for (int g = 0; g < 3; ++g) {
            const Bits group = matrix & (Bits{7} << (3 * g));
            if (group != 0 && at_most_one_bit(group)) t.lone_in_group[matrix] |= static_cast<std::uint16_t>(group);
        }
    }
    for (Bits matrix = 0; matrix < 512; ++matrix) {
        const Bits fits = t.permutations[matrix];
        t.band_keep[matrix] = t.triad_cells[fits];
        t.stack_keep[matrix] = (fits & 7) | (fits & 0x38) << 6 | (fits & 0x1c0) << 12;
    }
    return t;
}

inline constexpr Tables tables = make_tables();

// Where a cell of the grid (numbered as in grid_bits.h) lies in the band
// words, and its units as one word: its row at bit y, its column at 9 + x,
// its box at 18 + 3 (y / 3) + x / 3.
struct CellPlace {
    Bits units;
    Bits cell;  // its bit in its band's words
    Bits row;   // its row's bits there
    int band;
};

constexpr std::array<CellPlace, 81> make_cell_places() {
    std::array<CellPlace, 81> places{};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            places[cell_of(x, y)] = {Bits{1} << y | Bits{1} << (9 + x) | Bits{1} << (18 + 3 * (y / 3) + x / 3),
                                     Bits{1} << (9 * (y % 3) + x), row_bits << (9 * (y % 3)), y / 3};
        }
    }
    return places;
}

inline constexpr std::array<CellPlace, 81> cell_places = make_cell_places();

// The non-empty triads of a band.
constexpr Bits triads_of(Bits band) {
    const auto& rows = tables.row_triads;
    return rows[band & row_bits] | Bits{rows[(band >> 9) & row_bits]} << 3 | Bits{rows[band >> 18]} << 6;
}

}  // namespace kelno::exact
