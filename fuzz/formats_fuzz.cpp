// The format library on any text: whatever it reads as a record has cells of
// "0" to "9" (the givens of its candidates when it has them), and written
// in each form it reads back as one record of that form (a candidate grid
// of single digits as a 9-line grid), the same puzzle: the same givens, the
// same candidates, the same text after a line.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "formats/line_rules.h"
#include "formats/text_records.h"
#include "formats/writers.h"

namespace {

using kelno::formats::Kind;
using kelno::formats::Record;

[[noreturn]] void mismatch(const char* what) {
    std::fprintf(stderr, "mismatch: %s\n", what);
    std::abort();
}

void check_cells(const Record& record) {
    for (const char c : record.cells)
        if (c < '0' || c > '9') mismatch("a cell is no digit");
    if (record.candidates && kelno::formats::cells_of_candidates(*record.candidates) != record.cells)
        mismatch("the givens are not the cells of one candidate");
}

void check_form(const Record& record, Kind form) {
    const std::vector<kelno::formats::Outcome> back =
        kelno::formats::read_records(kelno::formats::written(record, form, "\n"));
    if (back.size() != 1 || !back[0].problem.empty()) mismatch("a written record does not read back as one");
    const Record& again = back[0].record;
    // A candidate grid of single digits only is a 9-line grid.
    const bool solved = again.kind == Kind::grid && form == Kind::pm &&
                        std::find(again.cells.begin(), again.cells.end(), '0') == again.cells.end();
    if (again.kind != form && !solved) mismatch("a written record reads back as another kind");
    if (form == Kind::line || form == Kind::grid) {
        if (again.cells != record.cells) mismatch("the givens changed");
    } else if (kelno::formats::candidates_of(again) != kelno::formats::candidates_of(record)) {
        mismatch("the candidates changed");
    }
    if ((form == Kind::line || form == Kind::pm729) && again.extra != record.extra) mismatch("the text after changed");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const kelno::formats::Outcome& outcome : kelno::formats::read_records(text)) {
        if (!outcome.problem.empty()) continue;
        check_cells(outcome.record);
        for (const Kind form : {Kind::line, Kind::grid}) check_form(outcome.record, form);
        // The givens of a broken puzzle can leave a cell no candidate.
        if (kelno::formats::cell_without_candidates(kelno::formats::candidates_of(outcome.record))) continue;
        for (const Kind form : {Kind::pm, Kind::pm729}) check_form(outcome.record, form);
    }
    return 0;
}
