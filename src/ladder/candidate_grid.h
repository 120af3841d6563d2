// The ladder's own position: each cell's placed digit or its candidates, on
// the shared numbering of grid_bits.h (cell 9x + y, x the column). It is a
// plain value, so a step can be tried on a copy and the callers (the batch
// tool, the book, tests) hand grids in and out without any solver state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "solver/digit_mask.h"
#include "solver/grid_bits.h"

namespace kelno::ladder {

inline constexpr int cell_count = 81;
inline constexpr int unit_count = 27;

// Unit u (9 kind + i, columns, rows, boxes) holds position_cell(kind, i, p)
// at position p; each cell lies in one unit of each kind.
inline constexpr std::array<std::array<std::int8_t, 9>, unit_count> unit_cells = [] {
    std::array<std::array<std::int8_t, 9>, unit_count> cells{};
    for (int u = 0; u < unit_count; ++u)
        for (int p = 0; p < 9; ++p) cells[u][p] = static_cast<std::int8_t>(position_cell(u / 9, u % 9, p));
    return cells;
}();

constexpr int column_of(int cell) { return cell_x(cell); }
constexpr int row_of(int cell) { return cell_y(cell); }
constexpr int box_index_of(int cell) { return box_of(cell_x(cell), cell_y(cell)); }
constexpr int unit_of(int cell, int kind) {
    switch (kind) {
    case column_unit: return unit_number(column_unit, column_of(cell));
    case row_unit: return unit_number(row_unit, row_of(cell));
    default: return unit_number(box_unit, box_index_of(cell));
    }
}

// A cell's position in its unit of a kind: its row in a column, its column
// in a row, its place in reading order in a box.
constexpr int position_in_unit(int cell, int kind) {
    switch (kind) {
    case column_unit: return row_of(cell);
    case row_unit: return column_of(cell);
    default: return 3 * (row_of(cell) % 3) + column_of(cell) % 3;
    }
}

constexpr bool sees(int a, int b) {
    return a != b && (column_of(a) == column_of(b) || row_of(a) == row_of(b) || box_index_of(a) == box_index_of(b));
}

// The 20 cells that share a unit with a cell, ascending.
inline constexpr std::array<std::array<std::int8_t, 20>, cell_count> peers = [] {
    std::array<std::array<std::int8_t, 20>, cell_count> all{};
    for (int c = 0; c < cell_count; ++c) {
        int n = 0;
        for (int o = 0; o < cell_count; ++o)
            if (sees(c, o)) all[c][n++] = static_cast<std::int8_t>(o);
    }
    return all;
}();

// Each cell's column, row and box, and its position in each: a chain's
// completion takes candidates out one by one, millions of times a puzzle.
struct CellPlaces {
    std::array<std::int8_t, 3> unit;
    std::array<std::int8_t, 3> position;
};

inline constexpr std::array<CellPlaces, cell_count> cell_places = [] {
    std::array<CellPlaces, cell_count> all{};
    for (int c = 0; c < cell_count; ++c)
        for (const int kind : {column_unit, row_unit, box_unit}) {
            all[c].unit[kind] = static_cast<std::int8_t>(unit_of(c, kind));
            all[c].position[kind] = static_cast<std::int8_t>(position_in_unit(c, kind));
        }
    return all;
}();

class CandidateGrid {
public:
    // 81 characters, "1" to "9" for givens and "0" or "." for empty cells;
    // every candidate that no given rules out. Nothing when the text is not
    // a puzzle line or two givens clash.
    static std::optional<CandidateGrid> from_puzzle(std::string_view line);

    int value(int cell) const { return values_[cell]; }
    Mask candidates(int cell) const { return candidates_[cell]; }
    bool has(int cell, int d) const { return (candidates_[cell] & bit(d)) != 0; }
    bool solved() const { return open_ == 0; }
    // The positions 0..8 of unit u where d is a candidate.
    Mask positions(int unit, int d) const { return places_[unit][d]; }
    // The empty cells of a unit.
    int open_in(int unit) const;

    // Sets the digit and takes it from the candidates of every peer.
    void place(int cell, int d);
    void eliminate(int cell, int d) {
        if (!has(cell, d)) return;
        candidates_[cell] = static_cast<Mask>(candidates_[cell] & ~bit(d));
        const CellPlaces& at = cell_places[cell];
        for (std::size_t k = 0; k < 3; ++k) {
            Mask& places = places_[at.unit[k]][d];
            places = static_cast<Mask>(places & ~bit(at.position[k]));
        }
    }

    friend bool operator==(const CandidateGrid&, const CandidateGrid&) = default;

private:
    std::array<Mask, cell_count> candidates_{};
    std::array<std::int8_t, cell_count> values_{};
    int open_ = cell_count;
    // The candidates again by unit and digit, as positions.
    std::array<std::array<Mask, 10>, unit_count> places_{};
};

}  // namespace kelno::ladder
