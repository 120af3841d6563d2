// The units of the grid as data, in the numbering of grid_bits.h. Two box
// orders exist on purpose: the consistency check, the singles and the first
// locked-candidate scan walk a box down its columns, while the subset
// searches read a box row by row.
#pragma once

#include <array>
#include <cstdint>

#include "solver/grid_bits.h"

namespace kelno {

struct Cell {
    std::int8_t x;
    std::int8_t y;
};

// A candidate named by its cell and digit.
struct Candidate {
    std::int8_t x;
    std::int8_t y;
    std::int8_t d;
};

using Unit = std::array<Cell, 9>;

// Box b lies in column stack b / 3 and row band b % 3; its cell i is walked
// down the box's left, middle and right column.
constexpr Cell box_cell(int b, int i) {
    return {static_cast<std::int8_t>(3 * (b / 3) + i / 3), static_cast<std::int8_t>(3 * (b % 3) + i % 3)};
}

// The 27 units in the order of the unit scans (scan_kinds): boxes 0..8,
// each walked down its columns, columns 0..8, rows 0..8.
inline constexpr std::array<Unit, 27> scan_units = [] {
    std::array<Unit, 27> units{};
    for (int k = 0; k < 3; ++k) {
        for (int u = 0; u < 9; ++u) {
            for (int i = 0; i < 9; ++i) {
                const int c = position_cell(scan_kinds[k], u, i);
                units[9 * k + u][i] = scan_kinds[k] == box_unit ? box_cell(u, i)
                                                                 : Cell{static_cast<std::int8_t>(cell_x(c)),
                                                                        static_cast<std::int8_t>(cell_y(c))};
            }
        }
    }
    return units;
}();

// Position p of unit u of a subset search, in the order of position_cell.
constexpr Cell subset_cell(int kind, int u, int p) {
    const int c = position_cell(kind, u, p);
    return {static_cast<std::int8_t>(cell_x(c)), static_cast<std::int8_t>(cell_y(c))};
}

// The same positions as a table, indexed [kind][unit][position], for the
// searches that read every position of a unit in turn.
inline constexpr std::array<std::array<Unit, 9>, 3> subset_units = [] {
    std::array<std::array<Unit, 9>, 3> table{};
    for (int kind = column_unit; kind <= box_unit; ++kind) {
        for (int u = 0; u < 9; ++u) {
            for (int p = 0; p < 9; ++p) table[kind][u][p] = subset_cell(kind, u, p);
        }
    }
    return table;
}();

}  // namespace kelno
