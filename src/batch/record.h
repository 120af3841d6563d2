// The results of a job as records of named columns, and the three ways of
// writing them: plain (the present values separated by blanks), CSV (every
// column, with a header row) and JSON (one object per line).
#pragma once

#include <string>
#include <vector>

namespace kelno::batch {

enum class Format { plain, csv, json };

enum class ColumnKind {
    text,    // a JSON string
    number,  // a JSON number when the value is all digits, a string otherwise
    list,    // values separated by blanks; a JSON array of strings
};

struct Column {
    const char* name;
    ColumnKind kind;
};

using Columns = std::vector<Column>;

// One value per column; an empty value is absent.
struct Record {
    std::vector<std::string> values;
};

// Where a bad line came from, and why it is not a puzzle.
struct LineError {
    std::string file;
    long line = 0;
    std::string problem;
};

std::string header_row(Format format, const Columns& columns);
// Each ends with a line feed; the header row is empty except for CSV.
std::string formatted(Format format, const Columns& columns, const Record& record);
// The same, appended to `out`.
void append_formatted(std::string& out, Format format, const Columns& columns, const Record& record);
// The record in place of a bad line: "error" in the first column after an
// optional "line" column; in JSON the file, the line and the problem.
std::string formatted_error(Format format, const Columns& columns, const LineError& error);

}  // namespace kelno::batch
