#include "batch/puzzle_line.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "solver/grid_text.h"

namespace kelno::batch {

namespace {

bool is_separator(char c) { return c == ' ' || c == '\t' || c == ','; }

// Nearly every line is a puzzle of digits and dots: its characters are
// checked without a branch a character, in bytes, so that the compiler
// checks 16 at a time.
bool all_digits_or_dots(const char* text) {
    std::uint8_t wrong = 0;  // a bool here keeps the loop from being vectorised
    for (std::size_t i = 0; i < grid_text_length; ++i) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        const bool digit = static_cast<std::uint8_t>(c - '0') <= 9;
        wrong |= static_cast<std::uint8_t>(!digit & (c != '.'));
    }
    return wrong == 0;
}

// The text as grid_to_text writes it: empty cells "0", never ".".
void take_puzzle(const char* text, GridText& puzzle) {
    for (std::size_t i = 0; i < grid_text_length; ++i) puzzle[i] = text[i] == '.' ? '0' : text[i];
}

bool is_plain_puzzle(const LineText& line) {
    return line.length >= grid_text_length && all_digits_or_dots(line.start.data()) &&
           (line.length == grid_text_length || is_separator(line.start[grid_text_length]));
}

}  // namespace

LineKind read_puzzle_line(const LineText& line, GridText& puzzle, std::string& problem) {
    if (line.only_blanks || line.start.front() == '#') return LineKind::skipped;
    if (is_plain_puzzle(line)) {
        take_puzzle(line.start.data(), puzzle);
        return LineKind::puzzle;
    }
    formats::Cells cells;
    std::string extra;
    std::string why;
    if (!formats::read_cells_line(view_of(line), cells, extra, why)) {
        problem = std::move(why);
        return LineKind::bad;
    }
    std::copy(cells.begin(), cells.end(), puzzle.begin());
    return LineKind::puzzle;
}

}  // namespace kelno::batch
