/*
 * Reads the cases of one technique from a text file of colon-separated lines. reglib_cases picks
 * the lines by code, grid_of rebuilds the candidate grid from the givens and the deleted
 * candidates, and candidates_of parses the expected results. Both result lists are stored sorted,
 * so a test can compare them with a sorted step by plain equality.
 */
#include "reglib_cases.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "test_data.h"

namespace kelno::test {

namespace {

// Empty fields between colons are kept, so positions hold: a line that starts with a colon has an
// empty field 0 and its code in field 1. A final colon adds no field after it.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ':')) fields.push_back(field);
    return fields;
}

// "436 257": digit, row and column of each candidate.
std::vector<ladder::CellDigit> candidates_of(const std::string& text) {
    std::vector<ladder::CellDigit> list;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        // The column goes first: 436 is digit 4, row 3, column 6, hence cell_of(5, 2).
        const int cell = cell_of(word[2] - '1', word[1] - '1');
        list.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(word[0] - '0')});
    }
    return list;
}

// Every digit of the givens placed, "+" (placed, not given) or not.
ladder::CandidateGrid grid_of(const std::string& givens, const std::string& deleted) {
    std::string puzzle;
    for (const char c : givens)
        if (c != '+') puzzle += c;
    ladder::CandidateGrid grid = *ladder::CandidateGrid::from_puzzle(puzzle);
    for (const ladder::CellDigit& gone : candidates_of(deleted)) grid.eliminate(gone.cell, gone.digit);
    return grid;
}

}  // namespace

std::vector<ReglibCase> reglib_cases(const std::string& code) {
    std::ifstream in(data_path("hodoku_reglib_1.3.txt"));
    std::vector<ReglibCase> cases;
    std::string line;
    // Skipped lines count too, so number is the line's place in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] != ':') continue;
        const std::vector<std::string> fields = fields_of(line);
        // "03111" is a technique of its own, not a variant of "0311".
        if (fields.size() < 5 || fields[1].substr(0, fields[1].find('-')) != code) continue;
        ReglibCase c;
        c.code = fields[1];
        c.line = number;
        c.grid = grid_of(fields[3], fields[4]);
        if (fields.size() > 5) c.eliminations = sorted(candidates_of(fields[5]));
        if (fields.size() > 6) c.placements = sorted(candidates_of(fields[6]));
        cases.push_back(std::move(c));
    }
    return cases;
}

std::vector<ladder::CellDigit> sorted(std::vector<ladder::CellDigit> list) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
    });
    return list;
}

}  // namespace kelno::test
