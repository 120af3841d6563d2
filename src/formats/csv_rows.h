// CSV files of puzzles: a header row naming the columns, then one puzzle a
// row in the column the header names, the other columns kept with it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/record.h"

namespace kelno::formats {

struct CsvHeader {
    char delimiter = ',';
    std::vector<std::string> names;
    // The column named as the puzzles' ("puzzle", "quizzes", "sudoku", ...);
    // when none is, each row's first column that holds a puzzle.
    std::optional<std::size_t> puzzle_column;
};

// A header row names its columns: every field is a name (a letter first,
// then letters, digits, blanks and "_-.()"), and a row of one field is a
// header only when it names the puzzle column, so that a line of words is
// never taken for one, unless `sure` (the file is known to be CSV). The
// delimiter is the first of ",", ";" and tab that the row holds.
std::optional<CsvHeader> csv_header(std::string_view text, bool sure = false);

// The fields of a row as written (double quotes kept), split at the
// delimiter outside double quotes.
std::vector<std::string_view> csv_fields(std::string_view text, char delimiter);

// A row's puzzle and its other columns (into `record.extra`, each after the
// delimiter); false with the problem otherwise.
bool read_csv_row(std::string_view text, const CsvHeader& header, Record& record, std::string& problem);

}  // namespace kelno::formats
