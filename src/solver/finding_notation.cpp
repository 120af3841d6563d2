#include "solver/finding_notation.h"

#include <algorithm>
#include <utility>

namespace kelno {

namespace {

// The engine numbers boxes down the stacks; people read them across.
int reading_box(int engine_box) { return 3 * (engine_box % 3) + engine_box / 3 + 1; }

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const std::string& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

std::vector<std::string> digit_list(Mask digits) {
    std::vector<std::string> out;
    for (int d = 1; d <= 9; ++d)
        if ((digits & bit(d)) != 0) out.push_back(std::to_string(d));
    return out;
}

std::vector<std::string> line_list(Mask lines) {
    std::vector<std::string> out;
    for (int i = 0; i < 9; ++i)
        if ((lines & bit(i)) != 0) out.push_back(std::to_string(i + 1));
    return out;
}

// Eliminations of one digit together, "r1c2,r1c7<>4", the digits in the
// order the engine first removes them.
std::string eliminations_text(const Finding& found) {
    std::vector<std::pair<int, std::vector<std::string>>> by_digit;
    for (int i = 0; i < found.elimination_count; ++i) {
        const Candidate e = found.eliminations[static_cast<std::size_t>(i)];
        auto at = std::find_if(by_digit.begin(), by_digit.end(), [&](const auto& group) { return group.first == e.d; });
        if (at == by_digit.end()) at = by_digit.insert(by_digit.end(), {e.d, {}});
        at->second.push_back(cell_name(e.x, e.y));
    }
    std::vector<std::string> groups;
    for (const auto& [d, cells] : by_digit) groups.push_back(joined(cells, ",") + "<>" + std::to_string(d));
    return joined(groups, ", ");
}

const char* size_word(int n) {
    static const char* const words[] = {"", "", "Pair", "Triple", "Quad"};
    return words[n];
}

// What the pattern is, between the name and the colon.
std::string pattern_text(const Finding& f) {
    const std::string digits = joined(digit_list(f.digits), ",");
    switch (f.kind) {
    case FindingKind::naked_single:
        return "";
    case FindingKind::hidden_single:
        return " in " + unit_name(f.unit);
    case FindingKind::locked_pointing:
        return " " + digits + " of " + unit_name(f.unit) + " in " + unit_name(f.line);
    case FindingKind::locked_claiming:
        return " " + digits + " of " + unit_name(f.line) + " in " + unit_name(f.unit);
    case FindingKind::naked_subset:
    case FindingKind::hidden_subset:
        return " " + digits + " in " + joined(pattern_cells(f), ",") + " (" + unit_name(f.unit) + ")";
    case FindingKind::fish:
        break;
    }
    const char* base = f.base_rows ? "rows" : "columns";
    const char* cover = f.base_rows ? "columns" : "rows";
    return " " + digits + ", base " + base + " " + joined(line_list(f.base), ",") + ", cover " + cover + " " +
           joined(line_list(f.cover), ",");
}

}  // namespace

std::string cell_name(int x, int y) { return "r" + std::to_string(y + 1) + "c" + std::to_string(x + 1); }

std::string unit_name(UnitRef unit) {
    if (unit.kind == column_unit) return "column " + std::to_string(unit.index + 1);
    if (unit.kind == row_unit) return "row " + std::to_string(unit.index + 1);
    return "b" + std::to_string(reading_box(unit.index));
}

std::string unit_token(UnitRef unit) {
    if (unit.kind == column_unit) return "c" + std::to_string(unit.index + 1);
    if (unit.kind == row_unit) return "r" + std::to_string(unit.index + 1);
    return "b" + std::to_string(reading_box(unit.index));
}

std::string technique_name(const Finding& f) {
    switch (f.kind) {
    case FindingKind::naked_single:
        return "Naked Single";
    case FindingKind::hidden_single:
        return "Hidden Single";
    case FindingKind::locked_pointing:
        return "Locked Candidates (Pointing)";
    case FindingKind::locked_claiming:
        return "Locked Candidates (Claiming)";
    case FindingKind::naked_subset:
        return std::string("Naked ") + size_word(f.size);
    case FindingKind::hidden_subset:
        return std::string("Hidden ") + size_word(f.size);
    case FindingKind::fish:
        break;
    }
    static const char* const fish[] = {"", "", "X-Wing", "Swordfish", "Jellyfish"};
    return fish[f.size];
}

std::string finding_text(const Finding& f) {
    const std::string does = f.placement.d != 0 ? joined(placement_tokens(f), ", ") : eliminations_text(f);
    return technique_name(f) + pattern_text(f) + ": " + does;
}

std::vector<std::string> placement_tokens(const Finding& f) {
    if (f.placement.d == 0) return {};
    return {cell_name(f.placement.x, f.placement.y) + "=" + std::to_string(f.placement.d)};
}

std::vector<std::string> elimination_tokens(const Finding& f) {
    std::vector<std::string> out;
    for (int i = 0; i < f.elimination_count; ++i) {
        const Candidate e = f.eliminations[static_cast<std::size_t>(i)];
        out.push_back(cell_name(e.x, e.y) + "<>" + std::to_string(e.d));
    }
    return out;
}

std::vector<std::string> pattern_cells(const Finding& f) {
    std::vector<std::string> out;
    for (int i = 0; i < f.pattern_count; ++i) {
        const Candidate c = f.pattern[static_cast<std::size_t>(i)];
        const std::string name = cell_name(c.x, c.y);
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    return out;
}

}  // namespace kelno
