// Findings in the notation players use: rows and columns 1-9 from the top
// left (r3c5), boxes b1 to b9 in reading order (b2 is the top middle box,
// whatever the engine's own numbering), placements r3c5=7, eliminations
// r1c2<>4, and the techniques by their usual names. The batch tool writes
// tens of lines a puzzle, so each piece is appended to the caller's text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "solver/finding.h"

namespace kelno {

void append_cell_name(std::string& out, int x, int y);
// "row 3", "column 5" or "b1"; a box by the engine's index.
void append_unit_name(std::string& out, UnitRef unit);
// "r3", "c5" or "b1", as the JSON lists units.
void append_unit_token(std::string& out, UnitRef unit);
// One line: the technique, its pattern and what it places or removes, as
// "Naked Pair 4,7 in r2c1,r2c5 (row 2): r2c3<>4, r2c9<>7".
void append_finding_text(std::string& out, const Finding& found);
// "r3c5=7" and "r1c2<>4".
void append_placement(std::string& out, Candidate placed);
void append_elimination(std::string& out, Candidate removed);

std::string cell_name(int x, int y);
std::string unit_name(UnitRef unit);
std::string finding_text(const Finding& found);
// "Naked Pair", "Hidden Single", "Locked Candidates (Pointing)", "X-Wing", ...
std::string_view technique_name(const Finding& found);

// The cells of the pattern, each once, in the order the pattern first
// names them.
struct PatternCells {
    int count = 0;
    std::array<Cell, 16> cells{};
};
PatternCells pattern_cells(const Finding& found);

}  // namespace kelno
