// A step in the notation players write: rows and columns 1-9 from the top
// left, boxes b1 to b9 in reading order, placements r3c5=7, and the
// eliminations with their cells compressed as the field writes them
// (r1c456<>16: r1c4, r1c5 and r1c6 each lose 1 and 6).
#pragma once

#include <span>
#include <string>

#include "ladder/step.h"

namespace kelno::ladder {

std::string cell_name(int cell);
// "row 3", "column 5" or "b1".
std::string unit_name(int unit);
// Cells in the short form: r1c456 for one row, r159c2 for one column,
// otherwise row by row, r1c45,r3c2.
std::string compressed_cells(std::span<const std::int8_t> cells);
// "r1c456<>16, r2c3<>4": the cells that lose the same digits together, in
// reading order of their first cell.
std::string eliminations_text(std::span<const CellDigit> eliminations);
// "Naked Pair 4,7 in r2c15 (row 2): r2c3<>47".
std::string step_text(const Step& step);

}  // namespace kelno::ladder
