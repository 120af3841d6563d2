/*
 * Turns the solver's grid into text: record_of copies its digits and candidates into a record, the
 * format writer lays that out, and grid_in_form cuts off the closing line ends.
 */
#include "batch/grid_forms.h"

#include "formats/writers.h"

namespace kelno::batch {

namespace {

formats::Record record_of(const CandGrid& cand) {
    formats::Record record;
    formats::CandidateMasks masks{};
    for (std::size_t y = 0; y < 9; ++y)
        for (std::size_t x = 0; x < 9; ++x) {
            // The solver's grid is indexed x first, while the record runs along each y in turn: x
            // 2, y 1 is cell 11.
            const auto& cell = cand[x][y];
            record.cells[9 * y + x] = static_cast<char>('0' + cell[0]);
            // Bit k stands for digit k and bit 0 stays clear: candidates 2 and 5 give 4 + 32 = 36,
            // a placed 5 gives 32 alone.
            std::uint16_t mask = cell[0] != 0 ? static_cast<std::uint16_t>(1u << cell[0]) : 0;
            for (int k = 1; k <= 9 && cell[0] == 0; ++k)
                if (cell[static_cast<std::size_t>(k)] != 0) mask |= static_cast<std::uint16_t>(1u << k);
            masks[9 * y + x] = mask;
        }
    record.candidates = masks;
    return record;
}

}  // namespace

bool is_block_form(formats::Kind form) { return form == formats::Kind::grid || form == formats::Kind::pm; }

std::string grid_in_form(const CandGrid& cand, const Format& format) {
    const std::string_view line_end = format.crlf ? "\r\n" : "\n";
    std::string text = formats::written(record_of(cand), format.form, line_end);
    // A block ends with a blank line, a line a line end: neither is the value's.
    text.resize(text.size() - line_end.size() * (is_block_form(format.form) ? 2 : 1));
    return text;
}

}  // namespace kelno::batch
