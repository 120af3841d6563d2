/*
 * Recognises the header row of a CSV text and reads the rows under it by that header. `csv_header`
 * settles the delimiter and, if a name is known, the puzzle's column; `read_csv_row` splits a row
 * with the same delimiter, so one header must serve its whole file. Splitting keeps blanks and
 * quotes, which are taken off only when a field is looked at as a name or a puzzle.
 */
#include "formats/csv_rows.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "formats/cell_characters.h"
#include "formats/line_rules.h"

namespace kelno::formats {

namespace {

// The names data sets give their puzzle column. "clues" is not one: in the
// largest public set it counts the givens.
constexpr std::array<std::string_view, 12> puzzle_names{"puzzle", "puzzles",  "quiz",     "quizzes",
                                                        "sudoku", "sudokus",  "grid",     "board",
                                                        "givens", "problem",  "question", "unsolved"};

std::string lowered(std::string_view text) {
    std::string low(text);
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

// Blanks go first, so that quotes with blanks around them are still found at the ends. The size
// test keeps a lone quote from counting as both the opening and the closing one.
std::string_view value_of(std::string_view field) {
    while (!field.empty() && is_blank(field.front())) field.remove_prefix(1);
    while (!field.empty() && is_blank(field.back())) field.remove_suffix(1);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    return field;
}

// An empty field is no name, and neither is a field that starts with a digit or ".", which keeps
// most puzzle text from being taken for a header.
bool is_name(std::string_view text) {
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto part = [letter](char c) {
        return letter(c) || std::isdigit(static_cast<unsigned char>(c)) != 0 || std::string_view(" _-.()").find(c) != std::string_view::npos;
    };
    return !text.empty() && letter(text.front()) && std::all_of(text.begin(), text.end(), part);
}

bool names_puzzles(std::string_view name) {
    return std::find(puzzle_names.begin(), puzzle_names.end(), lowered(name)) != puzzle_names.end();
}

// The order of the list decides, not the place in the row: "a;b,c" is split at the comma.
char delimiter_of(std::string_view text) {
    for (const char c : {',', ';', '\t'})
        if (text.find(c) != std::string_view::npos) return c;
    return ',';
}

// A position in `problem` counts from the start of the bare value, not from the start of the row.
bool read_field(std::string_view field, Cells& cells, std::string& problem) {
    std::string ignored;
    return read_cells_line(whole_line(value_of(field)), cells, ignored, problem);
}

}  // namespace

std::optional<CsvHeader> csv_header(std::string_view text, bool sure) {
    CsvHeader header;
    header.delimiter = delimiter_of(text);
    for (const std::string_view field : csv_fields(text, header.delimiter)) {
        const std::string_view name = value_of(field);
        if (!is_name(name)) return std::nullopt;
        // The number of names so far is this field's index, as its own name is added only
        // afterwards. The first match wins.
        if (!header.puzzle_column && names_puzzles(name)) header.puzzle_column = header.names.size();
        header.names.emplace_back(name);
    }
    if (header.names.size() == 1 && !header.puzzle_column && !sure) return std::nullopt;
    return header;
}

// The views point into `text`, which must outlive them. An empty text gives one empty field, and a
// delimiter at the end gives an empty last field.
std::vector<std::string_view> csv_fields(std::string_view text, char delimiter) {
    std::vector<std::string_view> fields;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A doubled quote inside a quoted field switches twice, so the field stays quoted after
        // it.
        if (text[at] == '"') quoted = !quoted;
        if (text[at] != delimiter || quoted) continue;
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

bool read_csv_row(std::string_view text, const CsvHeader& header, Record& record, std::string& problem) {
    const std::vector<std::string_view> fields = csv_fields(text, header.delimiter);
    std::size_t column = fields.size();
    if (header.puzzle_column) {
        column = *header.puzzle_column;
        if (column >= fields.size()) {
            problem = "no column " + std::to_string(column + 1) + " (\"" + header.names[column] + "\"), the puzzle's";
            return false;
        }
        // A puzzle at the start of its row is told of as a puzzle line is.
        if (!read_field(fields[column], record.cells, problem)) {
            if (column > 0) problem = "column " + std::to_string(column + 1) + " (\"" + header.names[column] + "\"): " + problem;
            return false;
        }
    } else {
        std::string ignored;
        // Stops at the first field that reads as a puzzle. A failed try leaves `record.cells`
        // alone, since `read_cells_line` writes them only on success.
        for (column = 0; column < fields.size() && !read_field(fields[column], record.cells, ignored);) ++column;
        if (column == fields.size()) {
            problem = "no column holds a puzzle";
            return false;
        }
    }
    record.kind = Kind::csv;
    record.extra.clear();
    // With the puzzle in the second column, the row `7,<puzzle>,easy` leaves ",7,easy".
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (i != column) (record.extra += header.delimiter) += fields[i];
    return true;
}

}  // namespace kelno::formats
