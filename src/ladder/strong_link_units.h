// The strong links of one digit: units where the digit's places fall into
// two groups, one of which must hold it. Two places are a plain link; in a
// box whose places lie on one row and one column of it, or in two of its
// rows or columns, and in a line whose places lie in two boxes, the groups
// are the parts (a grouped link).
#pragma once

#include <cstdint>
#include <vector>

#include "ladder/candidate_grid.h"

namespace kelno::ladder {

// Up to three cells that act as one end of a link, and the column, row and
// box that hold them all (-1 where none does).
struct CellGroup {
    std::array<std::int8_t, 3> cells{};
    int count = 0;
    std::array<std::int8_t, 3> units{-1, -1, -1};

    void add(int cell) { cells[count++] = static_cast<std::int8_t>(cell); }
    const std::int8_t* begin() const { return cells.data(); }
    const std::int8_t* end() const { return cells.data() + count; }
};

// The unit that holds every cell of two groups, column first, then row,
// then box; -1 if none.
inline int shared_unit(const CellGroup& a, const CellGroup& b) {
    for (int k = 0; k < 3; ++k)
        if (a.units[static_cast<std::size_t>(k)] >= 0 && a.units[static_cast<std::size_t>(k)] == b.units[static_cast<std::size_t>(k)])
            return a.units[static_cast<std::size_t>(k)];
    return -1;
}

struct StrongLink {
    std::int8_t unit;
    bool grouped;
    std::array<CellGroup, 2> ends;
    // Every place of the digit in the unit: two links of a chain share none.
    Mask places;
};

// Boxes, then rows, then columns, each in the scan order.
std::vector<StrongLink> strong_links_of(const CandidateGrid& grid, int d);

}  // namespace kelno::ladder
