#include "solver/exact/grid_words.h"

#include "solver/exact/band_tables.h"

namespace kelno::exact {

bool starting_words(const Grid& puzzle, GridWords& words) {
    // Each digit's units so far: rows at bits 0..8, columns 9..17, boxes
    // 18..26.
    std::array<Bits, 9> units_of{};
    GridWords own{}, rows_taken{};
    std::array<Bits, 3> given{};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int v = puzzle[x][y];
            if (v == 0) continue;
            if (v < 0 || v > 9) return false;
            const int d = v - 1;
            const CellPlace& place = cell_places[cell_of(x, y)];
            if ((units_of[d] & place.units) != 0) return false;
            units_of[d] |= place.units;
            own[place.band][d] |= place.cell;
            rows_taken[place.band][d] |= place.row;
            given[place.band] |= place.cell;
        }
    }
    for (int b = 0; b < 3; ++b) {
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
            for (const int i : bits_of(words[b][d])) solution[i % 9][3 * b + i / 9] = static_cast<Int>(d + 1);
        }
    }
    return solution;
}

AreaMatrices permutation_matrices(const GridWords& solved) {
    AreaMatrices matrices{};
    for (int d = 0; d < 9; ++d) {
        Bits columns = 0;
        for (int b = 0; b < 3; ++b) {
            matrices[d][b] = triads_of(solved[b][d]);
            columns |= columns_of(solved[b][d]) << (9 * b);
        }
        for (int s = 0; s < 3; ++s) matrices[d][3 + s] = stack_matrix(columns, s);
    }
    return matrices;
}

}  // namespace kelno::exact
