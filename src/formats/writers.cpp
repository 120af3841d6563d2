/*
 * Turns a record's cells or candidate masks into text, in one function per form, with the last
 * function choosing among them by kind. Candidate forms work on one 16-bit mask per cell, taken
 * from the record or worked out from its givens by striking the digits its peers hold. Cells are
 * numbered 0 to 80 row by row, so cell / 9 is the row and cell % 9 the column.
 */
#include "formats/writers.h"

#include <algorithm>
#include <array>

namespace kelno::formats {

namespace {

// Bits 1 to 9 set: bit d stands for digit d, and bit 0 stays unused.
constexpr std::uint16_t all_digits = 0x3fe;

// Boxes count 0 to 8 row by row: cell 40 gives (40 / 27) * 3 + (40 % 9) / 3 = 3 + 1 = 4, the
// middle box.
std::size_t box_of(std::size_t cell) { return (cell / 27) * 3 + (cell % 9) / 3; }

bool are_peers(std::size_t a, std::size_t b) {
    return a != b && (a / 9 == b / 9 || a % 9 == b % 9 || box_of(a) == box_of(b));
}

std::string digits_of(std::uint16_t mask) {
    std::string digits;
    for (char d = '1'; d <= '9'; ++d)
        if ((mask & (1u << (d - '0'))) != 0) digits += d;
    return digits;
}

// A row of a drawn grid: each box's cells, and a bar before, between and
// after the boxes.
std::string drawn_row(const std::array<std::string, 9>& cells, const std::array<std::size_t, 9>& widths) {
    std::string row = "|";
    for (std::size_t x = 0; x < 9; ++x) {
        row += x % 3 == 0 ? " " : "  ";
        // Each width must be at least its cell's length, or the unsigned subtraction wraps round.
        row += cells[x] + std::string(widths[x] - cells[x].size(), ' ');
        if (x % 3 == 2) row += " |";
    }
    return row;
}

std::string box_line(const std::array<std::size_t, 9>& widths) {
    std::string line = "+";
    for (std::size_t box = 0; box < 3; ++box) {
        // Must match the spacing of drawn_row: one blank inside each bar, two between cells. Three
        // columns of width 1 give 2 + 1 + 3 + 3 = 9 dashes.
        std::size_t width = 2;
        for (std::size_t x = 3 * box; x < 3 * box + 3; ++x) width += widths[x] + (x % 3 == 0 ? 0 : 2);
        line += std::string(width, '-') + "+";
    }
    return line;
}

}  // namespace

CandidateMasks candidates_left_by(const Cells& cells) {
    CandidateMasks masks;
    for (std::size_t cell = 0; cell < cell_count; ++cell) {
        if (cells[cell] != '0') {
            masks[cell] = static_cast<std::uint16_t>(1u << (cells[cell] - '0'));
            continue;
        }
        std::uint16_t left = all_digits;
        // Clearing a bit twice does no harm, so a digit held by several peers needs no check.
        for (std::size_t peer = 0; peer < cell_count; ++peer)
            if (are_peers(cell, peer) && cells[peer] != '0') left &= static_cast<std::uint16_t>(~(1u << (cells[peer] - '0')));
        masks[cell] = left;
    }
    return masks;
}

CandidateMasks candidates_of(const Record& record) {
    return record.candidates ? *record.candidates : candidates_left_by(record.cells);
}

std::optional<std::size_t> cell_without_candidates(const CandidateMasks& candidates) {
    const auto none = std::find(candidates.begin(), candidates.end(), 0);
    if (none == candidates.end()) return std::nullopt;
    return static_cast<std::size_t>(none - candidates.begin());
}

std::string line_text(const Cells& cells) { return std::string(cells.begin(), cells.end()); }

std::string grid_text(const Cells& cells, std::string_view line_end) {
    std::string text;
    for (std::size_t y = 0; y < 9; ++y) {
        if (y == 3 || y == 6) (text += "---+---+---") += line_end;
        for (std::size_t x = 0; x < 9; ++x) {
            if (x == 3 || x == 6) text += '|';
            text += cells[9 * y + x] == '0' ? '.' : cells[9 * y + x];
        }
        text += line_end;
    }
    return text;
}

std::string candidate_grid_text(const CandidateMasks& candidates, std::string_view line_end) {
    std::array<std::array<std::string, 9>, 9> cells;
    std::array<std::size_t, 9> widths{};
    for (std::size_t cell = 0; cell < cell_count; ++cell) {
        // A cell left with no candidate (a solve that met a contradiction).
        cells[cell / 9][cell % 9] = candidates[cell] == 0 ? "-" : digits_of(candidates[cell]);
        // Widths go by column over all nine rows, so they must be complete before the border or
        // any row is drawn.
        widths[cell % 9] = std::max({widths[cell % 9], cells[cell / 9][cell % 9].size(), std::size_t{1}});
    }
    const std::string border = box_line(widths);
    std::string text;
    for (std::size_t y = 0; y < 9; ++y) {
        if (y % 3 == 0) (text += border) += line_end;
        (text += drawn_row(cells[y], widths)) += line_end;
    }
    return (text += border) += line_end;
}

std::string candidate_string(const CandidateMasks& candidates) {
    std::string text;
    // A mask of 0x012 has bits 1 and 4 set and gives "1..4.....".
    for (const std::uint16_t mask : candidates)
        for (char d = '1'; d <= '9'; ++d) text += (mask & (1u << (d - '0'))) != 0 ? d : '.';
    return text;
}

std::string written(const Record& record, Kind form, std::string_view line_end) {
    switch (form) {
    case Kind::grid:
        // The grid text already ends its last line, so one more line end makes the blank line.
        return (grid_text(record.cells, line_end) += line_end);
    case Kind::pm:
        return (candidate_grid_text(candidates_of(record), line_end) += line_end);
    case Kind::pm729:
        return ((candidate_string(candidates_of(record)) += record.extra) += line_end);
    case Kind::line:
    case Kind::csv:
        break;
    }
    return ((line_text(record.cells) += record.extra) += line_end);
}

}  // namespace kelno::formats
