// Findings in the notation players use: rows and columns 1-9 from the top
// left (r3c5), boxes b1 to b9 in reading order (b2 is the top middle box,
// whatever the engine's own numbering), placements r3c5=7, eliminations
// r1c2<>4, and the techniques by their usual names.
#pragma once

#include <string>
#include <vector>

#include "solver/finding.h"

namespace kelno {

std::string cell_name(int x, int y);
// "row 3", "column 5" or "b1"; a box by the engine's index.
std::string unit_name(UnitRef unit);
// "r3", "c5" or "b1", as the JSON lists units.
std::string unit_token(UnitRef unit);
// "Naked Pair", "Hidden Single", "Locked Candidates (Pointing)", "X-Wing", ...
std::string technique_name(const Finding& found);

// One line: the technique, its pattern and what it places or removes, as
// "Naked Pair 4,7 in r2c1,r2c5 (row 2): r2c3<>4, r2c9<>7".
std::string finding_text(const Finding& found);

// The pieces of the JSON object of a finding.
std::vector<std::string> placement_tokens(const Finding& found);    // "r3c5=7"
std::vector<std::string> elimination_tokens(const Finding& found);  // "r1c2<>4", one candidate each
std::vector<std::string> pattern_cells(const Finding& found);       // the pattern's cells, in its order

}  // namespace kelno
