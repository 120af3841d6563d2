// The single implications of the chains as candidates, before any potential
// is made for them, so that a walk makes only the potentials it keeps: an
// on candidate turns off the cell's other candidates (Y links) and the
// digit's other places in its box, row and column; an off candidate turns
// on the cell's other candidate when it has two (Y links) and the digit's
// one other place in any of its units (X links).
#pragma once

#include <array>
#include <cstdint>

#include "ladder/candidate_grid.h"

namespace kelno::ladder {

inline constexpr std::array<int, 3> link_kinds{box_unit, row_unit, column_unit};

// cell_places in the order of link_kinds, the order the walks follow.
inline constexpr std::array<CellPlaces, cell_count> units_of_cell = [] {
    std::array<CellPlaces, cell_count> all{};
    for (int c = 0; c < cell_count; ++c)
        for (std::size_t k = 0; k < 3; ++k) {
            const auto kind = static_cast<std::size_t>(link_kinds[k]);
            all[c].unit[k] = cell_places[c].unit[kind];
            all[c].position[k] = cell_places[c].position[kind];
        }
    return all;
}();

// The places of d that d in the cell turns off through its box, its row and
// its column, in the order of link_kinds: the row and the column leave out
// the box's.
inline std::array<Mask, 3> off_places(const CandidateGrid& grid, int cell, int d) {
    const CellPlaces& units = units_of_cell[cell];
    return {
        static_cast<Mask>(grid.positions(units.unit[0], d) & ~bit(units.position[0])),
        static_cast<Mask>(grid.positions(units.unit[1], d) & ~(7u << (3 * (column_of(cell) / 3)))),
        static_cast<Mask>(grid.positions(units.unit[2], d) & ~(7u << (3 * (row_of(cell) / 3)))),
    };
}

// off(cell, digit, unit) for each candidate that d on in the cell turns
// off, the cell's own first (unit -1), then the box's, the row's and the
// column's places (off_places).
template <class Off>
void for_each_off(const CandidateGrid& grid, int cell, int d, bool y_links, Off off) {
    if (y_links) {
        for (const int other : bits_of(grid.candidates(cell)))
            if (other != d) off(cell, other, -1);
    }
    const CellPlaces& units = units_of_cell[cell];
    const std::array<Mask, 3> places = off_places(grid, cell, d);
    for (std::size_t k = 0; k < 3; ++k)
        for (const int q : bits_of(places[k])) off(static_cast<int>(unit_cells[units.unit[k]][q]), d, units.unit[k]);
}

// on(cell, digit, unit) for each candidate that d off in the cell turns on:
// the cell's other candidate (unit -1), then the box's, the row's and the
// column's one other place. The same candidate may come more than once.
template <class On>
void for_each_on(const CandidateGrid& grid, int cell, int d, bool y_links, bool x_links, On on) {
    if (y_links && count_of(grid.candidates(cell)) == 2)
        on(cell, lowest_bit(static_cast<Mask>(grid.candidates(cell) & ~bit(d))), -1);
    if (!x_links) return;
    const CellPlaces& units = units_of_cell[cell];
    for (std::size_t k = 0; k < 3; ++k) {
        const int unit = units.unit[k];
        const Mask others = static_cast<Mask>(grid.positions(unit, d) & ~bit(units.position[k]));
        if (others != 0 && (others & (others - 1)) == 0) on(static_cast<int>(unit_cells[unit][lowest_bit(others)]), d, unit);
    }
}

}  // namespace kelno::ladder
