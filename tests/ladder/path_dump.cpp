/*
 * Writes a rating as text, the readable step text followed by raw fields that append_fields tells
 * apart by tags, and folds such text into a hash, so that two paths compare as short strings.
 */
#include "path_dump.h"

#include <cstdio>

#include "ladder/step_text.h"

namespace kelno::ladder {

namespace {

// The trailing space keeps 1 and 23 apart from 12 and 3.
void append_number(std::string& out, int n) {
    out += std::to_string(n);
    out += ' ';
}

void append_cells(std::string& out, char tag, const std::vector<std::int8_t>& cells) {
    out += tag;
    for (const int c : cells) append_number(out, c);
}

void append_fields(std::string& out, const Step& step) {
    out += "  ";
    out += info(step.technique).name;
    out += ' ';
    append_number(out, step.difficulty);
    append_number(out, step.digits);
    append_cells(out, 'c', step.cells);
    append_cells(out, 'u', step.units);
    for (const ChainLink& link : step.links) {
        append_cells(out, '[', link.from);
        append_cells(out, link.strong ? '=' : '-', link.to);
        out += ']';
    }
    out += 'p';
    // Cell and digit share one number: cell 3 with digit 4 gives 34, and a digit from 1 to 9 never
    // carries into the cell.
    for (const CellDigit& p : step.placements) append_number(out, 10 * p.cell + p.digit);
    out += 'e';
    for (const CellDigit& e : step.eliminations) append_number(out, 10 * e.cell + e.digit);
}

}  // namespace

std::string path_dump(const SeRating& rating) {
    std::string out = std::to_string(rating.er) + ' ' + std::to_string(rating.ep) + ' ' + std::to_string(rating.ed) +
                      (rating.solved ? " solved\n" : " stuck\n");
    for (const Step& step : rating.steps) {
        out += step_text(step);
        append_fields(out, step);
        out += '\n';
    }
    return out;
}

std::string text_digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // Without the cast a negative char would be sign-extended and flip the upper 56 bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Sixteen digits and the closing null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

}  // namespace kelno::ladder
