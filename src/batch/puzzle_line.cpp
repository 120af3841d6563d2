#include "batch/puzzle_line.h"

#include <algorithm>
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

PuzzleLine bad(std::string problem) {
    PuzzleLine line;
    line.kind = LineKind::bad;
    line.problem = std::move(problem);
    return line;
}

}  // namespace

// Nearly every line is a puzzle: its characters are checked all at once,
// without a branch per character, and searched one by one only when one
// of them is wrong.
PuzzleLine read_puzzle_line(const LineText& line) {
    if (line.only_blanks || line.start.front() == '#') return {};
    const std::size_t checked = std::min(line.length, grid_text_length);
    const char* const text = line.start.data();
    unsigned wrong = 0;
    for (std::size_t i = 0; i < checked; ++i) wrong |= !is_cell_character(text[i]);
    const bool all_cells = wrong == 0;
    for (std::size_t i = 0; !all_cells && i < checked; ++i) {
        if (!is_cell_character(text[i]))
            return bad("character " + std::to_string(line.leading + i + 1) + " is " + shown(text[i]) +
                       ", not a digit or '.'");
    }
    if (line.length < grid_text_length)
        return bad("only " + std::to_string(line.length) + " characters, a puzzle has 81");
    if (line.length > grid_text_length && !is_separator(line.start[grid_text_length]))
        return bad("character " + std::to_string(line.leading + grid_text_length + 1) + " is " +
                   shown(line.start[grid_text_length]) + ", not a blank, a tab or a comma after the 81 of the puzzle");
    PuzzleLine puzzle;
    puzzle.kind = LineKind::puzzle;
    puzzle.grid = grid_from_text(std::string_view(line.start).substr(0, grid_text_length));
    return puzzle;
}

}  // namespace kelno::batch
