// Almost locked sets: n open cells of one unit holding n + 1 digits
// between them. Should one digit be missing from the set, it holds each of
// the others, so the set's digits lean on each other.
#pragma once

#include <vector>

#include "ladder/cell_bits.h"

namespace kelno::ladder {

struct Als {
    std::vector<std::int8_t> cells;
    CellBits members;
    Mask digits = 0;
    std::int8_t unit = 0;
    // By digit: the set's cells holding it, and the cells seeing all of those.
    std::array<CellBits, 10> holders;
    std::array<CellBits, 10> seen;
};

bool same_cells(const Als& a, const Als& b);

// Every set of every unit, each set of cells once (in the first unit that
// holds it: columns, rows, boxes), units in their numbering's order.
std::vector<Als> all_als(const CandidateGrid& grid);

}  // namespace kelno::ladder
