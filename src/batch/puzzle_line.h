// The rules by which the batch tool reads a line of its input when no grid
// of several lines is under way. They are not the loader's record rules: a
// line ends at a line feed, a carriage return or both, blanks before the
// puzzle are skipped, and after the 81 characters of the puzzle a blank, a
// tab or a comma may start anything at all, so collections that annotate
// their puzzles, and CSV files of puzzles and solutions, read as they are.
// Every other written form goes through formats/record_splitter.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "batch/item.h"
#include "formats/line_rules.h"

namespace kelno::batch {

// What the reader keeps of a line: its first characters and its length.
// The rules look at no more than the first characters (a candidate string's
// 729, the columns of a CSV row before its puzzle), so a huge line costs no
// more memory than that.
struct LineText {
    std::size_t leading = 0;  // blanks and tabs before the rest
    std::string start;        // at most the reader's kept characters after them
    std::size_t length = 0;   // the length after them, line end excluded
    bool only_blanks = true;  // nothing but blanks and tabs
};

inline constexpr std::size_t kept_length = 1024;

inline formats::LineView view_of(const LineText& line) { return {line.start, line.length, line.leading}; }

enum class LineKind { puzzle, skipped, bad };

// Blank lines and lines starting with "#" are skipped; a puzzle is 81 cell
// characters ("1" to "9"; "0", ".", "*", "_", "-" or "x" for an empty cell),
// then the end of the line, a blank, a tab or a comma. A puzzle's text goes
// to `puzzle` (see GridText), why a bad line is not a puzzle to `problem`;
// neither is touched otherwise, so that the reader reads a line straight
// into the entry that takes it.
LineKind read_puzzle_line(const LineText& line, GridText& puzzle, std::string& problem);

}  // namespace kelno::batch
