#include "batch/puzzle_line.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "solver/grid_text.h"

namespace kelno::batch {

namespace {

bool is_cell_character(char c) { return c == '.' || (c >= '0' && c <= '9'); }
bool is_separator(char c) { return c == ' ' || c == '\t' || c == ','; }

// A byte as a reader of the message can see it, also when it is binary.
std::string shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f) return std::string("'") + c + "'";
    char code[16];
    std::snprintf(code, sizeof code, "byte 0x%02x", byte);
    return code;
}

LineKind bad(std::string& problem, std::string why) {
    problem = std::move(why);
    return LineKind::bad;
}

// Nearly every line is a puzzle: its characters are checked without a
// branch a character, in bytes, so that the compiler checks 16 at a time,
// and searched one by one only when one of them is wrong.
bool all_cell_characters(const char* text, std::size_t count) {
    std::uint8_t wrong = 0;  // a bool here keeps the loop from being vectorised
    for (std::size_t i = 0; i < count; ++i) {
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

}  // namespace

LineKind read_puzzle_line(const LineText& line, GridText& puzzle, std::string& problem) {
    if (line.only_blanks || line.start.front() == '#') return LineKind::skipped;
    const std::size_t checked = std::min(line.length, grid_text_length);
    const char* const text = line.start.data();
    // A puzzle's count as a constant, so that its check is five vectors and
    // a byte, with no loop.
    const bool cells = checked == grid_text_length ? all_cell_characters(text, grid_text_length)
                                                   : all_cell_characters(text, checked);
    if (!cells) {
        const std::size_t at = static_cast<std::size_t>(std::find_if_not(text, text + checked, is_cell_character) - text);
        return bad(problem, "character " + std::to_string(line.leading + at + 1) + " is " + shown(text[at]) +
                                ", not a digit or '.'");
    }
    if (line.length < grid_text_length)
        return bad(problem, "only " + std::to_string(line.length) + " characters, a puzzle has 81");
    if (line.length > grid_text_length && !is_separator(line.start[grid_text_length]))
        return bad(problem, "character " + std::to_string(line.leading + grid_text_length + 1) + " is " +
                                shown(line.start[grid_text_length]) +
                                ", not a blank, a tab or a comma after the 81 of the puzzle");
    take_puzzle(text, puzzle);
    return LineKind::puzzle;
}

}  // namespace kelno::batch
