/*
 * Decides whether one line has a certain written form and reads it if it has. The readers of whole
 * puzzles check the characters, then the length, then what follows, and explain a refusal in
 * `problem`; the row rules just return nothing. A `LineView` may know only the start of its line,
 * but when the line is longer than the puzzle, `text` must also hold the character after it,
 * because `ends_well` reads it.
 */
#include "formats/line_rules.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "formats/cell_characters.h"

namespace kelno::formats {

namespace {

constexpr std::size_t candidate_string_length = cell_count * 9;

bool is_separator(char c) { return c == ' ' || c == '\t' || c == ','; }
bool is_bar(char c) { return c == '|' || c == ':'; }

// `at` counts from 0 and the message from 1. Callers add `leading`, so that the position is right
// for the line as it stands in the file.
std::string character_at(std::size_t at) { return "character " + std::to_string(at + 1) + " is "; }

// After a puzzle of `size` characters: the end of the line or a separator.
bool ends_well(const LineView& line, std::size_t size, std::string& extra, std::string& problem,
               const char* what) {
    if (line.length > size && !is_separator(line.text[size])) {
        problem = character_at(line.leading + size) + shown(line.text[size]) +
                  ", not a blank, a tab or a comma after the " + std::to_string(size) + " of " + what;
        return false;
    }
    extra.assign(line.text.substr(std::min(size, line.text.size())));
    return true;
}

}  // namespace

// A blank falls outside the quoted range and is shown as "byte 0x20".
std::string shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f) return std::string("'") + c + "'";
    char code[16];
    std::snprintf(code, sizeof code, "byte 0x%02x", byte);
    return code;
}

// An empty line is caught by the first test, so `front` is never called on it.
bool is_skipped_line(const LineView& line) {
    return line.text.find_first_not_of(" \t") == std::string_view::npos || line.text.front() == '#';
}

// A line that writes its empty cells with "*", "_", "-" or "x" writes them
// all so, as the tools do: "x-wing" is no puzzle's start.
bool read_cells_line(const LineView& line, Cells& cells, std::string& extra, std::string& problem) {
    // Never more than is known of the line, so a short line can still be searched for a wrong
    // character before its length is blamed.
    const std::size_t checked = std::min({line.length, line.text.size(), cell_count});
    const auto begin = line.text.begin();
    const auto usual = [](char c) { return is_given_character(c) || c == '0' || c == '.'; };
    const auto wrong = std::find_if_not(begin, begin + checked, usual);
    if (wrong != begin + checked) {
        const char empty = *wrong;
        // Everything before `wrong` is a usual character, so only the rest needs checking. In
        // "x-wing" the "x" could be an empty cell, but the "-" differs from it, and the message
        // names the "x". "x" and "X" in one line count as two ways and are refused.
        const bool one_other = is_empty_character(empty) &&
                               std::all_of(wrong, begin + checked, [&](char c) { return usual(c) || c == empty; });
        if (!one_other) {
            problem = character_at(line.leading + (wrong - begin)) + shown(empty) + ", not a digit or '.'";
            return false;
        }
    }
    if (line.length < cell_count) {
        problem = "only " + std::to_string(line.length) + " characters, a puzzle has 81";
        return false;
    }
    if (!ends_well(line, cell_count, extra, problem, "the puzzle")) return false;
    // The cells are written last, so a refused line leaves the caller's as they were.
    std::transform(line.text.begin(), line.text.begin() + cell_count, cells.begin(), cell_of);
    return true;
}

bool has_candidate_places(const LineView& line) {
    if (line.length < candidate_string_length || line.text.size() < candidate_string_length) return false;
    for (std::size_t at = 0; at < candidate_string_length; ++at) {
        const char c = line.text[at];
        if (c != static_cast<char>('1' + at % 9) && c != '.' && c != '0') return false;
    }
    return true;
}

// Whether a candidate is there is as likely as not: the places are read
// with no branch on them, and searched one by one only for the message.
bool read_candidate_string(const LineView& line, CandidateMasks& candidates, std::string& extra,
                           std::string& problem) {
    const std::size_t checked = std::min({line.length, line.text.size(), candidate_string_length});
    const char* const text = line.text.data();
    // A short line counts as wrong from the start, which skips the loop below and keeps it from
    // reading past the end of `text`.
    unsigned wrong = checked < candidate_string_length;
    for (std::size_t cell = 0; cell < cell_count && !wrong; ++cell) {
        unsigned mask = 0;
        for (unsigned place = 0; place < 9; ++place) {
            const char c = text[9 * cell + place];
            const bool candidate = c == static_cast<char>('1' + place);
            // Place 0 sets bit 1, so the nine places "1.3......" give bits 1 and 3, a mask of 10.
            mask |= static_cast<unsigned>(candidate) << (place + 1);
            wrong |= static_cast<unsigned>(!candidate & (c != '.') & (c != '0'));
        }
        // Masks are stored before the line is known to be good, so after a refusal `candidates`
        // may be partly filled and must not be used.
        candidates[cell] = static_cast<std::uint16_t>(mask);
    }
    // Runs only after a failure. Index 10 is reported as character 11, place 2 of cell 2, when
    // nothing leads the line. A short line without a wrong character falls through to the length
    // message.
    for (std::size_t at = 0; wrong && at < checked; ++at) {
        const char digit = static_cast<char>('1' + at % 9);
        if (text[at] == digit || text[at] == '.' || text[at] == '0') continue;
        problem = character_at(line.leading + at) + shown(text[at]) + ", where a candidate string has '" + digit +
                  "', '.' or '0' (place " + digit + " of cell " + std::to_string(at / 9 + 1) + ")";
        return false;
    }
    if (line.length < candidate_string_length) {
        problem = "only " + std::to_string(line.length) + " characters, a candidate string has 729";
        return false;
    }
    // A cell of no candidate is no position of a puzzle, and no candidate
    // grid could show it.
    const auto none = std::find(candidates.begin(), candidates.end(), 0);
    if (none != candidates.end()) {
        problem = "cell " + std::to_string(none - candidates.begin() + 1) + " has no candidate";
        return false;
    }
    return ends_well(line, candidate_string_length, extra, problem, "the candidates");
}

std::optional<std::array<char, 9>> grid_row(std::string_view text) {
    std::array<char, 9> row{};
    std::size_t count = 0;
    for (const char c : text) {
        if (is_blank(c) || is_bar(c)) continue;
        // A tenth cell is refused here, before it could be written past the end of `row`.
        if (count == row.size() || !is_cell_character(c)) return std::nullopt;
        row[count++] = cell_of(c);
    }
    if (count != row.size()) return std::nullopt;
    return row;
}

// A blank or a bar ends a run, and the next digit opens the following cell. "0" and "." are
// refused, so a row with empty cells can only be a `grid_row`, while "1 2 3 4 5 6 7 8 9" is a row
// of both kinds.
std::optional<std::array<std::uint16_t, 9>> candidate_row(std::string_view text) {
    std::array<std::uint16_t, 9> row{};
    std::size_t count = 0;
    bool in_run = false;
    for (const char c : text) {
        if (is_blank(c) || is_bar(c)) {
            in_run = false;
            continue;
        }
        if (!is_given_character(c)) return std::nullopt;
        if (!in_run) {
            if (count == row.size()) return std::nullopt;
            ++count;
            in_run = true;
        }
        // Bit d stands for digit d: the run "13" becomes 2 + 8 = 10. A bit that is already set
        // means a digit written twice in one cell.
        const auto bit = static_cast<std::uint16_t>(1u << (c - '0'));
        if ((row[count - 1] & bit) != 0) return std::nullopt;
        row[count - 1] |= bit;
    }
    if (count != row.size()) return std::nullopt;
    return row;
}

// Blanks between the dashes ("- - - + - - -") draw a line all the same.
bool is_box_line(std::string_view text) {
    // A row such as "........." passes this test too; only the run of dashes or equals signs
    // looked for below tells a box line from it.
    if (text.find_first_not_of(" \t-=+|:.'*") != std::string_view::npos) return false;
    std::string drawn(text);
    std::erase_if(drawn, is_blank);
    return drawn.find("---") != std::string::npos || drawn.find("===") != std::string::npos;
}

Cells cells_of_candidates(const CandidateMasks& candidates) {
    Cells cells;
    for (std::size_t i = 0; i < cell_count; ++i) {
        const std::uint16_t mask = candidates[i];
        // With a single bit set, the count of zeros below it is the digit: mask 32 gives '5'.
        // Several candidates, or none, give '0'.
        cells[i] = std::popcount(mask) == 1 ? static_cast<char>('0' + std::countr_zero(mask)) : '0';
    }
    return cells;
}

}  // namespace kelno::formats
