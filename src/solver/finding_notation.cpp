/*
 * Turns a recorded finding into the line of text a player reads. append_finding_text leads: it
 * writes the technique's name, then the pattern, then either the placement or the eliminations.
 * The append functions add to the end of the caller's string and clear nothing, so pieces can be
 * chained; the functions that return a string or a view serve callers without a buffer.
 * Coordinates and unit indices stay zero-based until a character is written.
 */
#include "solver/finding_notation.h"

#include "solver/techniques.h"

namespace kelno {

namespace {

// The engine numbers boxes down the stacks; people read them across.
int reading_box(int engine_box) { return 3 * (engine_box % 3) + engine_box / 3 + 1; }

// Every number of the notation is a single digit.
void append_digit(std::string& out, int value) { out += static_cast<char>('0' + value); }

// "4,7": the digits of a mask, or the lines 1-9 of a mask of lines 0..8.
void append_list(std::string& out, Mask mask, int first, int shift) {
    bool any = false;
    // Digit masks use bits 1 to 9 and line masks bits 0 to 8, so first sets where the scan starts
    // and shift turns a bit into its printed number: bits 0 and 4 with first 0 and shift 1 give
    // "1,5".
    for (int i = first; i < first + 9; ++i) {
        if ((mask & bit(i)) == 0) continue;
        if (any) out += ',';
        append_digit(out, i + shift);
        any = true;
    }
}

void append_cell_list(std::string& out, const PatternCells& cells) {
    for (int i = 0; i < cells.count; ++i) {
        if (i > 0) out += ',';
        append_cell_name(out, cells.cells[static_cast<std::size_t>(i)].x, cells.cells[static_cast<std::size_t>(i)].y);
    }
}

// Eliminations of one digit together, "r1c2,r1c7<>4", the digits in the
// order the engine first removes them.
void append_eliminations(std::string& out, const Finding& found) {
    const auto at = [&](int i) { return found.eliminations[static_cast<std::size_t>(i)]; };
    // Digits whose group is already out. Removals of 4 at r2c3, 7 at r2c9 and 4 at r5c3 become
    // "r2c3,r5c3<>4, r2c9<>7".
    Mask written = 0;
    for (int i = 0; i < found.elimination_count; ++i) {
        const int d = at(i).d;
        if ((written & bit(d)) != 0) continue;
        if (written != 0) out += ", ";
        written = static_cast<Mask>(written | bit(d));
        bool first = true;
        // Starting at i is enough, since it is the first elimination of d.
        for (int j = i; j < found.elimination_count; ++j) {
            if (at(j).d != d) continue;
            if (!first) out += ',';
            append_cell_name(out, at(j).x, at(j).y);
            first = false;
        }
        out += "<>";
        append_digit(out, d);
    }
}

// What the pattern is, between the name and the colon.
void append_pattern(std::string& out, const Finding& f) {
    switch (f.kind) {
    case FindingKind::naked_single:
        return;
    case FindingKind::hidden_single:
        out += " in ";
        append_unit_name(out, f.unit);
        return;
    case FindingKind::locked_pointing:
    case FindingKind::locked_claiming: {
        // In both kinds unit is the box and line the line; only the order of naming changes: "4 of
        // b1 in row 2" when pointing, "4 of row 2 in b1" when claiming.
        const bool pointing = f.kind == FindingKind::locked_pointing;
        out += ' ';
        append_list(out, f.digits, 1, 0);
        out += " of ";
        append_unit_name(out, pointing ? f.unit : f.line);
        out += " in ";
        append_unit_name(out, pointing ? f.line : f.unit);
        return;
    }
    case FindingKind::naked_subset:
    case FindingKind::hidden_subset:
        out += ' ';
        append_list(out, f.digits, 1, 0);
        out += " in ";
        append_cell_list(out, pattern_cells(f));
        out += " (";
        append_unit_name(out, f.unit);
        out += ')';
        return;
    // Only the fish leaves the switch by break; a new kind without a case of its own would also
    // reach the fish wording below.
    case FindingKind::fish:
        break;
    }
    out += ' ';
    append_list(out, f.digits, 1, 0);
    out += f.base_rows ? ", base rows " : ", base columns ";
    append_list(out, f.base, 0, 1);
    out += f.base_rows ? ", cover columns " : ", cover rows ";
    append_list(out, f.cover, 0, 1);
}

}  // namespace

void append_cell_name(std::string& out, int x, int y) {
    // The row comes from y and the column from x, so x = 4, y = 2 gives r3c5. The array has no
    // terminating zero, hence the explicit length.
    const char name[] = {'r', static_cast<char>('1' + y), 'c', static_cast<char>('1' + x)};
    out.append(name, sizeof name);
}

void append_unit_name(std::string& out, UnitRef unit) {
    if (unit.kind == column_unit) {
        out += "column ";
        append_digit(out, unit.index + 1);
    } else if (unit.kind == row_unit) {
        out += "row ";
        append_digit(out, unit.index + 1);
    } else {
        out += 'b';
        // Engine box 3 is the top of the middle stack: 3 * (3 % 3) + 3 / 3 + 1 = 2, so it is
        // written b2.
        append_digit(out, reading_box(unit.index));
    }
}

void append_unit_token(std::string& out, UnitRef unit) {
    out += unit.kind == column_unit ? 'c' : unit.kind == row_unit ? 'r' : 'b';
    append_digit(out, unit.kind == box_unit ? reading_box(unit.index) : unit.index + 1);
}

void append_finding_text(std::string& out, const Finding& f) {
    out += technique_name(f);
    append_pattern(out, f);
    out += ": ";
    // Digit 0 marks a finding that places nothing.
    if (f.placement.d != 0) {
        append_placement(out, f.placement);
    } else {
        append_eliminations(out, f);
    }
}

void append_placement(std::string& out, Candidate placed) {
    append_cell_name(out, placed.x, placed.y);
    out += '=';
    append_digit(out, placed.d);
}

void append_elimination(std::string& out, Candidate removed) {
    append_cell_name(out, removed.x, removed.y);
    out += "<>";
    append_digit(out, removed.d);
}

std::string cell_name(int x, int y) {
    std::string out;
    append_cell_name(out, x, y);
    return out;
}

std::string unit_name(UnitRef unit) {
    std::string out;
    append_unit_name(out, unit);
    return out;
}

std::string finding_text(const Finding& found) {
    std::string out;
    append_finding_text(out, found);
    return out;
}

std::string_view technique_name(const Finding& f) {
    // Singles carry -1, which must be caught before the cast makes it a huge index.
    if (f.technique >= 0) return techniques[static_cast<std::size_t>(f.technique)].name;
    return f.kind == FindingKind::naked_single ? "Naked Single" : "Hidden Single";
}

PatternCells pattern_cells(const Finding& f) {
    PatternCells out;
    // A naked pair's pattern names each cell once per digit, so four candidates shrink to two
    // cells.
    std::array<bool, 81> seen{};
    for (int i = 0; i < f.pattern_count; ++i) {
        const Candidate c = f.pattern[static_cast<std::size_t>(i)];
        bool& was = seen[static_cast<std::size_t>(9 * c.y + c.x)];
        if (was) continue;
        was = true;
        out.cells[static_cast<std::size_t>(out.count++)] = {c.x, c.y};
    }
    return out;
}

}  // namespace kelno
