// The geometry of the grid as tables for the fast core, in the numbering of
// solver/grid_bits.h: cells 9x + y, units columns 0..8, rows 9..17, boxes
// 18..26.
#pragma once

#include <array>
#include <cstdint>

#include "solver/grid_bits.h"

namespace kelno::fast {

// The unit numbers of column x, row y and box b.
constexpr int unit_of_column(int x) { return unit_number(UnitKind::column_unit, x); }
constexpr int unit_of_row(int y) { return unit_number(UnitKind::row_unit, y); }
constexpr int unit_of_box(int b) { return unit_number(UnitKind::box_unit, b); }

using UnitCells = std::array<std::uint8_t, 9>;

// The cells of each unit, in the order of position_cell.
inline constexpr std::array<UnitCells, 27> unit_cells = [] {
    std::array<UnitCells, 27> units{};
    for (int u = 0; u < 27; ++u) {
        for (int i = 0; i < 9; ++i) units[u][i] = static_cast<std::uint8_t>(position_cell(u / 9, u % 9, i));
    }
    return units;
}();

// Where each cell lies in its three units: the unit numbers (column, row,
// box) and the cell's position bit in each, in the order of unit_cells.
struct CellPlace {
    std::array<std::uint8_t, 3> unit;
    std::array<Mask, 3> position;
};

inline constexpr std::array<CellPlace, 81> cell_places = [] {
    std::array<CellPlace, 81> places{};
    for (int u = 0; u < 27; ++u) {
        for (int i = 0; i < 9; ++i) {
            CellPlace& place = places[unit_cells[u][i]];
            const int k = u / 9;
            place.unit[k] = static_cast<std::uint8_t>(u);
            place.position[k] = bit(i);
        }
    }
    return places;
}();

// The three units through each cell, one bit per unit.
inline constexpr std::array<std::uint32_t, 81> units_of = [] {
    std::array<std::uint32_t, 81> units{};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            units[cell_of(x, y)] = (1u << unit_of_column(x)) | (1u << unit_of_row(y)) | (1u << unit_of_box(box_of(x, y)));
        }
    }
    return units;
}();

// The 20 peers of each cell: the other cells of its column, row and box.
inline constexpr std::array<std::array<std::uint8_t, 20>, 81> peers = [] {
    std::array<std::array<std::uint8_t, 20>, 81> table{};
    for (int c = 0; c < 81; ++c) {
        int n = 0;
        for (int p = 0; p < 81; ++p) {
            if (p != c && (units_of[p] & units_of[c]) != 0) table[c][n++] = static_cast<std::uint8_t>(p);
        }
    }
    return table;
}();

}  // namespace kelno::fast
