/*
 * Solves a puzzle once and turns the recorded path into either a JSON record or lines of text.
 * run() has the engine explain the solution, then hands that one path to passes_json() or
 * write_text(), so both forms tell the same solve. The JSON is built by hand: the helpers append
 * to one growing string and place the commas themselves, looking at the loop index or at what the
 * string already holds.
 */
#include "batch/explain_job.h"

#include "batch/candidate_start.h"

#include "batch/rating_values.h"
#include "batch/text_lines.h"
#include "rating/solution_path.h"
#include "solver/finding_notation.h"
#include "solver/grid_text.h"
#include "solver/techniques.h"

namespace kelno::batch {

namespace {

const char* end_word(PathEnd end) {
    switch (end) {
    case PathEnd::solved:
        return "solved";
    case PathEnd::invalid:
        return "invalid";
    case PathEnd::stuck:
        break;
    }
    return "stuck";
}

// Digits come out lowest first and are then copied back in reverse: 305 is stored as 5, 0, 3. The
// do loop runs at least once, so 0 gives "0". The value must not be negative, as its remainders
// would not map to digits.
void append_number(std::string& out, long value) {
    char digits[24];
    int n = 0;
    do digits[n++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    while (n > 0) out += digits[--n];
}

// A JSON array of the strings that `each(out, i)` writes, i = 0..count-1.
template <typename Each>
void append_json_strings(std::string& out, int count, Each each) {
    out += '[';
    for (int i = 0; i < count; ++i) {
        out += i > 0 ? ",\"" : "\"";
        each(out, i);
        out += '"';
    }
    out += ']';
}

// A fish shows its lines as base and cover instead, and a naked single lists no unit.
bool has_units(const Finding& f) { return f.kind != FindingKind::naked_single && f.kind != FindingKind::fish; }

bool is_locked(const Finding& f) {
    return f.kind == FindingKind::locked_pointing || f.kind == FindingKind::locked_claiming;
}

// Lines 0..8 of `lines` as JSON strings "r3" or "c5".
void append_json_lines(std::string& out, Mask lines, bool rows) {
    const auto kind = static_cast<std::int8_t>(rows ? row_unit : column_unit);
    out += '[';
    for (int i = 0; i < 9; ++i) {
        if ((lines & bit(i)) == 0) continue;
        // The last character tells whether this is the first line shown: rows 2 and 6, counted
        // from 0, give ["r3","r7"].
        out += out.back() == '[' ? "\"" : ",\"";
        append_unit_token(out, {kind, static_cast<std::int8_t>(i)});
        out += '"';
    }
    out += ']';
}

// Every field of one type: units, cells, placements and eliminations
// arrays of strings, digits an array of numbers; letter, base and cover
// only where the technique has them.
void append_finding_json(std::string& out, const Finding& f) {
    out += "{\"technique\":\"";
    out += technique_name(f);
    out += '"';
    // A negative technique must not be used as an index into the table; the letter is then left
    // out.
    if (f.technique >= 0) {
        out += ",\"letter\":\"";
        out += techniques[static_cast<std::size_t>(f.technique)].letter;
        out += '"';
    }
    out += ",\"units\":";
    const UnitRef units[] = {f.unit, f.line};
    // A locked finding lists two units, its unit and its line; the others that have units list
    // one.
    append_json_strings(out, has_units(f) ? (is_locked(f) ? 2 : 1) : 0,
                        [&](std::string& o, int i) { append_unit_token(o, units[i]); });
    out += ",\"digits\":[";
    // The digits mask is tested by the digit itself, from 1, while base and cover are tested by
    // line index, from 0.
    for (int d = 1; d <= 9; ++d) {
        if ((f.digits & bit(d)) == 0) continue;
        if (out.back() != '[') out += ',';
        out += static_cast<char>('0' + d);
    }
    out += "],\"cells\":";
    const PatternCells cells = pattern_cells(f);
    append_json_strings(out, cells.count, [&](std::string& o, int i) {
        append_cell_name(o, cells.cells[static_cast<std::size_t>(i)].x, cells.cells[static_cast<std::size_t>(i)].y);
    });
    // Cover lines run across the base lines: when the base is rows, base gives r names and cover
    // gives c names.
    if (f.kind == FindingKind::fish) {
        out += ",\"base\":";
        append_json_lines(out, f.base, f.base_rows);
        out += ",\"cover\":";
        append_json_lines(out, f.cover, !f.base_rows);
    }
    out += ",\"placements\":";
    // Digit 0 marks a finding that places nothing, which gives an empty array.
    append_json_strings(out, f.placement.d != 0 ? 1 : 0, [&](std::string& o, int) { append_placement(o, f.placement); });
    out += ",\"eliminations\":";
    append_json_strings(out, f.elimination_count,
                        [&](std::string& o, int i) { append_elimination(o, f.eliminations[static_cast<std::size_t>(i)]); });
    out += '}';
}

std::string passes_json(const SolutionPath& path) {
    std::string out = "[";
    for (const PassRecord& pass : path.passes) {
        // The string starts as "[", so a size above 1 means that a pass was already written.
        if (out.size() > 1) out += ',';
        out += "{\"findings\":[";
        for (std::size_t i = 0; i < pass.findings.size(); ++i) {
            if (i > 0) out += ',';
            append_finding_json(out, pass.findings[i]);
        }
        out += "],\"placed\":";
        append_number(out, pass.placed);
        out += '}';
    }
    return out + "]";
}

void write_text(TextLines& lines, const Item& item, const SolutionPath& path) {
    const RatingValues rating = rating_values(path.rating);
    (lines.next() += "puzzle ") += text_view(item.text);
    std::string& rated = lines.next() += "rating ";
    rated += rating.state;
    for (const std::string* value : {&rating.rating, &rating.steps})
        if (!value->empty()) (rated += ' ') += *value;
    // Only the text form says "singles" for a path without technique letters; the JSON record
    // passes the empty list on.
    const std::string letters = technique_letters(path.techniques);
    (lines.next() += "techniques ") += letters.empty() ? std::string("singles") : letters;
    for (std::size_t p = 0; p < path.passes.size(); ++p) {
        append_number(lines.next() += "pass ", static_cast<long>(p + 1));
        for (const Finding& f : path.passes[p].findings) append_finding_text(lines.next(), f);
        append_number(lines.next() += "placed ", path.passes[p].placed);
    }
    // "stuck" takes the grid reached, "invalid" the clash.
    std::string& end = lines.next() += end_word(path.end);
    if (path.end == PathEnd::stuck) (end += ' ') += grid_to_text(path.reached);
    if (path.end == PathEnd::invalid) (end += ' ') += path.clash;
    lines.next();
    lines.finish();
}

}  // namespace

const Columns& ExplainJob::columns() const {
    static const Columns text_columns{.list = {{"text", ColumnKind::text}}, .outcome = 0, .uses_candidates = true};
    static const Columns json_columns{.list = {{"puzzle", ColumnKind::text},
                                               {"state", ColumnKind::text},
                                               {"rating", ColumnKind::number},
                                               {"steps", ColumnKind::number},
                                               {"techniques", ColumnKind::list},
                                               {"passes", ColumnKind::json},
                                               {"result", ColumnKind::text},
                                               {"reached", ColumnKind::text},
                                               {"clash", ColumnKind::text}},
                                      .outcome = 1,
                                      .uses_candidates = true};
    return notation_ == Notation::json ? json_columns : text_columns;
}

void ExplainJob::run(Worker& worker, const Item& item, RecordWriter& out) const {
    // Must stay alive until the path is found: it lends the engine its own candidate masks, and
    // its destructor takes them back before the worker's next puzzle.
    const CandidateStart start(worker.engine, item);
    const SolutionPath path = explain_solution(worker.engine, item.grid, techniques_);
    if (notation_ == Notation::json) {
        const RatingValues rating = rating_values(path.rating);
        // The nine values must keep the order of json_columns; reached is empty unless the solve
        // got stuck.
        out.write(item.line, {text_view(item.text), rating.state, rating.rating, rating.steps,
                              technique_letters(path.techniques, " "), passes_json(path), end_word(path.end),
                              path.end == PathEnd::stuck ? grid_to_text(path.reached) : "", path.clash});
        return;
    }
    TextLines lines(out, item.line, notation_ == Notation::plain ? line_end_ : nullptr);
    write_text(lines, item, path);
}

}  // namespace kelno::batch
