// The rules by which one line is a puzzle line, a candidate string, a row
// of a grid or a box line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/record.h"

namespace kelno::formats {

// A line after its leading blanks and tabs, its line end removed: `text`
// is what is known of it (all of it, or the start of a very long line),
// `length` its whole length, `leading` the blanks and tabs before it.
struct LineView {
    std::string_view text;
    std::size_t length = 0;
    std::size_t leading = 0;
};

inline LineView whole_line(std::string_view text) { return {text, text.size(), 0}; }

// Nothing but blanks and tabs, or a comment: the first character "#".
bool is_skipped_line(const LineView& line);

// 81 cell characters, then the end of the line, a blank, a tab or a comma
// (after which anything may follow, kept in `extra`). Otherwise false, with
// what is wrong in `problem`, its character counted in the whole line.
bool read_cells_line(const LineView& line, Cells& cells, std::string& extra, std::string& problem);

// 729 characters, nine for each cell: place k (0 to 8) holds the digit
// k + 1 when it is a candidate, "." or "0" when it is not; then the end of
// the line or a separator, as for a puzzle line.
bool read_candidate_string(const LineView& line, CandidateMasks& candidates, std::string& extra,
                           std::string& problem);

// 729 characters at least, each of the first 729 the digit of its place,
// "." or "0": a candidate string, whatever else may be wrong with it.
bool has_candidate_places(const LineView& line);

// A row of a 9-line grid: nine cell characters once blanks, tabs and the
// box bars "|" and ":" are left out.
std::optional<std::array<char, 9>> grid_row(std::string_view text);

// A row of a candidate grid: nine runs of digits "1" to "9" (each a cell's
// candidates, no digit twice) between blanks and box bars.
std::optional<std::array<std::uint16_t, 9>> candidate_row(std::string_view text);

// A box line of a drawn grid: "-", "=", "+", bars and corners (".", ":",
// "'", "*"), with a run of three dashes or equals signs at least, blanks
// left out, as in "---+---+---", "+-------+-------+" or "- - - + - - -".
bool is_box_line(std::string_view text);

// A byte as a reader of a message can see it, also when it is binary.
std::string shown(char c);

// The cells of candidate masks: the digit of a cell with one candidate.
Cells cells_of_candidates(const CandidateMasks& candidates);

}  // namespace kelno::formats
