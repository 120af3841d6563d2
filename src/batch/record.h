// The results of a job as records of named columns, and the three ways of
// writing them: plain (the present values separated by blanks), CSV (every
// column, with a header row) and JSON (one object per line).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/record.h"

namespace kelno::batch {

enum class Notation { plain, csv, json };

struct Format {
    Notation notation = Notation::plain;
    // CR LF ends every line, as the program's puzzle files need.
    bool crlf = false;
    // CSV starts with the row of the column names.
    bool header = true;
    // The written form of the grids a job gives (solve's reached grid).
    formats::Kind form = formats::Kind::line;
};

enum class ColumnKind {
    text,    // a JSON string
    number,  // a JSON number; its values are all digits
    list,    // values separated by blanks; a JSON array of strings, [] when empty
    json,    // a JSON value already written, taken as it is
    // A text of several lines (a grid), a JSON string; plain text writes it
    // under the record's other values, which then stand after "# ", so that
    // the output reads again as a file of grids.
    block,
};

struct Column {
    const char* name;
    ColumnKind kind;
};

// A job's columns. Every record also has the line of its puzzle, which CSV
// writes first, plain text and JSON only for a job that is `numbered`. CSV
// ends with an error column, so that every row has the same columns.
struct Columns {
    std::vector<Column> list;
    std::size_t outcome = 0;  // the column that says "error" for a bad line
    bool numbered = false;
    // A bad line has a record in its place; without, only its message.
    bool error_records = true;
    // The job works from a candidate grid's candidates, not its givens alone.
    bool uses_candidates = false;
};

// What a job throws for a record it cannot write: the record's line is
// then a bad line, told with this reason.
struct RecordRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where a bad line came from, and why it is not a puzzle.
struct LineError {
    std::string file;
    long line = 0;
    std::string problem;
};

// Writes records straight into an output: a job hands over the values of
// a record one by one in column order, each where it already is, so that
// no value needs a string of its own. A record's line is its input line,
// from 1 (for generate the puzzle's number). An empty value is absent (but
// an empty list is a JSON array all the same); absent values come last in
// a record, so that the plain text's values keep their places.
class RecordWriter {
public:
    RecordWriter(std::string& out, const Format& format, const Columns& columns)
        : out_(out), format_(format), columns_(columns) {}

    void begin(long line);
    // The next column's value.
    void value(std::string_view value);
    // Ends the record with the format's line end; CSV writes `error` in its
    // error column.
    void end(std::string_view error = {});
    // A whole record.
    void write(long line, std::initializer_list<std::string_view> values);

private:
    std::string& out_;
    const Format& format_;
    const Columns& columns_;
    std::size_t start_ = 0;   // where the record begins in the output
    std::size_t column_ = 0;  // the column of the next value
    std::string block_;       // plain text's block, written at the end
};

// Empty except for CSV with its header.
std::string header_row(const Format& format, const Columns& columns);
// The record in place of a bad line: "error" in the outcome column, and in
// CSV the problem in the error column; in JSON the file, the line and the
// problem.
std::string formatted_error(const Format& format, const Columns& columns, const LineError& error);

}  // namespace kelno::batch
