/*
 * Rewrites each record in the chosen form: a plain puzzle is first wrapped in a record of its own,
 * so both kinds of input take the same path.
 */
#include "batch/convert_job.h"

#include "formats/writers.h"

namespace kelno::batch {

ConvertJob::ConvertJob(const Format& format)
    : format_(format),
      columns_{.list = {{"puzzle", ColumnKind::text}}, .error_records = false, .uses_candidates = true} {}

// The record writer ends the record with its line end; the form's text has
// its own last one too.
void ConvertJob::run(Worker&, const Item& item, RecordWriter& out) const {
    const std::string_view line_end = format_.crlf ? "\r\n" : "\n";
    formats::Record plain;
    std::copy(item.text.begin(), item.text.end(), plain.cells.begin());
    const formats::Record& record = item.record ? *item.record : plain;
    const bool candidates = format_.form == formats::Kind::pm || format_.form == formats::Kind::pm729;
    // The cell index counts row by row from 0, so 13 is named r2c5 (13 / 9 + 1 = 2, 13 % 9 + 1 =
    // 5). Other forms are written even when a cell has no candidate.
    if (const auto cell = formats::cell_without_candidates(formats::candidates_of(record)); candidates && cell)
        throw RecordRefusal("r" + std::to_string(*cell / 9 + 1) + "c" + std::to_string(*cell % 9 + 1) +
                            " has no candidate left by the givens, which no candidate form can show");
    std::string text = formats::written(record, format_.form, line_end);
    text.resize(text.size() - line_end.size());
    out.begin(item.line);
    out.value(text);
    out.end();
}

}  // namespace kelno::batch
