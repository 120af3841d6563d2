// Splits the lines of one file into records and tells each record's kind
// as it comes, so that one file may hold puzzles of several forms: lines
// of 81 characters or 729, grids of 9 lines (drawn or not), candidate
// grids, or the rows of a CSV file under its header.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "formats/csv_rows.h"
#include "formats/line_rules.h"
#include "formats/record.h"

namespace kelno::formats {

class RecordSplitter {
public:
    // With `forced`, every record must be of that kind, and a file's first
    // line is its header only for CSV.
    explicit RecordSplitter(std::optional<Kind> forced = std::nullopt) : forced_(forced) {}

    // The next line of the file, numbered from 1; what it completes goes to
    // `out`: a record, or why the lines are none.
    void feed(LineView line, long number, std::vector<Outcome>& out);
    // The end of the file: a grid cut short by it is refused.
    void finish(std::vector<Outcome>& out);

    // A line taken as a puzzle line without the splitter (the batch tool's
    // quick path, when `ready_for_line` says that it may), so that a later
    // line is no header.
    void took_puzzle_line() {
        content_seen_ = true;
        after_grid_ = false;
    }
    // No grid is under way and lines may be puzzle lines: a line of 81
    // characters is then a record of its own whatever the splitter saw before.
    bool ready_for_line() const { return rows_.empty() && !pending_ && !header_ && allows(Kind::line) && !first_; }

private:
    struct Row {
        std::optional<std::array<char, 9>> cells;
        std::optional<std::array<std::uint16_t, 9>> candidates;
    };

    bool allows(Kind kind) const { return !forced_ || *forced_ == kind; }
    void start(const LineView& line, long number, std::vector<Outcome>& out);
    bool take_single_line(const LineView& line, long number, std::vector<Outcome>& out);
    bool go_on_with_grid(const LineView& line, long number, std::vector<Outcome>& out);
    std::optional<Kind> kind_of_rows() const;
    Record record_of_rows(Kind kind) const;
    void complete_grid(std::vector<Outcome>& out);
    void cut_grid_short(const std::string& where, std::vector<Outcome>& out);
    std::string refusal_of(const LineView& line) const;

    std::optional<Kind> forced_;
    bool first_ = true;
    bool content_seen_ = false;
    bool after_grid_ = false;
    std::optional<CsvHeader> header_;
    bool pending_ = false;
    long grid_line_ = 0;
    std::vector<Row> rows_;
};

}  // namespace kelno::formats
