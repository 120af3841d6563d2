// A puzzle as the field writes it down, read from or written to text. The
// library knows the written forms only: it splits a text into records,
// tells each record's kind and writes a record in any form, with no
// solver, screen or file of its own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelno::formats {

enum class Kind {
    line,   // 81 characters on one line, text after them allowed
    grid,   // 9 lines of 9 cells, with or without box lines
    pm,     // a candidate grid on several lines: each cell's candidates a run of digits
    pm729,  // 729 characters: each cell's nine candidate places
    csv,    // a row of a CSV file whose header names the puzzle column
};

// The names the batch tool's options take: "line", "grid", "pm", "pm729", "csv".
std::string_view kind_name(Kind kind);
std::optional<Kind> kind_of_name(std::string_view name);

inline constexpr std::size_t cell_count = 81;

// The givens, row by row from the top left: "1" to "9", "0" for an empty cell.
using Cells = std::array<char, cell_count>;
// Each cell's candidates: bit d for digit d (1 to 9).
using CandidateMasks = std::array<std::uint16_t, cell_count>;

struct Record {
    Kind kind = Kind::line;
    long line = 0;  // its first line, from 1
    Cells cells{};
    // Only a candidate grid has them; a cell of one candidate is a given.
    std::optional<CandidateMasks> candidates;
    // What followed the puzzle on its line, its separator first; for a CSV
    // row the other columns, each after the separator of the file.
    std::string extra;
};

// One thing a text gave: a record, or why the lines from `line` are none.
struct Outcome {
    long line = 0;
    std::string problem;  // empty for a record
    Record record;
};

}  // namespace kelno::formats
