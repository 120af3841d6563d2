/*
 * Turns lines, fed one at a time and in order, into records and refusals added to the caller's
 * vector. A line goes first to the grid under way, if any. Otherwise `start` tries it as a whole
 * record, then, for the first line with content, as a CSV header, then as the start of a grid, and
 * refuses it if nothing fits. Rows wait in `rows_` while `pending_` is set, until the ninth row or
 * a line that does not fit settles them. `finish` must follow the last line, or an unfinished grid
 * goes unreported.
 */
#include "formats/record_splitter.h"

#include <algorithm>
#include <bit>

#include "formats/cell_characters.h"

namespace kelno::formats {

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr std::size_t candidate_string_length = cell_count * 9;

// Blanks behind the mark were hidden when the line's leading blanks were removed, so they are
// removed here and counted in `leading`. The mark itself is not counted there, so positions in
// messages leave it out.
void drop_byte_order_mark(LineView& line) {
    if (!line.text.starts_with(byte_order_mark)) return;
    line.text.remove_prefix(byte_order_mark.size());
    line.length -= byte_order_mark.size();
    while (!line.text.empty() && is_blank(line.text.front())) {
        line.text.remove_prefix(1);
        --line.length;
        ++line.leading;
    }
}

Outcome refused(long line, std::string problem) { return {line, std::move(problem), {}}; }

Outcome taken(Record record) {
    const long line = record.line;
    return {line, {}, std::move(record)};
}

std::string_view name_of_grid(Kind kind) { return kind == Kind::pm ? "a candidate grid" : "a 9-line grid"; }

}  // namespace

// A line that ends a grid without belonging to it is not lost: `go_on_with_grid` returns false and
// the same line goes on to `start`.
void RecordSplitter::feed(LineView line, long number, std::vector<Outcome>& out) {
    if (first_) drop_byte_order_mark(line);
    first_ = false;
    if (pending_ && go_on_with_grid(line, number, out)) return;
    start(line, number, out);
}

void RecordSplitter::finish(std::vector<Outcome>& out) {
    if (pending_) cut_grid_short("by the end of the file", out);
}

// A box line belongs to the grid under way; any other line that is no row
// of it ends it, and is then read for itself (a blank line is used up).
bool RecordSplitter::go_on_with_grid(const LineView& line, long number, std::vector<Outcome>& out) {
    // Tested before the row rules, because "---|---|---" would also read as nine empty cells.
    if (is_box_line(line.text)) return true;
    Row row{grid_row(line.text), candidate_row(line.text)};
    if (row.cells || row.candidates) {
        // A grid that opened with a box line gets the line of its first row instead.
        if (rows_.empty()) grid_line_ = number;
        rows_.push_back(row);
        if (rows_.size() == 9) complete_grid(out);
        return true;
    }
    cut_grid_short("at line " + std::to_string(number), out);
    return is_skipped_line(line);
}

void RecordSplitter::cut_grid_short(const std::string& where, std::vector<Outcome>& out) {
    // Box lines alone are a drawing, not a grid.
    if (!rows_.empty()) {
        const std::string rows = std::to_string(rows_.size()) + (rows_.size() == 1 ? " row" : " rows");
        out.push_back(refused(grid_line_, "a grid of " + rows + ", cut short " + where + "; a grid has 9"));
    }
    rows_.clear();
    pending_ = false;
}

// Rows of single digits are rows of both; a grid whose every row is a row of
// candidates, one cell at least with more than one, is a candidate grid.
std::optional<Kind> RecordSplitter::kind_of_rows() const {
    const auto all = [this](auto has) { return std::all_of(rows_.begin(), rows_.end(), has); };
    const bool cells = all([](const Row& row) { return row.cells.has_value(); });
    const bool candidates = all([](const Row& row) { return row.candidates.has_value(); });
    const bool several = std::any_of(rows_.begin(), rows_.end(), [](const Row& row) {
        return row.candidates && std::any_of(row.candidates->begin(), row.candidates->end(),
                                             [](std::uint16_t mask) { return std::popcount(mask) > 1; });
    });
    // Eighty-one single digits with blanks between them fit both kinds. They are a 9-line grid
    // unless a candidate grid was asked for.
    if (candidates && (several || !cells || forced_ == Kind::pm)) return Kind::pm;
    if (cells) return Kind::grid;
    return std::nullopt;
}

// The rows' optionals are read unchecked, so `kind` must come from `kind_of_rows`, which has seen
// that all of them hold that form. Row y fills the nine cells from 9 * y, so the third row starts
// at 18.
Record RecordSplitter::record_of_rows(Kind kind) const {
    Record record;
    record.kind = kind;
    record.line = grid_line_;
    if (kind == Kind::grid) {
        for (std::size_t y = 0; y < 9; ++y)
            std::copy(rows_[y].cells->begin(), rows_[y].cells->end(), record.cells.begin() + 9 * y);
        return record;
    }
    CandidateMasks masks{};
    for (std::size_t y = 0; y < 9; ++y)
        std::copy(rows_[y].candidates->begin(), rows_[y].candidates->end(), masks.begin() + 9 * y);
    record.cells = cells_of_candidates(masks);
    record.candidates = masks;
    return record;
}

void RecordSplitter::complete_grid(std::vector<Outcome>& out) {
    const std::optional<Kind> kind = kind_of_rows();
    if (!kind) {
        out.push_back(refused(grid_line_, "a grid whose rows are partly a 9-line grid's and partly a candidate grid's"));
    } else if (!allows(*kind)) {
        // `*forced_` is read unchecked: `allows` may turn a kind down only while another one is
        // forced.
        out.push_back(refused(grid_line_, std::string(name_of_grid(*kind)) + ", not " + std::string(name_of_grid(*forced_))));
    } else {
        out.push_back(taken(record_of_rows(*kind)));
    }
    rows_.clear();
    pending_ = false;
    // Lets `start` drop a bottom border on the very next line, which would otherwise open a new
    // grid.
    after_grid_ = true;
}

// True means that the line is used up, even when it was refused as a CSV row. After false,
// `problem` is thrown away and `refusal_of` works the message out again.
bool RecordSplitter::take_single_line(const LineView& line, long number, std::vector<Outcome>& out) {
    Record record;
    record.line = number;
    std::string problem;
    // Once there is a header, no other form is tried, so a bad row is refused and the next one is
    // still read as CSV.
    if (header_) {
        if (read_csv_row(line.text, *header_, record, problem)) {
            out.push_back(taken(std::move(record)));
        } else {
            out.push_back(refused(number, problem));
        }
        return true;
    }
    // A good candidate string cannot pass here: its 82nd character is a digit or ".", not a
    // separator.
    if (allows(Kind::line) && read_cells_line(line, record.cells, record.extra, problem)) {
        out.push_back(taken(std::move(record)));
        return true;
    }
    CandidateMasks masks{};
    if (allows(Kind::pm729) && line.length >= candidate_string_length &&
        read_candidate_string(line, masks, record.extra, problem)) {
        record.kind = Kind::pm729;
        record.cells = cells_of_candidates(masks);
        record.candidates = masks;
        out.push_back(taken(std::move(record)));
        return true;
    }
    return false;
}

void RecordSplitter::start(const LineView& line, long number, std::vector<Outcome>& out) {
    const bool after_grid = after_grid_;
    after_grid_ = false;
    if (is_skipped_line(line) || (after_grid && is_box_line(line.text))) return;
    // Blank lines and comments have already returned, so a header may stand below them, but not
    // below a puzzle or a refused line.
    const bool first_content = !content_seen_;
    content_seen_ = true;
    if (take_single_line(line, number, out)) return;
    // The assignment is meant: `header_` keeps the result, and an empty one lets the line go on to
    // the tests below.
    if (first_content && allows(Kind::csv) && (header_ = csv_header(line.text, forced_ == Kind::csv))) return;
    if (first_content && forced_ == Kind::csv) {
        // The rows are read all the same, each's puzzle where it is found.
        header_ = CsvHeader{};
        out.push_back(refused(number, "not a header row naming the columns"));
        return;
    }
    const bool grids = allows(Kind::grid) || allows(Kind::pm);
    Row row{grid_row(line.text), candidate_row(line.text)};
    if (grids && (row.cells || row.candidates || is_box_line(line.text))) {
        pending_ = true;
        grid_line_ = number;
        // An opening box line starts a grid with no rows yet.
        if (row.cells || row.candidates) rows_.push_back(row);
        return;
    }
    out.push_back(refused(number, refusal_of(line)));
}

// Why a line that starts no record is none: for the kind asked for, or else
// as a puzzle line, the kind nearly every file holds, unless it is plainly a
// candidate string.
std::string RecordSplitter::refusal_of(const LineView& line) const {
    // The readers are run again only for their message; what they read is dropped.
    std::string problem;
    std::string extra;
    Cells cells;
    CandidateMasks masks;
    const Kind likely = has_candidate_places(line) ? Kind::pm729 : Kind::line;
    switch (forced_.value_or(likely)) {
    case Kind::line:
    case Kind::csv:
        read_cells_line(line, cells, extra, problem);
        return problem;
    case Kind::pm729:
        read_candidate_string(line, masks, extra, problem);
        return problem;
    case Kind::grid:
    case Kind::pm:
        break;
    }
    // `likely` is never a grid kind, so this point is reached only with `forced_` set.
    return "not a row of " + std::string(name_of_grid(*forced_));
}

}  // namespace kelno::formats
