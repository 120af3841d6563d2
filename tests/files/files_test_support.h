// Small helpers shared by the puzzle-file tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenario.h"
#include "test_data.h"

namespace kelno::test {

inline constexpr std::string_view escape = "\x1b";

// A screen row without the blanks that pad it to 40 columns.
inline std::string trimmed(std::string row) {
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

// A puzzle as the workbench holds it: "." read as an empty cell, "0".
inline std::string zeros(std::string_view puzzle) {
    std::string text(puzzle);
    for (char& c : text)
        if (c == '.') c = '0';
    return text;
}

// Lines as the program writes them, each ended by CR LF.
inline std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Three different real puzzles, "." for empty cells.
inline std::vector<std::string> three_puzzles() { return read_puzzles("norvig_top95.txt", 3); }

}  // namespace kelno::test
