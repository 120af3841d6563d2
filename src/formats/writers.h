// Writes a puzzle in each of the written forms the readers take, so that
// what is written reads back as the same puzzle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/record.h"

namespace kelno::formats {

// What the givens leave to each cell: its given alone, or each digit that
// no given of its row, column and box holds.
CandidateMasks candidates_left_by(const Cells& cells);
// A record's own candidates, or else those its givens leave.
CandidateMasks candidates_of(const Record& record);

// The first cell (from 0) that has no candidate, as the givens of a broken
// puzzle can leave one: no candidate form can show it.
std::optional<std::size_t> cell_without_candidates(const CandidateMasks& candidates);

// 81 characters, "0" for an empty cell.
std::string line_text(const Cells& cells);
// 9 rows of three boxes, "." for an empty cell, as ".ss" files have them:
// "4..|...|8.5", a line "---+---+---" under every third row but the last;
// each line ended by `line_end`.
std::string grid_text(const Cells& cells, std::string_view line_end);
// The candidate grid as the explainers print it: every cell's candidates
// as a run of digits ("-" for none), the columns as wide as their widest
// cell, the boxes drawn with "|", "-" and "+".
std::string candidate_grid_text(const CandidateMasks& candidates, std::string_view line_end);
// 729 characters: for each cell, place k the digit k + 1 when it is a
// candidate, "." when it is not.
std::string candidate_string(const CandidateMasks& candidates);

// A record in `form` (line, grid, pm or pm729; csv writes a line). A line
// or a candidate string keeps the text that followed the puzzle (a CSV
// row's other columns); a multi-line form ends with a blank line, which
// parts it from the next.
std::string written(const Record& record, Kind form, std::string_view line_end);

}  // namespace kelno::formats
